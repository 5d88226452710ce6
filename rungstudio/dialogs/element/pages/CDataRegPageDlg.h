#pragma once
// The data register's page: the register (DR01 to DRF0) and its value, a
// constant in decimal and hexadecimal or another operand by its number,
// chosen directly or through the analog pickers. While the program runs
// the page shows the register's live value.
#include "dialogs/element/fields/CDataRegValueField.h"
#include "dialogs/element/CElementPageDlg.h"

#include "rungstudio_register_page_ids.h"

class CDataRegPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_DR_PAGE };

    CDataRegPageDlg();

    BOOL OnInitDialog() override;
    void LoadElement(int index) override;

    CDataRegValueField m_fieldValue;

private:
    BYTE* Record();
};
