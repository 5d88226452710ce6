/*
 * Runs the clock block's dialog. Opening fills the lists and then goes through OnModeChange, the
 * same path as a mode picked by the user: it takes the mode from the combo and refreshes captions,
 * visible controls, values and the computer's clock. The times and dates travel outside
 * DoDataExchange: ShowValues writes them from the members to the edits, and TakeTypedValues reads
 * them back on OK. OnOK checks these values first, then the block number, and closes the dialog
 * when both pass.
 */
#include "dialogs/function/CRTCDlg.h"
#include "blocks/DecimalText.h"

#include "dialogs/blocks/BlockDialogMessages.h"
#include "dialogs/function/ClockChecks.h"
#include "dialogs/blocks/DialogControls.h"
#include "models/CModelType.h"
#include "models/CResourceTable.h"

#include "ui/DDX.h"

#include <cstdlib>
#include <iterator>

namespace {

// Indexed by m_nMode (0 to 4), not by the combo's position, so the order must follow the mode
// values.
const UINT kModeTexts[] = {IDS_RTC_MODE0, IDS_RTC_MODE1, IDS_RTC_MODE2, IDS_RTC_MODE3, IDS_RTC_MODE4};
const int kModeCount = 5;
const int kWeekDays = 7;
// Entry i is bound to m_editValues[i], so this list must not grow beyond the ten elements of that
// array.
const int kValueEdits[] = {IDC_RTC_ON_HOUR,  IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR,  IDC_RTC_OFF_MINUTE,
                           IDC_RTC_ON_YEAR,  IDC_RTC_OFF_YEAR,  IDC_RTC_ON_MONTH,  IDC_RTC_ON_DAY,
                           IDC_RTC_OFF_MONTH, IDC_RTC_OFF_DAY};
const int kDateEdits[] = {IDC_RTC_ON_YEAR, IDC_RTC_OFF_YEAR, IDC_RTC_ON_MONTH,
                          IDC_RTC_ON_DAY,  IDC_RTC_OFF_MONTH, IDC_RTC_OFF_DAY};
// Shown in every mode but the date mode; the off hour and off week day
// only in the modes with an off time of their own.
const int kWeekControls[] = {IDC_RTC_ON_WEEKDAY, IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_OFF_MINUTE};
const int kOffControls[] = {IDC_RTC_OFF_WEEKDAY, IDC_RTC_OFF_HOUR};

CString LoadedText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

std::tm LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

BEGIN_MESSAGE_MAP(CRTCDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_RTC_MODE, OnModeChange)
    ON_EN_CHANGE(IDC_BLOCK_NUMBER, OnNumberChange)
END_MESSAGE_MAP()

CRTCDlg::CRTCDlg(CWnd* pParent) : CDialog(IDD, pParent), m_clock(LocalNow)
{
}

void CRTCDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RTC_MODE, m_cbMode);
    DDX_Control(pDX, IDC_RTC_ON_WEEKDAY, m_cbOnWeekDay);
    DDX_Control(pDX, IDC_RTC_OFF_WEEKDAY, m_cbOffWeekDay);
    for (size_t i = 0; i < std::size(kValueEdits); ++i)
        DDX_Control(pDX, kValueEdits[i], m_editValues[i]);
    DDX_Text(pDX, IDC_BLOCK_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_BLOCK_LABEL, m_strLabel);
    DDX_Text(pDX, IDC_MODE_TEXT, m_strModeText);
    DDX_Text(pDX, IDC_RTC_CLOCK, m_strClock);
    DDX_CBIndex(pDX, IDC_RTC_ON_WEEKDAY, m_nOnWeekDay);
    DDX_CBIndex(pDX, IDC_RTC_OFF_WEEKDAY, m_nOffWeekDay);
}

BOOL CRTCDlg::OnInitDialog()
{
    // The number is read as hexadecimal, so "1F" gives 31. It is kept for OnOK, which must not
    // take the block's own number for one in use elsewhere.
    m_nOpeningNumber = std::strtol(m_strNumber, nullptr, 16);
    if (m_pModel)
        m_number.SetBound(m_pModel->m_nRTC);
    m_number.GiveRoom(this);
    CDialog::OnInitDialog();
    for (int mode = 0; mode < kModeCount; ++mode)
        m_cbMode.AddString(DecimalText(mode));
    // Each text id is the first id plus the day, so the seven string ids must be consecutive and
    // in day order, Sunday first.
    for (int day = 0; day < kWeekDays; ++day) {
        m_cbOnWeekDay.AddString(LoadedText(IDS_WEEKDAY_ITEM0 + day));
        m_cbOffWeekDay.AddString(LoadedText(IDS_WEEKDAY_ITEM0 + day));
    }
    // Needed again now that the lists are filled: an empty combo cannot take a selection, and
    // OnModeChange reads the week days straight back, which would turn them into -1.
    UpdateData(FALSE);
    // Mode 4 sits at entry 0 and modes 0 to 3 at entries 1 to 4, so the date mode, 2, selects
    // entry 3. OnModeChange undoes this shift.
    m_cbMode.SetCurSel(m_nMode == kShownOnlyMode ? 0 : m_nMode + 1);
    OnModeChange();
    m_cbMode.EnableWindow(m_bEditable);
    for (CMaskedEdit& edit : m_editValues)
        edit.m_rule.SetMask("##");
    // This must come after OnModeChange, because ShowControlsOfMode enables the hour, minute and
    // week day controls again. With the mode combo disabled too, the user cannot trigger that a
    // second time.
    if (!m_bEditable) {
        for (int id : kValueEdits)
            EnableControl(this, id, false);
        for (int id : {IDC_BLOCK_NUMBER, IDC_RTC_MODE, IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY})
            EnableControl(this, id, false);
    }
    return TRUE;
}

// The buffer has to hold the whole result with its end mark, as strftime leaves the contents
// undefined otherwise. The formats used here give at most eight characters.
CString CRTCDlg::ClockText(const char* format) const
{
    const std::tm now = m_clock();
    char text[32] = {};
    std::strftime(text, sizeof text, format, &now);
    return text;
}

// Modes 3 and 4 share the captions for seconds. The clock text goes only into m_strClock; it
// reaches the screen with the UpdateData(FALSE) that ends OnModeChange.
void CRTCDlg::ShowCaptions()
{
    const bool date = m_nMode == kDateMode;
    const bool seconds = m_nMode == kSecondsMode || m_nMode == kShownOnlyMode;
    UINT row = IDS_RTC_WEEK_CAPTION, values = IDS_RTC_TIME_CAPTION;
    if (date) {
        row = IDS_RTC_YEAR_CAPTION;
        values = IDS_RTC_DATE_CAPTION;
    } else if (seconds) {
        row = IDS_RTC_SECONDS_ROW;
        values = IDS_RTC_SECONDS_CAPTION;
    }
    SetDlgItemText(IDC_RTC_ROW_CAPTION, LoadedText(row));
    SetDlgItemText(IDC_RTC_VALUE_CAPTION, LoadedText(values));
    SetDlgItemText(IDC_RTC_ON_SEPARATOR, date ? "." : ":");
    SetDlgItemText(IDC_RTC_OFF_SEPARATOR, date ? "." : ":");
    m_strClock = ClockText(date ? "%y.%m.%d" : seconds ? "%H:%M:%S" : "%H:%M");
    SetDlgItemText(IDC_RTC_ARROW, seconds ? "" : "-->");
    SetDlgItemText(IDC_RTC_ON_CAPTION, seconds ? "" : "On");
    SetDlgItemText(IDC_RTC_OFF_CAPTION, seconds ? "" : "Off");
}

void CRTCDlg::ShowControlsOfMode()
{
    const bool date = m_nMode == kDateMode;
    const bool offTime = m_nMode == 0 || m_nMode == 1 || m_nMode == kShownOnlyMode;
    for (int id : kWeekControls)
        ShowControl(this, id, !date);
    for (int id : kOffControls)
        ShowControl(this, id, offTime);
    for (int id : kDateEdits)
        ShowControl(this, id, date);
    // Mode 4 leaves these controls visible but disabled. They are enabled again here when another
    // mode follows.
    for (int id : kWeekControls)
        EnableControl(this, id, m_nMode != kShownOnlyMode);
    for (int id : kOffControls)
        EnableControl(this, id, m_nMode != kShownOnlyMode);
}

void CRTCDlg::ShowValues()
{
    if (m_nMode == kDateMode) {
        SetDlgItemText(IDC_RTC_ON_YEAR, m_strOnYear);
        SetDlgItemText(IDC_RTC_OFF_YEAR, m_strOffYear);
        SetDlgItemText(IDC_RTC_ON_MONTH, DecimalText(m_nOnMonth));
        SetDlgItemText(IDC_RTC_ON_DAY, DecimalText(m_nOnDay));
        SetDlgItemText(IDC_RTC_OFF_MONTH, DecimalText(m_nOffMonth));
        SetDlgItemText(IDC_RTC_OFF_DAY, DecimalText(m_nOffDay));
        return;
    }
    SetDlgItemText(IDC_RTC_ON_HOUR, DecimalText(m_nOnHour));
    SetDlgItemText(IDC_RTC_ON_MINUTE, DecimalText(m_nOnMinute));
    SetDlgItemText(IDC_RTC_OFF_MINUTE, DecimalText(m_nOffMinute));
    // The off hour has no meaning of its own in these two modes, so its edit keeps the text it
    // had.
    if (m_nMode != kSecondsMode && m_nMode != kShownOnlyMode)
        SetDlgItemText(IDC_RTC_OFF_HOUR, DecimalText(m_nOffHour));
}

void CRTCDlg::OnModeChange()
{
    // Collects the label, number and week days first; otherwise the UpdateData(FALSE) at the end
    // would overwrite what the user has entered with the old members.
    UpdateData(TRUE);
    const int selection = m_cbMode.GetCurSel();
    // Without a selection GetCurSel gives -1, and the mode stays as it was.
    if (selection >= 0)
        m_nMode = selection == 0 ? kShownOnlyMode : selection - 1;
    m_strModeText.LoadString(kModeTexts[m_nMode]);
    ShowCaptions();
    ShowControlsOfMode();
    ShowValues();
    UpdateData(FALSE);
}

void CRTCDlg::OnNumberChange()
{
    m_number.OnChange(this);
}

// An empty edit counts as 0, which makes an empty hour midnight.
int CRTCDlg::EditValue(int id)
{
    CString text;
    GetDlgItemText(id, text);
    return std::atoi(text);
}

// The members are overwritten before the check, so after a refusal they hold the refused values
// until the next OK.
BOOL CRTCDlg::TakeTypedValues()
{
    if (m_nMode == kDateMode) {
        const int onYear = EditValue(IDC_RTC_ON_YEAR), offYear = EditValue(IDC_RTC_OFF_YEAR);
        // Years are kept as text with a leading zero: a typed 3 becomes "03".
        m_strOnYear.Format("%02d", onYear);
        m_strOffYear.Format("%02d", offYear);
        m_nOnMonth = EditValue(IDC_RTC_ON_MONTH);
        m_nOnDay = EditValue(IDC_RTC_ON_DAY);
        m_nOffMonth = EditValue(IDC_RTC_OFF_MONTH);
        m_nOffDay = EditValue(IDC_RTC_OFF_DAY);
        if (ClockChecks::IsValidDate(onYear, m_nOnMonth, m_nOnDay)
            && ClockChecks::IsValidDate(offYear, m_nOffMonth, m_nOffDay))
            return TRUE;
        ShowBlockMessage(IDS_RTC_BAD_DATE);
        return FALSE;
    }
    // All four edits are read in each mode but the date mode, even the off hour that mode 3 hides.
    m_nOnHour = EditValue(IDC_RTC_ON_HOUR);
    m_nOnMinute = EditValue(IDC_RTC_ON_MINUTE);
    m_nOffHour = EditValue(IDC_RTC_OFF_HOUR);
    m_nOffMinute = EditValue(IDC_RTC_OFF_MINUTE);
    if (ClockChecks::IsValidTime(m_nOnHour, m_nOnMinute) && ClockChecks::IsValidTime(m_nOffHour, m_nOffMinute))
        return TRUE;
    ShowBlockMessage(IDS_RTC_BAD_TIME);
    return FALSE;
}

void CRTCDlg::OnOK()
{
    if (!TakeTypedValues() || !UpdateData(TRUE))
        return;
    const int number = m_number.Confirm(this);
    // Read again because Confirm works on the control after UpdateData has already copied its
    // text.
    GetDlgItemText(IDC_BLOCK_NUMBER, m_strNumber);
    // Without a resource table there is nothing to compare with, and the number is accepted.
    if (m_pResources
        && IsNumberOfAnother(m_pResources->GetFamily(CResourceTable::FAMILY_RTC), number, m_nOpeningNumber)) {
        RefuseNumber(this, m_number, NumberInUseText("R ", number));
        return;
    }
    EndDialog(IDOK);
}
