#include "edits/CListCellEdit.h"
#include "edits/CGridListCtrl.h"
#include "edits/ListCellEditing.h"

#include "ui/KeyState.h"

IMPLEMENT_DYNAMIC(CListCellEdit, CInPlaceCellEdit)

BEGIN_MESSAGE_MAP(CListCellEdit, CInPlaceCellEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {
const UINT kEnter = 13;
const UINT kEscape = 27;
} // namespace

CListCellEdit::CListCellEdit(CGridListCtrl* pList, int nItem, int nSubItem, const CString& strInitText)
    : CInPlaceCellEdit(nItem, nSubItem, strInitText), m_pList(pList)
{
}

void CListCellEdit::EndEdit()
{
    CString text = GetWindowText();
    // The notification comes from the list, as the list's own edits do.
    SendEndLabelEdit(*m_pList, UINT_PTR(m_pList->GetDlgCtrlID()), m_nItem, m_nSubItem, m_bCancel ? nullptr : &text);
}

// The arrow keys and Ctrl+Home and Ctrl+End open the editor of another row
// (this one ends when the new one takes the focus); a row the list refuses
// keeps this editor.
void CListCellEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const BOOL ctrl = GetKeyState(VK_CONTROL) < 0;
    if (nChar == VK_UP) {
        if (m_nItem > 0)
            m_pList->EditSubItem(m_nItem - 1, m_nSubItem);
    } else if (nChar == VK_DOWN) {
        m_pList->EditSubItem(m_nItem + 1, m_nSubItem);
    } else if (ctrl && nChar == VK_HOME) {
        m_pList->EditSubItem(0, m_nSubItem);
    } else if (ctrl && nChar == VK_END) {
        m_pList->EditSubItem(m_pList->GetItemCount() - 1, m_nSubItem);
    } else {
        if (ctrl && (nChar == 'C' || nChar == 'V')) {
            if (CWnd* owner = m_pList->GetOwner())
                owner->SendMessage(WM_KEYDOWN, nChar, 0);
        }
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void CListCellEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kEnter) {
        m_pList->SetFocus();
    } else if (nChar == kEscape) {
        m_bCancel = TRUE;
        m_pList->SetFocus();
    } else {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
}

UINT CListCellEdit::OnGetDlgCode()
{
    return CEdit::OnGetDlgCode() | DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}
