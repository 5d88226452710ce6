#pragma once
// The HMI coil's page: the text screen the coil shows, its display mode
// with the mode's text, the button that opens the HMI text editor on the
// screen, and the screen picture.
#include "dialogs/element/CElementPageDlg.h"

#include "core/CRect.h"

#include "rungstudio_register_page_ids.h"

class CHmiPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_H_PAGE };

    CHmiPageDlg();

    BOOL OnInitDialog() override;
    void LoadElement(int index) override;

    void OnSelchangeMode();
    void OnEditScreens();
    void OnPaint();

    int m_nDisplayMode = 0;
    CRect m_rcPicture;

private:
    BYTE* Record(int index);

    DECLARE_MESSAGE_MAP()
};
