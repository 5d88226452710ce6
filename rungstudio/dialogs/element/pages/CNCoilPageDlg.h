#pragma once
// The page of the marker coils N.
#include "dialogs/element/pages/CMarkerPageDlg.h"

#include "rungstudio_element_ids.h"

class CNCoilPageDlg : public CMarkerPageDlg {
public:
    enum { IDD = IDD_ELEMENT_N_PAGE };
    CNCoilPageDlg();
};
