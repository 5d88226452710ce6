#pragma once
// The page of the expansion output coils Y01 to Y0C.
#include "dialogs/element/pages/CCoilPageDlg.h"

#include "rungstudio_element_ids.h"

class CYCoilPageDlg : public CCoilPageDlg {
public:
    enum { IDD = IDD_ELEMENT_Y_PAGE };
    CYCoilPageDlg();

protected:
    int NumberCount() const override { return 12; }
};
