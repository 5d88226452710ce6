#pragma once
// The picker of a temperature input AT (family 1) or an analog output AQ
// (family 2) operand: the operand itself in its first unit (mode 1) or one
// of the data registers that hold it in its second unit (mode 2: CA-CD for
// AT, D4-D7 for AQ). Its list shows it beside itself and sets the family's
// captions; every change is posted to the owning page.
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_element_ids.h"

class CAnalogRegPickerDlg : public CDialog {
public:
    enum { IDD = IDD_ANALOG_REG_PICKER };
    enum { kFamilyAT = 1, kFamilyAQ = 2 };

    CAnalogRegPickerDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The family's radio captions and first label.
    void SetFamilyTexts();

    void OnFirstUnit();
    void OnSecondUnit();
    void OnCodeChange();

    int m_nFamily = kFamilyAT;
    int m_nMode = 0;          // 0 none, 1 first unit, 2 second unit
    int m_nOwnerId = 0;
    CWnd* m_pOwner = nullptr;
    BYTE m_bVisible = 0;
    CComboBox m_listCodes;
    int m_nCodeIndex = 0;
    int m_nRadio = 0;

private:
    void Refresh();
    void PostChange();
    const char* FamilyLetters() const;

    DECLARE_MESSAGE_MAP()
};
