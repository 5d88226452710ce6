/*
 * Lets the user choose how many pages the diagram spans down and across. Opening copies the
 * present counts and the pages the blocks need from the view, each combo change is checked against
 * that need, and OK hands both counts to ApplyPageFormat. A combo index is one less than its page
 * count, so 1 is added or taken off wherever the two meet.
 */
#include "view/modes/CPageFormatDlg.h"

#include "dialogs/CConfirmDlg.h"
#include "view/CTamblePCView.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CPageFormatDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_PAGES_DOWN, OnDownChanged)
    ON_CBN_SELCHANGE(IDC_PAGES_ACROSS, OnAcrossChanged)
END_MESSAGE_MAP()

CComboBox* CPageFormatDlg::Combo(int id)
{
    return static_cast<CComboBox*>(GetDlgItem(id));
}

void CPageFormatDlg::FillCombo(int id, int selection)
{
    CComboBox* combo = Combo(id);
    if (!combo)
        return;
    combo->ResetContent();
    for (int pages = 1; pages <= kMaxPages; ++pages) {
        CString text;
        text.Format("%d", pages);
        combo->AddString(text);
    }
    combo->SetCurSel(selection);
}

BOOL CPageFormatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pView)
        return TRUE;
    m_nInitialDown = m_pView->m_nPagesDown;
    m_nInitialAcross = m_pView->m_nPagesAcross;
    m_needed = m_pView->GetPagesNeeded();
    FillCombo(IDC_PAGES_DOWN, m_nInitialDown - 1);
    FillCombo(IDC_PAGES_ACROSS, m_nInitialAcross - 1);
    return TRUE;
}

// Returns the index that stands after the check. With 3 pages needed, 2 at opening and index 0
// picked, 0 + 1 < 3 asks the user; a refusal restores max(2, 3) - 1 = 2, which is three pages.
int CPageFormatDlg::CheckChoice(int id, int needed, int initial)
{
    CComboBox* combo = Combo(id);
    const int selection = combo->GetCurSel();
    if (selection + 1 >= needed)
        return selection;
    CConfirmDlg confirm;
    confirm.m_strText.LoadString(IDS_PAGES_HIDE_BLOCKS);
    if (confirm.DoModal() == IDOK)
        return combo->GetCurSel();
    const int restored = std::max(initial, needed) - 1;
    // SetCurSel sends no CBN_SELCHANGE, so this does not enter the change handler again.
    combo->SetCurSel(restored);
    return restored;
}

void CPageFormatDlg::OnDownChanged()
{
    m_nDownSel = CheckChoice(IDC_PAGES_DOWN, m_needed.cy, m_nInitialDown);
}

void CPageFormatDlg::OnAcrossChanged()
{
    m_nAcrossSel = CheckChoice(IDC_PAGES_ACROSS, m_needed.cx, m_nInitialAcross);
}

void CPageFormatDlg::OnOK()
{
    // Both combos are read again because the change handlers store an index only for a combo the
    // user touched.
    m_nDownSel = Combo(IDC_PAGES_DOWN)->GetCurSel();
    m_nAcrossSel = Combo(IDC_PAGES_ACROSS)->GetCurSel();
    if (m_pView)
        m_pView->ApplyPageFormat(m_nDownSel + 1, m_nAcrossSel + 1);
    CDialog::OnOK();
}
