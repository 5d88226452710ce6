#include "edits/CLadderListEdit.h"
#include "edits/CEditableListCtrl.h"

#include "ui/KeyState.h"

IMPLEMENT_DYNAMIC(CLadderListEdit, CListNumberEdit)

BEGIN_MESSAGE_MAP(CLadderListEdit, CListNumberEdit)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {
const UINT kTab = 9;
const UINT kEnter = 13;
const UINT kEscape = 27;
const int kLastColumn = 2;
}  // namespace

CLadderListEdit::CLadderListEdit(CEditableListCtrl* pList, int nItem, int nSubItem, const CString& strInitText)
    : CListNumberEdit(pList, nItem, nSubItem, strInitText)
{
}

// Opens the editor over another cell; where the list refuses the cell, the
// edit ends here. Either way this editor is gone on return.
void CLadderListEdit::MoveTo(int nItem, int nSubItem)
{
    CEditableListCtrl* list = m_pList;
    if (!list->EditSubItem(nItem, nSubItem))
        list->SetFocus();
}

void CLadderListEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kTab) {
        const BOOL backwards = GetKeyState(VK_SHIFT) < 0;
        if (!backwards)
            MoveTo(m_nSubItem < kLastColumn ? m_nItem : m_nItem + 1, m_nSubItem < kLastColumn ? m_nSubItem + 1 : 0);
        else if (m_nItem > 0)
            MoveTo(m_nSubItem > 0 ? m_nItem : m_nItem - 1, m_nSubItem > 0 ? m_nSubItem - 1 : kLastColumn);
    } else if (nChar == kEnter) {
        // The next row's column 0 is never edited: the edit simply ends.
        m_pList->SetFocus();
    } else if (nChar == kEscape) {
        m_bEscape = TRUE;
        m_pList->SetFocus();
    } else {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        WidenToText();
    }
}

void CLadderListEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (CWnd* parent = m_pList->GetParent())
        parent->SendMessage(WM_KILLFOCUS, WPARAM(m_pList->GetDlgCtrlID()), 0);
    CListNumberEdit::OnKillFocus(pNewWnd);
}
