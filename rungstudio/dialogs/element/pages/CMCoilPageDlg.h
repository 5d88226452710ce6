#pragma once
// The page of the marker coils M.
#include "dialogs/element/pages/CMarkerPageDlg.h"

#include "rungstudio_element_ids.h"

class CMCoilPageDlg : public CMarkerPageDlg {
public:
    enum { IDD = IDD_ELEMENT_M_PAGE };
    CMCoilPageDlg();
};
