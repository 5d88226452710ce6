#pragma once
// The diagram's comments in list order, held by value. The view adds and
// removes comments and keeps m_nCount equal to the number of entries; every
// operation walks the first m_nCount comments.
#include "diagram/CComment.h"

#include <deque>

class CDC;
class CProgramDiagram;

class CCommentList {
public:
    CCommentList() = default;
    CCommentList(const CCommentList&) = default;
    CCommentList& operator=(const CCommentList&) = default;
    virtual ~CCommentList() = default;

    // Page -1 draws every comment (screen); a page number from 1 draws only
    // the comments whose corner lies on that page (printing).
    void DrawAll(CDC* dc, int page, int originX, int originY, int scrollX, int scrollY,
                 float zoom, const CProgramDiagram& diagram);
    // Index of the comment under the diagram point, the last in list order
    // when several are; -1 when none.
    int HitTest(int x, int y) const;

    int m_nCount = 0;
    std::deque<CComment> m_comments;

private:
    // The entries every walk covers: the first m_nCount, never past the end.
    int WalkCount() const;
};
