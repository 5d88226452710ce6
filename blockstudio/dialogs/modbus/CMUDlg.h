#pragma once
// The dialog of the MODBUS block (MU): its number, label, the station it
// asks, the function, the data (a constant or a data register) and the
// register of the answer, with texts that explain the choice. Every
// number is typed in hexadecimal; the long lists also take two hexadecimal
// keys in a row.
#include "dialogs/blocks/CHexNumberEntry.h"

#include "edits/CHexMaskedEdit.h"

#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "fbd_analog_dialog_ids.h"
#include "fbd_block_dialog_ids.h"

class CModelType;
class CResourceTable;

class CMUDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_MU };
    static const int kRegisters = 240;

    explicit CMUDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnFunctionChange();
    void OnDataRegisterChange();
    void OnRegisterChange();
    void OnConstantData();
    void OnRegisterData();
    void OnNumberChange();
    void OnStationChange();
    void OnDataChange();

    int m_nStation = 1;
    int m_nFunction = 1;
    int m_nDataRegister = 0;      // 0: the data is m_nData; else its data register
    int m_nData = 1;
    int m_nRegister = 1;
    int m_bGuard = 0;             // the dialog writes the edits: their handlers wait
    int m_bEditable = TRUE;       // FALSE while simulating or monitoring
    int m_nOpeningNumber = 0;
    int m_nRadio = 0;
    CString m_strNumber;
    CString m_strLabel;
    CModelType* m_pModel = nullptr;          // its MU count bounds the number
    CResourceTable* m_pResources = nullptr;  // the MU numbers other blocks hold

private:
    void FillLists();
    void WriteValueControls();
    void ShowDescription();
    void DisableWhenFixed();
    void RefreshExplanations();
    // The two-key choice in a long list; TRUE when the key was used.
    BOOL ChooseByKey(CComboBox& list, int digit);
    void SelectByKeys(CComboBox& list, int item);

    CComboBox m_cbFunction;
    CComboBox m_cbDataRegister;
    CComboBox m_cbRegister;
    CComboBox m_cbKeyList;
    CHexMaskedEdit m_editStation;
    CHexMaskedEdit m_editData;
    CHexNumberEntry m_number{IDC_BLOCK_NUMBER};
    int m_nPendingList = 0;        // the list whose first key was typed; 0 none
    int m_nPendingDigit = 0;

    DECLARE_MESSAGE_MAP()
};
