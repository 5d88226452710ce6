/*
 * Lets list cells be edited in place: EditSubItem lays a child edit over a cell, and
 * OnEndLabelEdit stores the text that arrives in an end-of-edit notification. Clicks and vertical
 * scrolling are also sent to the owner window, before the list acts on them. Scrolling and the
 * mouse wheel first move the focus to the list, away from an open editor too.
 */
#include "edits/CEditableListCtrl.h"
#include "edits/CListNumberEdit.h"
#include "edits/ListCellEditing.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CEditableListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CEditableListCtrl, CListCtrl)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

namespace {
const UINT kCellEditorId = 1001;
}

CEditableListCtrl::CEditableListCtrl(const CString& strName) : m_strName(strName)
{
    m_font.CreateFont(15, 10, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS | FIXED_PITCH, "Courier New");
}

CEditableListCtrl::~CEditableListCtrl()
{
    m_font.DeleteObject();
}

int CEditableListCtrl::GetColumnCount()
{
    return GetHeaderCtrl()->GetItemCount();
}

CListNumberEdit* CEditableListCtrl::EditSubItem(int nItem, int nSubItem)
{
    CRect cell;
    DWORD alignment = ES_LEFT;
    // The first two columns cannot be edited, and PlaceCellEditor is not called for them. A null
    // result tells the caller that no editor was opened.
    if (nSubItem == 0 || nSubItem == 1 || !PlaceCellEditor(*this, nItem, nSubItem, cell, alignment))
        return nullptr;
    // The editor frees itself once its window exists; an editor whose window
    // could not be made is freed here.
    std::unique_ptr<CListNumberEdit> made(MakeCellEditor(nItem, nSubItem, GetItemText(nItem, nSubItem)));
    if (!made->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | alignment, cell, this,
                      kCellEditorId))
        return nullptr;
    CListNumberEdit* editor = made.release();
    // The editor only borrows the font, so m_font must last as long as the editor's window.
    if (m_nPaintMode == 2)
        editor->SetFont(&m_font, TRUE);
    return editor;
}

CListNumberEdit* CEditableListCtrl::MakeCellEditor(int nItem, int nSubItem, const CString& text)
{
    return new CListNumberEdit(this, nItem, nSubItem, text);
}

int CEditableListCtrl::HitTestCell(POINT point, int* pnSubItem)
{
    return ListCellAt(*this, point, pnSubItem);
}

BOOL CEditableListCtrl::IsListOrEditor(HWND hWnd) const
{
    // The permanent lookup finds only windows that already have a lasting object and gives null
    // for others, without making a temporary wrapper.
    const CWnd* target = CWnd::FromHandlePermanent(hWnd);
    return hWnd == m_hWnd || (target && target->GetParent() == this);
}

// Tab neither moves between cells nor leaves the list; every left click on
// the list or its editor goes to the owner first.
BOOL CEditableListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && IsListOrEditor(pMsg->hwnd))
        return TRUE;
    // Messages for the child editor pass through here as well. The click is sent, not posted, so
    // the owner has finished with it before the list or editor sees it; its coordinates remain
    // relative to the window that was clicked.
    if (pMsg->message == WM_LBUTTONDOWN) {
        if (CWnd* owner = GetOwner())
            owner->SendMessage(WM_LBUTTONDOWN, pMsg->wParam, pMsg->lParam);
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}

// Default is not called, so the list control's own click handling, such as selecting a row, does
// not run.
void CEditableListCtrl::OnLButtonDown(UINT, CPoint)
{
}

void CEditableListCtrl::TakeFocus()
{
    if (GetFocus() != this)
        SetFocus();
}

void CEditableListCtrl::OnHScroll(UINT, UINT, CScrollBar*)
{
    TakeFocus();
    Default();
}

void CEditableListCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    TakeFocus();
    // The owner hears of the scroll before Default moves the list, so at that moment it still
    // finds the old scroll position.
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_VSCROLL, MAKEWPARAM(int(nSBCode), int(nPos)), 0);
    Default();
}

BOOL CEditableListCtrl::OnMouseWheel(UINT, short, CPoint)
{
    TakeFocus();
    return BOOL(Default());
}

void CEditableListCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const LV_DISPINFO* info = reinterpret_cast<const LV_DISPINFO*>(pNMHDR);
    const LVITEM& item = info->item;
    // A null text means the edit was cancelled, and the cell stays as it was. Otherwise the text
    // is stored here and read back from the list, and the parent is told when the cell ended up
    // empty. The result of 0 keeps the control from applying the label itself.
    if (item.pszText) {
        SetItemText(item.iItem, item.iSubItem, item.pszText);
        if (GetItemText(item.iItem, item.iSubItem).IsEmpty()) {
            if (CWnd* parent = GetParent())
                parent->SendMessage(WM_LIST_CELL_EMPTIED, WPARAM(item.iItem), LPARAM(item.iSubItem));
        }
    }
    *pResult = 0;
}
