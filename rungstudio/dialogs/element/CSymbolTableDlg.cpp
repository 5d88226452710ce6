/*
 * Moves one symbol name between its edit and m_strText.
 */
#include "dialogs/element/CSymbolTableDlg.h"

#include "ui/DDX.h"

CSymbolTableDlg::CSymbolTableDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CSymbolTableDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SYMBOL_NAME, m_strText);
    // Must directly follow its DDX_Text, so that a failure returns the focus to that edit.
    DDV_MaxChars(pDX, m_strText, kMaxNameLength);
}
