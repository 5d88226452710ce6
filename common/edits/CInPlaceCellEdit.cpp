/*
 * Ties the life of a cell editor to the focus: OnCreate takes it, and losing it ends the edit and
 * destroys the window, which in turn deletes the object.
 */
#include "edits/CInPlaceCellEdit.h"

IMPLEMENT_DYNAMIC(CInPlaceCellEdit, CEdit)

BEGIN_MESSAGE_MAP(CInPlaceCellEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CInPlaceCellEdit::CInPlaceCellEdit(int nItem, int nSubItem, const CString& strInitText)
    : m_nItem(nItem), m_nSubItem(nSubItem), m_strInitText(strInitText)
{
}

int CInPlaceCellEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (CWnd* list = GetParent())
        SetFont(list->GetFont());
    SetWindowText(m_strInitText);
    SetFocus();
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
    m_bOwnsItself = TRUE;
    return 0;
}

void CInPlaceCellEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    EndEdit();
    // This comes last because PostNcDestroy deletes the object, and EndEdit still needs the
    // window's text.
    DestroyWindow();
}

void CInPlaceCellEdit::PostNcDestroy()
{
    if (m_bOwnsItself)
        delete this;
}
