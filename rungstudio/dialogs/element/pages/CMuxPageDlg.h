#pragma once
// The multiplexer page: MX01 to MX0F, each passing one of four analog
// values to its result as its two selector contacts choose.
#include "dialogs/element/fields/CAnalogOperandField.h"
#include "dialogs/element/pages/CSelectorPageDlg.h"

#include "rungstudio_element_ids.h"

#include <array>

class CMuxPageDlg : public CSelectorPageDlg {
public:
    enum { IDD = IDD_ELEMENT_MX_PAGE };

    CMuxPageDlg();

    BOOL OnInitDialog() override;
    void LoadElement(int index) override;

    std::array<CAnalogOperandField, 4> m_values;
};
