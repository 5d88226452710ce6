/*
 * Ties the progress bar and the text beside it to the dialog's members.
 */
#include "toolwindows/CProgressDlg.h"

#include "ui/DDX.h"

void CProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_Progress);
    DDX_Text(pDX, IDC_PROGRESS_TEXT, m_strText);
}
