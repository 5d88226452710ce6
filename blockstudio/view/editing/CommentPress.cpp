// A new comment: its text is typed in the small entry dialog at the
// pointer and the comment is put down at the press point as one undo step.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"
#include "view/properties/CPopupEntryDlg.h"

#include "ui/Afx.h"
#include "ui/MouseCapture.h"

namespace {
const UINT kCommentCursor = 248;
} // namespace

BOOL CTamblePCView::PlaceCommentAt(CPoint point)
{
    ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kCommentCursor)));
    CPoint screen = point;
    ClientToScreen(&screen);
    CPopupEntryDlg dialog;
    dialog.SetPosition(screen);
    if (dialog.DoModal() != IDOK || dialog.m_strText.IsEmpty())
        return FALSE;
    m_PlacingComment.m_strText = dialog.m_strText;
    m_PlacingComment.m_nX = m_ptDownDiagram.x;
    m_PlacingComment.m_nY = m_ptDownDiagram.y;
    m_Comments.m_comments.push_back(m_PlacingComment);
    m_Comments.m_nCount = int(m_Comments.m_comments.size());
    SaveUndoState();
    Redraw(TRUE);
    GetDocument()->SetModifiedFlag(TRUE);
    return TRUE;
}
