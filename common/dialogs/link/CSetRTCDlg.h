#pragma once
// Set RTC: the relay's clock and its daylight-saving rule. Linked, it opens
// on the relay's clock and OK writes the clock (and, for newer firmware, the
// rule) to the relay; offline it shows the PC's clock and OK keeps the rule
// with the program. Dates are corrected while they are typed. Modeless; the
// view keeps one and gives it the view's link side, which holds the rule
// among its system settings.
#include "protocol/CRelayProtocol.h"

#include "core/CTime.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

class CLinkedView;

class CSetRTCDlg : public CDialog {
public:
    enum { IDD = 752 };
    static constexpr int RULE_VALUES = 5;
    enum DstMode : int { DST_OFF = 0, DST_USER = 3 };

    CSetRTCDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Stores the rule with the program and the clock in the relay's clock
    // values, writes them to a linked relay, and closes whatever it answered.
    void OnOK() override;
    void OnNow();
    void OnSelchangeDstMode();
    void OnChangeMonth();
    void OnChangeDay();
    void OnChangeYear();
    void OnChangeHour();
    void OnChangeMinute();
    // A day past the month's end becomes its last day (February by the leap
    // year); the weekday follows the date.
    void CheckDay();

    CLinkedView* m_pView = nullptr;
    // Where the PC's time comes from (tests set their own clock).
    CTime (*m_pfnNow)() = CTime::GetCurrentTime;

    CComboBox m_cbWeekday;
    int m_nDay;
    int m_nMinute;
    int m_nHour;
    int m_nMonth;
    int m_nYear;
    int m_nDstMode = -1;
    int m_nDstRule[RULE_VALUES] = {-1, -1, -1, -1, -1};

private:
    void FillLists();
    void ShowPcClock();
    void ShowRelayClock();
    void ShowDstRule();
    void ApplyDstMode(BOOL enableUserRule);
    void StoreDstRule();
    void ReadDate();
    void ShowDate();
    void EnableRuleCombos(BOOL enable);

    CRelayProtocol m_Protocol;
    BOOL m_bShowing = FALSE;   // the dialog writes its own edits: no change handling

    DECLARE_MESSAGE_MAP()
};
