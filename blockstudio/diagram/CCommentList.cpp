#include "diagram/CCommentList.h"

#include <algorithm>

int CCommentList::WalkCount() const
{
    return std::clamp(m_nCount, 0, int(m_comments.size()));
}

// The page is taken from the comment's corner as it stands, so a comment
// placed or moved since the last screen drawing still prints on its page.
void CCommentList::DrawAll(CDC* dc, int page, int originX, int originY, int scrollX,
                           int scrollY, float zoom, const CProgramDiagram& diagram)
{
    for (int i = 0; i < WalkCount(); ++i) {
        CComment& comment = m_comments[i];
        if (page != -1 && comment.PageOfCorner(diagram) != page)
            continue;
        comment.Draw(dc, originX, originY, scrollX, scrollY, zoom, diagram);
    }
}

int CCommentList::HitTest(int x, int y) const
{
    int hit = -1;
    for (int i = 0; i < WalkCount(); ++i) {
        if (m_comments[i].HitTest(x, y))
            hit = i;
    }
    return hit;
}
