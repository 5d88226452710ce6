/*
 * Exchanges four comment lines with their edits and undoes a change that makes a line too long.
 * Ids, texts and previous texts are matched by index.
 */
#include "dialogs/CRowCommentDlg.h"

#include "ui/DDX.h"

namespace {

const int kLineIds[] = {IDC_ROW_COMMENT_LINE1, IDC_ROW_COMMENT_LINE2, IDC_ROW_COMMENT_LINE3,
                        IDC_ROW_COMMENT_LINE4};

} // namespace

BEGIN_MESSAGE_MAP(CRowCommentDlg, CDialog)
    // The four edits' ids lie between the third line's and the second's.
    ON_CONTROL_RANGE(EN_CHANGE, IDC_ROW_COMMENT_LINE3, IDC_ROW_COMMENT_LINE2, OnLineChanged)
END_MESSAGE_MAP()

void CRowCommentDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    CString* lines[] = {&m_strLine1, &m_strLine2, &m_strLine3, &m_strLine4};
    for (int k = 0; k < 4; ++k)
        DDX_Text(pDX, kLineIds[k], *lines[k]);
}

void CRowCommentDlg::OnLineChanged(UINT id)
{
    CString* lines[] = {&m_strLine1, &m_strLine2, &m_strLine3, &m_strLine4};
    CString* previous[] = {&m_strPrev1, &m_strPrev2, &m_strPrev3, &m_strPrev4};
    int k = 0;
    while (k < 4 && kLineIds[k] != int(id))
        ++k;
    if (k == 4)
        return;
    *previous[k] = *lines[k];
    GetDlgItemText(int(id), *lines[k]);
    if (lines[k]->GetLength() == kLineLength)
        *previous[k] = *lines[k];
    // A 52nd character brings back the text from before the change. The member is restored before
    // the edit, so an EN_CHANGE raised by this write finds a line that fits.
    if (lines[k]->GetLength() > kLineLength) {
        *lines[k] = *previous[k];
        SetDlgItemText(int(id), *lines[k]);
    }
}
