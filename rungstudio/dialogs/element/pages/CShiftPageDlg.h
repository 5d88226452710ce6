#pragma once
// The shift element's page: the family of coils the shift writes (Q, Y, M or
// N), the first coil, how many coils in a row, and an optional second
// operand (a contact or none) with its number. A program has one shift
// element, S01. List changes reload the page from the working record, so the
// lists always show what the record holds.
#include "dialogs/element/fields/CContactField.h"
#include "dialogs/element/CElementPageDlg.h"

#include "rungstudio_element_ids.h"

class CShiftPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_SHIFT_PAGE };

    CShiftPageDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadElement(int index) override;
    // The dialog opens the page on its second operand.
    int InitialFocusId() const override { return IDC_SHIFT_OPERAND; }

    void OnSelchangeFamily();
    void OnSelchangeCount();
    void OnChangeStart();

    CString m_strStart;
    // The second operand: "Low" (none) or a contact with its number.
    CContactField m_fieldOperand;

private:
    BYTE* Record();
    void FillCounts(char family, int first);


    DECLARE_MESSAGE_MAP()
};
