/*
 * Opens editors over the cells of a list whose rows stand for byte records, and takes their
 * results back. The combo and the cell editor reach the records through Record, and the end of an
 * edit comes back to OnEndLabelEdit, which shows the new text. PreTranslateMessage routes left
 * clicks and a few keys by hand before normal dispatch.
 */
#include "edits/CLadderGridListCtrl.h"
#include "edits/CCellComboBox.h"
#include "edits/CLadderCellEdit.h"
#include "edits/ListCellEditing.h"

#include <memory>

IMPLEMENT_DYNAMIC(CLadderGridListCtrl, CGridListCtrl)

BEGIN_MESSAGE_MAP(CLadderGridListCtrl, CGridListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

namespace {
const UINT kKindComboId = 1000;
// The drop-down part of the kind choice below its cell.
const int kDropDownHeight = 150;

BOOL IsKeyPastDialog(UINT key)
{
    return key == VK_TAB || key == VK_LEFT || key == VK_RIGHT;
}
}  // namespace

CLadderGridListCtrl::CLadderGridListCtrl(const CString& strName) : m_strName(strName)
{
}

CCellComboBox* CLadderGridListCtrl::ComboSubItem(int nItem, int nColumn)
{
    CRect cell;
    DWORD alignment = 0;
    if (!PlaceCellEditor(*this, nItem, nColumn, cell, alignment))
        return nullptr;
    // The height a combo box is created with includes its open list.
    cell.bottom += kDropDownHeight;
    // The combo frees itself once its window exists.
    auto made = std::make_unique<CCellComboBox>(this, nItem, nColumn, GetItemText(nItem, nColumn));
    if (!made->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, cell, this, kKindComboId))
        return nullptr;
    // Set after Create, during which the new combo takes the focus: an open one that loses it
    // clears this pointer itself.
    m_pCombo = made.release();
    return m_pCombo;
}

BYTE* CLadderGridListCtrl::Record(int nItem)
{
    // Points into the list's own table, so writes change the working copy; callers must check for
    // null.
    return nItem >= 0 && nItem < kRecordCount ? m_DataRegTable[nItem] : nullptr;
}

CListCellEdit* CLadderGridListCtrl::MakeCellEditor(int nItem, int nSubItem, const CString& text)
{
    return new CLadderCellEdit(this, nItem, nSubItem, text);
}

BOOL CLadderGridListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && IsKeyPastDialog(UINT(pMsg->wParam))) {
        // Sent straight to the window, with TRUE returned so that the key is not dispatched a
        // second time.
        FromHandle(pMsg->hwnd)->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    if (pMsg->message == WM_LBUTTONDOWN) {
        // The flag is set just while the parent handles the click. The coordinates passed on are
        // still those of the window that was clicked.
        m_bClickInProgress = TRUE;
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_LBUTTONDOWN, pMsg->wParam, pMsg->lParam);
        m_bClickInProgress = FALSE;
    }
    return CGridListCtrl::PreTranslateMessage(pMsg);
}

// Being empty, it keeps the control's own click handling, such as selecting a row, from running.
void CLadderGridListCtrl::OnLButtonDown(UINT, CPoint)
{
}

void CLadderGridListCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const LVITEM& item = reinterpret_cast<const LV_DISPINFO*>(pNMHDR)->item;
    // A null text means the edit was cancelled, and the cell stays as it is.
    if (item.pszText) {
        SetItemText(item.iItem, item.iSubItem, item.pszText);
        if (GetItemText(item.iItem, item.iSubItem).IsEmpty()) {
            if (CWnd* parent = GetParent())
                parent->SendMessage(WM_DATAREG_CELL_EMPTIED, WPARAM(item.iItem), LPARAM(item.iSubItem));
        }
    }
    *pResult = 0;
}
