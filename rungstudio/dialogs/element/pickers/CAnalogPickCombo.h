#pragma once
// The operand family list of an element page. Choosing "A" shows the
// analog input picker beside the list, "AT" or "AQ" the register picker;
// any other family hides them. Every choice is posted to the page, and the
// pickers hide when the focus leaves the list for anything but them.
#include "ui/controls/CComboBox.h"

#include <memory>

class CAnalogInPickerDlg;
class CDialog;
class CAnalogRegPickerDlg;

class CAnalogPickCombo : public CComboBox {
public:
    CAnalogPickCombo();
    ~CAnalogPickCombo() override;
    CAnalogPickCombo(const CAnalogPickCombo&) = delete;
    CAnalogPickCombo& operator=(const CAnalogPickCombo&) = delete;

    void OnSelchange();
    void OnKillFocus(CWnd* pNewWnd);

    std::unique_ptr<CAnalogInPickerDlg> m_pInPicker;
    std::unique_ptr<CAnalogRegPickerDlg> m_pRegPicker;
    int m_nOwnerId = 0;

private:
    void CreatePickers();
    void ShowInPicker();
    void ShowRegPicker(int family);
    void PlaceBeside(CWnd& picker);
    BOOL KeepsPickerOpen(CWnd* focus, CDialog& picker, BOOL withThirdRadio) const;

    DECLARE_MESSAGE_MAP()
};
