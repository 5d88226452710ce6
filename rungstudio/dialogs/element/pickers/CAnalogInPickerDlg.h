#pragma once
// The picker of an analog input operand A: the input itself (mode 1), one
// of the data registers E8-EF that hold A01-A08 (mode 2) or one of E4-E7
// that hold A05-A08 (mode 3). Its list shows it beside itself; every change
// is posted to the owning page, which reads the mode and the index.
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_element_ids.h"

class CAnalogInPickerDlg : public CDialog {
public:
    enum { IDD = IDD_ANALOG_IN_PICKER };

    CAnalogInPickerDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnInput();
    void OnEightRegisters();
    void OnFourRegisters();
    void OnCodeChange();
    // Activation brings no default handling: the picker never takes it.
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

    BYTE m_bVisible = 0;
    int m_nMode = 0;          // 0 none, 1 the input, 2 E8-EF, 3 E4-E7
    int m_nOwnerId = 0;
    CWnd* m_pOwner = nullptr;
    CComboBox m_listCodes;
    int m_nRadio = 0;
    int m_nCodeIndex = 0;

private:
    void Refresh();
    void PostChange();
    void FillCodes(int firstCode, int count);

    DECLARE_MESSAGE_MAP()
};
