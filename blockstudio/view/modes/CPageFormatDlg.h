#pragma once
// Page Format: the sheet's pages across and down, 1 to 8 each. A choice
// that would leave blocks outside the sheet is asked about first.
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "fbd_view_mode_ids.h"

class CTamblePCView;

class CPageFormatDlg : public CDialog {
public:
    enum { IDD = IDD_PAGE_FORMAT };
    static constexpr int kMaxPages = 8;

    BOOL OnInitDialog() override;
    void OnOK() override;

    CTamblePCView* m_pView = nullptr;   // set before the window is created
    int m_nDownSel = 0;
    int m_nAcrossSel = 0;
    CSize m_needed{1, 1};               // pages the blocks reach: cx across, cy down
    int m_nInitialDown = 1;
    int m_nInitialAcross = 1;

protected:
    void OnDownChanged();
    void OnAcrossChanged();

private:
    CComboBox* Combo(int id);
    void FillCombo(int id, int selection);
    // The new selection of the combo is kept unless it hides blocks and the
    // user declines; then the smallest count that shows them is selected.
    int CheckChoice(int id, int needed, int initial);

    DECLARE_MESSAGE_MAP()
};
