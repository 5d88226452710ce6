/*
 * Runs a combo box over a list cell from its creation to its own deletion. Creation sets the
 * cell's text and takes the focus, a choice goes straight into the row's record, and losing the
 * focus reports the end of the edit and destroys the window, which frees the object.
 */
#include "edits/CCellComboBox.h"
#include "edits/CLadderGridListCtrl.h"
#include "edits/DataRegisterValues.h"
#include "edits/ListCellEditing.h"

IMPLEMENT_DYNAMIC(CCellComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CCellComboBox, CComboBox)
    ON_WM_CREATE()
    ON_WM_KILLFOCUS()
    ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

namespace {
const int kValueColumn = 3;
const int kRangeColumn = 4;

BOOL IsLeftButtonMessage(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK;
}
}  // namespace

CCellComboBox::CCellComboBox(CLadderGridListCtrl* pList, int nItem, int nColumn, const CString& strText)
    : m_pList(pList), m_nItem(nItem), m_nColumn(nColumn), m_strText(strText)
{
}

int CCellComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetFont(m_pList->GetFont());
    SetWindowText(m_strText);
    SetFocus();
    // Set last, so that when creation fails the object still belongs to the caller, whose
    // unique_ptr frees it.
    m_bOwnsItself = TRUE;
    return 0;
}

BOOL CCellComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (IsLeftButtonMessage(pMsg->message) && pMsg->hwnd == m_hWnd) {
        SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

void CCellComboBox::OnSelChange()
{
    // The entry's index is taken as the kind, so the entries must be in kind order; no selection
    // gives -1.
    const int kind = GetCurSel();
    BYTE* record = m_pList->Record(m_nItem);
    if (kind < 0 || kind >= kDataRegKindCount || !record)
        return;
    m_pList->SetItemText(m_nItem, kValueColumn, ChooseDataRegKind(record, kind));
    m_pList->SetItemText(m_nItem, kRangeColumn, DataRegKindRange(kind, m_pList->m_bSignedDataRegs));
}

void CCellComboBox::EndEdit()
{
    CString text = GetWindowText();
    // A cancelled edit sends no text, which makes the list keep its cell.
    SendEndLabelEdit(*m_pList, UINT_PTR(m_pList->GetDlgCtrlID()), m_nItem, m_nColumn, m_bCancel ? nullptr : &text);
    if (m_pList->m_pCombo == this)
        m_pList->m_pCombo = nullptr;
}

void CCellComboBox::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    EndEdit();
    // Frees this object through PostNcDestroy, so the text is read before it and no member may be
    // touched after it.
    DestroyWindow();
}

void CCellComboBox::PostNcDestroy()
{
    if (m_bOwnsItself)
        delete this;
}
