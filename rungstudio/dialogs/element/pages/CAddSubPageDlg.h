#pragma once
// The add/subtract page: value 1 + value 2 - value 3, and the marker raised
// when the result leaves the 16-bit range.
#include "dialogs/element/pages/CArithmeticPageDlg.h"

#include "rungstudio_element_ids.h"

class CAddSubPageDlg : public CArithmeticPageDlg {
public:
    enum { IDD = IDD_ELEMENT_AS_PAGE };

    CAddSubPageDlg();

protected:
    ArithmeticLive LiveValues(int index) const override;
};
