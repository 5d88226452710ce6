/*
 * Puts a child editor over a list cell and passes its ownership on: the list holds the object
 * until the window exists, then the editor frees itself. Both scroll handlers take the focus
 * before the list scrolls, so an open editor stores its text and closes while its cell is still
 * under it.
 */
#include "edits/CGridListCtrl.h"
#include "edits/CListCellEdit.h"
#include "edits/ListCellEditing.h"

#include <memory>

IMPLEMENT_DYNAMIC(CGridListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CGridListCtrl, CListCtrl)
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {
const UINT kCellEditorId = 1001;
} // namespace

CListCellEdit* CGridListCtrl::EditSubItem(int nItem, int nSubItem)
{
    CRect cell;
    DWORD alignment = ES_LEFT;
    if (nSubItem == 0 || !PlaceCellEditor(*this, nItem, nSubItem, cell, alignment))
        return nullptr;
    // The editor frees itself once its window exists; an editor whose window
    // could not be made is freed here.
    std::unique_ptr<CListCellEdit> made(MakeCellEditor(nItem, nSubItem, GetItemText(nItem, nSubItem)));
    if (!made->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | alignment, cell, this,
                      kCellEditorId))
        return nullptr;
    return made.release();
}

CListCellEdit* CGridListCtrl::MakeCellEditor(int nItem, int nSubItem, const CString& text)
{
    return new CListCellEdit(this, nItem, nSubItem, text);
}

void CGridListCtrl::TakeFocus()
{
    if (GetFocus() != this)
        SetFocus();
}

void CGridListCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    TakeFocus();
    Default();
    Invalidate();
    // The owner hears of a scroll only after the list has moved, with code and position packed as
    // in WM_VSCROLL but no scroll bar handle.
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_VSCROLL, MAKEWPARAM(int(nSBCode), int(nPos)), 0);
}

BOOL CGridListCtrl::OnMouseWheel(UINT, short, CPoint)
{
    TakeFocus();
    return BOOL(Default());
}
