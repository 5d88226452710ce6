#pragma once
// The page of a marker coil family (M or N): numbers 01 to 3F, or 01 to 0F
// in a program of compact capacity; static 1014 shows the range.
#include "dialogs/element/pages/CCoilPageDlg.h"

class CMarkerPageDlg : public CCoilPageDlg {
public:
    CMarkerPageDlg(UINT nIDTemplate, int kind);

    BOOL OnInitDialog() override;

protected:
    int NumberCount() const override;
};
