#pragma once
// The page of the output coils Q01 to Q08.
#include "dialogs/element/pages/CCoilPageDlg.h"

#include "rungstudio_element_ids.h"

class CQCoilPageDlg : public CCoilPageDlg {
public:
    enum { IDD = IDD_ELEMENT_Q_PAGE };
    CQCoilPageDlg();

    // The Q page also puts the focus on its number list.
    void LoadElement(int index) override;

protected:
    int NumberCount() const override { return 8; }
};
