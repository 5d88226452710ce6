#pragma once
// The multiply/divide page: value 1 x value 2 / value 3, and the marker
// raised when value 3 is 0 or the result leaves the 16-bit range. A new
// constant is 1.
#include "dialogs/element/pages/CArithmeticPageDlg.h"

#include "rungstudio_element_ids.h"

class CMulDivPageDlg : public CArithmeticPageDlg {
public:
    enum { IDD = IDD_ELEMENT_MD_PAGE };

    CMulDivPageDlg();

protected:
    ArithmeticLive LiveValues(int index) const override;
};
