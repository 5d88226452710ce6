/*
 * Shows and edits the clock and the daylight saving rule, starting from the relay's clock when
 * linked and from the PC's otherwise. Typed dates pass through ReadDate, a correction and
 * ShowDate, with m_bShowing keeping the program's own writes from starting that cycle again. Rules
 * live in the view's settings array as values and in the combos as indexes, so loading and storing
 * shift them by fixed offsets. OK updates the view and the shared clock variables, then writes the
 * clock to a linked relay.
 */
#include "dialogs/link/CSetRTCDlg.h"

#include "link/CLinkedView.h"
#include "protocol/RelayCalendar.h"

#include "ui/DDX.h"
#include "ui/controls/CEdit.h"

#include "common_link_dialog_ids.h"

#include <iterator>

namespace {

const int kRuleCombos[CSetRTCDlg::RULE_VALUES] = {IDC_SETRTC_RULE1, IDC_SETRTC_RULE2, IDC_SETRTC_RULE3, IDC_SETRTC_RULE4,
                                                   IDC_SETRTC_RULE5};
const int kDateEdits[] = {IDC_SETRTC_HOUR, IDC_SETRTC_MINUTE, IDC_SETRTC_YEAR, IDC_SETRTC_MONTH, IDC_SETRTC_DAY};
// A combo index is the rule value less this (the value counts from 1 where
// the list's first entry is 1).
const int kRuleValueOffset[CSetRTCDlg::RULE_VALUES] = {1, 0, 1, 1, 0};
// The combo indexes the two fixed rules put in the five combos.
const int kFixedRules[2][CSetRTCDlg::RULE_VALUES] = {{2, 0, 0, 9, 0}, {2, 2, 1, 10, 1}};
const int kDigits = 2;
const float kSettingsAbove = 2.5f;
const int kDaysInWeek = 7;
// The view's settings: the mode, then the rules of modes 1-3, five values each.
const int kModeSetting = 0;

// Mode 1's rule starts at index 1, mode 2's at 6 and mode 3's at 11. The mode must be 1-3, since
// index 0 holds the mode itself.
int* RuleOfMode(int settings[CLinkedView::SYSTEM_SETTING_COUNT], int mode)
{
    return settings + kModeSetting + 1 + (mode - 1) * CSetRTCDlg::RULE_VALUES;
}

} // namespace

BEGIN_MESSAGE_MAP(CSetRTCDlg, CDialog)
    ON_BN_CLICKED(IDC_SETRTC_NOW, OnNow)
    ON_CBN_SELCHANGE(IDC_SETRTC_DST_MODE, OnSelchangeDstMode)
    ON_EN_CHANGE(IDC_SETRTC_MONTH, OnChangeMonth)
    ON_EN_CHANGE(IDC_SETRTC_DAY, OnChangeDay)
    ON_EN_CHANGE(IDC_SETRTC_YEAR, OnChangeYear)
    ON_EN_CHANGE(IDC_SETRTC_HOUR, OnChangeHour)
    ON_EN_CHANGE(IDC_SETRTC_MINUTE, OnChangeMinute)
END_MESSAGE_MAP()

CSetRTCDlg::CSetRTCDlg()
    : CDialog(IDD, nullptr), m_nDay(g_nRtcDay), m_nMinute(g_nRtcMinute), m_nHour(g_nRtcHour),
      m_nMonth(g_nRtcMonth), m_nYear(g_nRtcYear)
{
}

void CSetRTCDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETRTC_WEEKDAY, m_cbWeekday);
    DDX_CBIndex(pDX, IDC_SETRTC_DST_MODE, m_nDstMode);
    for (int n = 0; n < RULE_VALUES; ++n)
        DDX_CBIndex(pDX, kRuleCombos[n], m_nDstRule[n]);
}

// Each list takes consecutive string resources, so an entry's index is its distance from the first
// text.
void CSetRTCDlg::FillLists()
{
    const auto fill = [this](int nID, UINT firstText, int count) {
        CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(nID));
        for (int entry = 0; entry < count; ++entry) {
            CString text;
            text.LoadString(firstText + UINT(entry));
            combo->AddString(text);
        }
    };
    fill(IDC_SETRTC_WEEKDAY, IDS_SETRTC_SUNDAY, kDaysInWeek);
    fill(IDC_SETRTC_DST_MODE, IDS_SETRTC_DST_OFF, 4);
    fill(IDC_SETRTC_RULE1, IDS_SETRTC_JANUARY, 12);
    fill(IDC_SETRTC_RULE2, IDS_SETRTC_WEEK_FIRST, 5);
    fill(IDC_SETRTC_RULE3, IDS_SETRTC_SUNDAY, kDaysInWeek);
    fill(IDC_SETRTC_RULE4, IDS_SETRTC_JANUARY, 12);
    fill(IDC_SETRTC_RULE5, IDS_SETRTC_WEEK_FIRST, 5);
}

BOOL CSetRTCDlg::OnInitDialog()
{
    // The lists must be filled before the base call, whose data exchange selects entries by index.
    FillLists();
    CDialog::OnInitDialog();
    for (int nID : kDateEdits)
        static_cast<CEdit*>(GetDlgItem(nID))->LimitText(kDigits);
    if (m_pView->IsLinked())
        ShowRelayClock();
    else
        ShowPcClock();
    // Read only after the clock was shown, because ShowRelayClock can change the view's settings.
    int settings[CLinkedView::SYSTEM_SETTING_COUNT];
    m_pView->GetSystemSettings(settings);
    m_nDstMode = settings[kModeSetting];
    if (m_pView->IsMonitoring())
        GetDlgItem(IDC_SETRTC_DST_MODE)->EnableWindow(FALSE);
    ShowDstRule();
    // The base call ran the exchange before the mode and rule were loaded, so they are shown now.
    UpdateData(FALSE);
    return TRUE;
}

void CSetRTCDlg::ShowRelayClock()
{
    // Takes no arguments; the result is picked up from the g_nRtc variables below.
    CRelayProtocol::ReadClock();
    if (m_pView->GetFirmwareVersion() > kSettingsAbove) {
        CRelayProtocol::ReadSystemSettingsN();
    } else {
        // Firmware up to 2.5 has the mode set to off in the view and its list disabled; the rest
        // of the settings array is written back as read.
        int settings[CLinkedView::SYSTEM_SETTING_COUNT];
        m_pView->GetSystemSettings(settings);
        settings[kModeSetting] = DST_OFF;
        m_pView->SetSystemSettings(settings);
        GetDlgItem(IDC_SETRTC_DST_MODE)->EnableWindow(FALSE);
    }
    for (int nID : kDateEdits)
        GetDlgItem(nID)->EnableWindow(TRUE);
    m_cbWeekday.SetCurSel(g_nRtcWeekday);
    m_nHour = g_nRtcHour;
    m_nMinute = g_nRtcMinute;
    m_nYear = g_nRtcYear;
    m_nMonth = g_nRtcMonth;
    m_nDay = g_nRtcDay;
    ShowDate();
}

void CSetRTCDlg::ShowPcClock()
{
    for (int nID : kDateEdits)
        GetDlgItem(nID)->EnableWindow(FALSE);
    OnNow();
}

void CSetRTCDlg::OnNow()
{
    const CTime now = m_pfnNow();
    // CTime counts weekdays from 1 for Sunday, while the list starts with Sunday at index 0.
    m_cbWeekday.SetCurSel(now.GetDayOfWeek() - 1);
    m_nHour = now.GetHour();
    m_nMinute = now.GetMinute();
    // The field holds two digits: 2031 becomes 31.
    m_nYear = now.GetYear() % 100;
    m_nMonth = now.GetMonth();
    m_nDay = now.GetDay();
    ShowDate();
}

void CSetRTCDlg::EnableRuleCombos(BOOL enable)
{
    for (int nID : kRuleCombos)
        GetDlgItem(nID)->EnableWindow(enable);
}

// The combos show the view's record of modes 1-3; other modes leave them.
void CSetRTCDlg::ShowDstRule()
{
    if (m_nDstMode == DST_OFF) {
        std::fill(std::begin(m_nDstRule), std::end(m_nDstRule), 0);
        EnableRuleCombos(FALSE);
        return;
    }
    if (m_nDstMode < 1 || m_nDstMode > DST_USER)
        return;
    int settings[CLinkedView::SYSTEM_SETTING_COUNT];
    m_pView->GetSystemSettings(settings);
    const int* record = RuleOfMode(settings, m_nDstMode);
    // A recorded 3 in the first rule value shows as index 2, as its offset is 1; the second value
    // has offset 0 and is used as it is.
    for (int n = 0; n < RULE_VALUES; ++n)
        m_nDstRule[n] = record[n] - kRuleValueOffset[n];
    EnableRuleCombos(m_nDstMode == DST_USER && !m_pView->IsMonitoring());
}

void CSetRTCDlg::ApplyDstMode(BOOL enableUserRule)
{
    // Modes 1 and 2 load their fixed indexes. Other modes, the user's included, start with all
    // five at 0, not with the recorded rule.
    if (m_nDstMode == 1 || m_nDstMode == 2)
        std::copy(std::begin(kFixedRules[m_nDstMode - 1]), std::end(kFixedRules[m_nDstMode - 1]), m_nDstRule);
    else
        std::fill(std::begin(m_nDstRule), std::end(m_nDstRule), 0);
    EnableRuleCombos(m_nDstMode == DST_USER && enableUserRule);
}

void CSetRTCDlg::OnSelchangeDstMode()
{
    // Fetches the newly selected mode; the rule indexes read along with it are replaced by
    // ApplyDstMode before being shown.
    UpdateData(TRUE);
    ApplyDstMode(TRUE);
    UpdateData(FALSE);
}

void CSetRTCDlg::ReadDate()
{
    m_nHour = int(GetDlgItemInt(IDC_SETRTC_HOUR));
    m_nMinute = int(GetDlgItemInt(IDC_SETRTC_MINUTE));
    m_nYear = int(GetDlgItemInt(IDC_SETRTC_YEAR));
    m_nMonth = int(GetDlgItemInt(IDC_SETRTC_MONTH));
    m_nDay = int(GetDlgItemInt(IDC_SETRTC_DAY));
}

void CSetRTCDlg::ShowDate()
{
    // Setting an edit's text sends EN_CHANGE at once. Without this flag the handlers would read
    // the date back while only some fields were written.
    m_bShowing = TRUE;
    const std::pair<int, int> fields[] = {{IDC_SETRTC_HOUR, m_nHour}, {IDC_SETRTC_MINUTE, m_nMinute},
                                          {IDC_SETRTC_YEAR, m_nYear}, {IDC_SETRTC_MONTH, m_nMonth},
                                          {IDC_SETRTC_DAY, m_nDay}};
    for (const auto& [nID, value] : fields) {
        // A field whose number already matches is left alone, so a typed "05" is not turned into
        // "5" under the user's caret. An empty field also reads as 0, hence the separate test that
        // writes the 0 out.
        if (int(GetDlgItemInt(nID)) != value || GetDlgItem(nID)->GetWindowText().IsEmpty())
            SetDlgItemInt(nID, UINT(value));
    }
    m_bShowing = FALSE;
}

void CSetRTCDlg::CheckDay()
{
    // The day is limited first, so that the weekday is worked out for a day the month has.
    m_nDay = ClampDayOfMonth(m_nYear, m_nMonth, m_nDay);
    m_cbWeekday.SetCurSel(DayOfWeek(m_nYear, m_nMonth, m_nDay));
}

void CSetRTCDlg::OnChangeMonth()
{
    if (m_bShowing)
        return;
    ReadDate();
    // An emptied field reads as 0, so clearing the month gives 1, as does typing 13.
    if (m_nMonth > 12 || m_nMonth == 0)
        m_nMonth = 1;
    CheckDay();
    ShowDate();
}

// A day the month cannot have, as typed, starts the month again; February
// takes the plain four-year rule here and the exact one in CheckDay.
void CSetRTCDlg::OnChangeDay()
{
    if (m_bShowing)
        return;
    ReadDate();
    const BOOL longMonth = m_nMonth == 1 || m_nMonth == 3 || m_nMonth == 5 || m_nMonth == 7 || m_nMonth == 8
        || m_nMonth == 10 || m_nMonth == 12;
    // With month 4 the last day is 30, so a typed 31 becomes 1 and not 30.
    const int lastDay = longMonth ? 31 : m_nMonth == 2 ? (m_nYear % 4 == 0 ? 29 : 28) : 30;
    if (m_nDay > lastDay || m_nDay == 0)
        m_nDay = 1;
    CheckDay();
    ShowDate();
}

void CSetRTCDlg::OnChangeYear()
{
    if (m_bShowing)
        return;
    ReadDate();
    // A new year can take February 29 away and moves the weekday, so both are worked out again.
    CheckDay();
    ShowDate();
}

void CSetRTCDlg::OnChangeHour()
{
    if (m_bShowing)
        return;
    ReadDate();
    // Typing 24 gives 0. The time does not affect the weekday, so CheckDay is not needed.
    if (m_nHour > 23)
        m_nHour = 0;
    ShowDate();
}

void CSetRTCDlg::OnChangeMinute()
{
    if (m_bShowing)
        return;
    ReadDate();
    if (m_nMinute >= 60)
        m_nMinute = 0;
    ShowDate();
}

void CSetRTCDlg::StoreDstRule()
{
    int settings[CLinkedView::SYSTEM_SETTING_COUNT];
    m_pView->GetSystemSettings(settings);
    settings[kModeSetting] = m_nDstMode;
    // Only the user's mode has its rule stored; for the others just the mode number changes and
    // the recorded rules stay. Index 2 in the first combo is stored as 3, the reverse of
    // ShowDstRule.
    if (m_nDstMode == DST_USER) {
        int* record = RuleOfMode(settings, DST_USER);
        for (int n = 0; n < RULE_VALUES; ++n)
            record[n] = m_nDstRule[n] + kRuleValueOffset[n];
    }
    m_pView->SetSystemSettings(settings);
}

void CSetRTCDlg::OnOK()
{
    UpdateData(TRUE);
    // The date edits are not part of DoDataExchange, so UpdateData does not bring them in.
    ReadDate();
    StoreDstRule();
    g_nRtcWeekday = m_cbWeekday.GetCurSel();
    g_nRtcHour = m_nHour;
    g_nRtcMinute = m_nMinute;
    g_nRtcYear = m_nYear;
    g_nRtcMonth = m_nMonth;
    g_nRtcDay = m_nDay;
    // WriteClock takes no arguments, so the shared variables are set before it. Without a link
    // they are all that changes for the clock.
    if (m_pView->IsLinked())
        CRelayProtocol::WriteClock();
    EndDialog(IDOK);
}
