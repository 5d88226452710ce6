#pragma once
// The data link element's page: the direction, then the run of local
// operands (family, first number, count) and the link words. Sending, the
// operands go out on this station's own eight link words, which the
// station number fixes; receiving, one of the eight blocks of link words
// comes in. The lists follow the working record: every change reloads them.
#include "dialogs/element/CElementPageDlg.h"

#include "rungstudio_register_page_ids.h"

class CDataLinkPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_L_PAGE };

    CDataLinkPageDlg();

    BOOL OnInitDialog() override;
    void LoadElement(int index) override;

    // Fills the family list `familyListId`, the count and the first
    // operand lists from the record on view.
    void FillOperandLists(int familyListId, int count);

    void OnSelchangeDirection();
    void OnSelchangeCount();
    void OnSelchangeStart();
    void OnSelchangeFirstList();
    void OnSelchangeSecondList();

    int m_nDirection = 0;

private:
    BYTE* Record();
    CComboBox& List(int id) const;
    // Whether the direction list shows direction 2 (receiving).
    bool ShowsReceiving() const;
    void ShowWordLists(BYTE* record, int count);
    void ChooseFamilyFrom(int familyListId);
    void Reload(int focusId);

    DECLARE_MESSAGE_MAP()
};
