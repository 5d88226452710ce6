#pragma once
// The page of the marker coils N: N01 to N3F, or N01 to N0F in a program of
// compact capacity; static 1014 shows the range.
#include "dialogs/element/pages/CCoilPageDlg.h"

#include "rungstudio_element_ids.h"

class CNCoilPageDlg : public CCoilPageDlg {
public:
    enum { IDD = IDD_ELEMENT_N_PAGE };
    CNCoilPageDlg();

    BOOL OnInitDialog() override;

protected:
    int NumberCount() const override;
};
