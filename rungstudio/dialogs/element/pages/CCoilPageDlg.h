#pragma once
// A plain coil's page: the coil's number, its function (normal, set, reset,
// toggle: coil modes 0 to 3, radio buttons 1015, 1017, 1016, 1018 in that
// order) and its symbol name. A plain coil has no parameter block.
#include "dialogs/element/CElementPageDlg.h"

class CCoilPageDlg : public CElementPageDlg {
public:
    CCoilPageDlg(UINT nIDTemplate, int kind);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadElement(int index) override;
    void OnSelchangeNumber() override;

    void OnCoilNormal() { m_nCoilMode = 0; }
    void OnCoilSet() { m_nCoilMode = 1; }
    void OnCoilReset() { m_nCoilMode = 2; }
    void OnCoilToggle() { m_nCoilMode = 3; }

protected:
    // Numbers the list offers, 01 up.
    virtual int NumberCount() const = 0;

    DECLARE_MESSAGE_MAP()
};
