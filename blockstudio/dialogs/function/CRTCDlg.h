#pragma once
// The clock block's dialog: number, action mode, and the on and off points
// (week days and times of day, or two dates), with the computer's clock
// shown for comparison, and the label.
#include "dialogs/blocks/CHexNumberEntry.h"

#include "edits/CMaskedEdit.h"

#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "fbd_block_dialog_ids.h"

#include <ctime>
#include <functional>

class CModelType;
class CResourceTable;

class CRTCDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_RTC };
    static constexpr int kDateMode = 2;
    static constexpr int kSecondsMode = 3;
    static constexpr int kShownOnlyMode = 4;   // shown as mode 0

    explicit CRTCDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strNumber;
    CString m_strLabel;
    CString m_strModeText;
    CString m_strClock;                 // the computer's date or time
    int m_nOnWeekDay = 0;               // 0 Sunday to 6 Saturday
    int m_nOffWeekDay = 0;
    int m_nMode = 0;
    int m_nOnHour = 0;
    int m_nOnMinute = 0;
    int m_nOffHour = 0;
    int m_nOffMinute = 0;               // in mode 3 the second of the on time
    int m_nOnMonth = 1;
    int m_nOnDay = 1;
    int m_nOffMonth = 1;
    int m_nOffDay = 1;
    CString m_strOnYear = "03";         // two digits
    CString m_strOffYear = "03";
    BOOL m_bEditable = TRUE;
    CModelType* m_pModel = nullptr;
    CResourceTable* m_pResources = nullptr;
    // The computer's local time; tests set their own.
    std::function<std::tm()> m_clock;

protected:
    void OnModeChange();
    void OnNumberChange();

private:
    void ShowCaptions();
    void ShowControlsOfMode();
    void ShowValues();
    CString ClockText(const char* format) const;
    int EditValue(int id);
    // The typed values of the mode; FALSE (after the message) when a date
    // or time cannot be.
    BOOL TakeTypedValues();

    CComboBox m_cbMode;
    CComboBox m_cbOnWeekDay;
    CComboBox m_cbOffWeekDay;
    CMaskedEdit m_editValues[10];
    CHexNumberEntry m_number{IDC_BLOCK_NUMBER};
    int m_nOpeningNumber = 0;

    DECLARE_MESSAGE_MAP()
};
