#pragma once
// The MODBUS element's page: the function code with its description, the
// station and the register address it talks to, and its data (a constant
// of four hexadecimal digits or a data register), explained by three
// captions. While the program runs the page shows the element's live
// address and value.
#include "dialogs/element/CElementPageDlg.h"

#include "edits/CHexMaskedEdit.h"

#include "rungstudio_register_page_ids.h"

class CModbusPageDlg : public CElementPageDlg {
public:
    enum { IDD = IDD_ELEMENT_MU_PAGE };

    CModbusPageDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void LoadElement(int index) override;
    void OnSelchangeNumber() override;

    void OnSelchangeFunction();
    void OnConstantSource();
    void OnRegisterSource();
    void OnSelchangeRegister();
    void OnSelchangeStation();
    void OnChangeValue();
    void OnChangeAddress();

    int m_nSource = -1;       // 0 a constant, 1 a data register
    BOOL m_bRefreshing = FALSE;
    CHexMaskedEdit m_editValue;
    CHexMaskedEdit m_editAddress;

private:
    BYTE* Record();
    void ShowCaptions(const BYTE* record);
    void ShowLiveValues(CString& value, CString& address);
    // Writes an edit's text without its change handler acting on it.
    void SetEditText(int id, const CString& text);
    CComboBox& List(int id) const;

    DECLARE_MESSAGE_MAP()
};
