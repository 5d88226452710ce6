// The real-time clock page: showing an element by its mode, its handlers
// and the check of OK.
#include "dialogs/element/pages/CRtcPageDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/PagePicture.h"
#include "dialogs/element/LoadedText.h"

#include "grid/RtcRecord.h"
#include "operands/OperandCodes.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "core/CTime.h"
#include "dialogs/CLadderMessageDlg.h"
#include "ui/CPaintDC.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include <vector>

namespace {

// Bytes of m_Block per element, after one leading byte: index 2 starts at byte 1 + 10 * 2 = 21.
const int kRecordSize = 10;
const int kCompactCount = 15;
const int kFullCount = 31;
const int kModeCount = 5;
const int kWeekdayCount = 7;
const char kTitleLetter = 'R';

// The record byte each two-digit field shows: on and off year (mode 3),
// the on and off rows, the seconds of mode 4.
struct FieldByte {
    int id;
    int byte;
};
// Byte 7 appears twice, as the off minute and as the seconds of mode 4. A byte alone therefore
// does not name a field; the way back from byte to field has to go through the fields the mode
// shows.
const FieldByte kFieldBytes[] = {
    {IDC_RTC_ON_YEAR, 2}, {IDC_RTC_OFF_YEAR, 3}, {IDC_RTC_ON_HOUR, 4}, {IDC_RTC_ON_MINUTE, 5},
    {IDC_RTC_OFF_HOUR, 6}, {IDC_RTC_OFF_MINUTE, 7}, {IDC_RTC_SECOND, 7},
};

// Gives -1 for a control with no record byte. OnChangeField tests for that, but ShowFields and
// Validate use the result directly as an index, so the ids they pass must be in the table.
int ByteOfField(int id)
{
    for (const FieldByte& field : kFieldBytes)
        if (field.id == id)
            return field.byte;
    return -1;
}

// The fields each mode shows, by record byte.
std::vector<int> ShownFields(int mode)
{
    switch (mode) {
    case kRtcDateMode:
        return {IDC_RTC_ON_YEAR, IDC_RTC_OFF_YEAR, IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR,
                IDC_RTC_OFF_MINUTE};
    case kRtcMomentMode: return {IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_SECOND};
    default: return {IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE};
    }
}

// Two digits as typed into one packed decimal byte; a short text takes
// leading zeros.
BYTE FieldTextByte(CString text)
{
    // "5" is stored as 0x05, "47" as 0x47 and an empty text as 0x00. A character HexDigitValue
    // refuses counts as 0, and text after the second character is ignored.
    while (text.GetLength() < 2)
        text = '0' + text;
    const int high = HexDigitValue(text[0]);
    const int low = HexDigitValue(text[1]);
    return BYTE(((high < 0 ? 0 : high) << 4) | (low < 0 ? 0 : low));
}

// The way back from FieldTextByte for decimal digits: 0x47 becomes 47 and shows as "47", 0x05 as
// "05".
CString TwoDigits(BYTE bcd)
{
    CString text;
    text.Format("%.2d", BcdToBinary(bcd));
    return text;
}

// Weekday code 7 (Sunday) is the lists' first entry.
int WeekdayEntry(BYTE code)
{
    // 7 % 7 gives entry 0, while codes 1 to 6 are their own entries. WeekdayCode is the reverse
    // and has to change together with this.
    return code % kWeekdayCount;
}

BYTE WeekdayCode(int entry)
{
    return BYTE(entry == 0 ? kRtcSunday : entry);
}

// The modes that keep two weekdays, the first in byte 2 and the last in byte 3.
bool IsWindowMode(int mode)
{
    return mode == 1 || mode == 2;
}

} // namespace

// Both control ranges run from the off year's id to the on year's, so the ids of the other digit
// fields must lie between these two for their changes to be handled.
BEGIN_MESSAGE_MAP(CRtcPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_PAGE_MODE, OnSelchangeMode)
    ON_CBN_SELCHANGE(IDC_RTC_FIRST_DAY, OnSelchangeFirstDay)
    ON_CBN_SELCHANGE(IDC_RTC_LAST_DAY, OnSelchangeLastDay)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_RTC_OFF_YEAR, IDC_RTC_ON_YEAR, OnChangeField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_RTC_OFF_YEAR, IDC_RTC_ON_YEAR, OnKillFocusField)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CRtcPageDlg::CRtcPageDlg() : CElementPageDlg(IDD, kKindClock, 400)
{
}

// Of this page's own fields only the clock text is exchanged as a string. The digit edits are just
// bound here; their text is set by ShowFields and read straight from the controls.
void CRtcPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RTC_OFF_YEAR, m_edOffYear);
    DDX_Control(pDX, IDC_RTC_ON_HOUR, m_edOnHour);
    DDX_Control(pDX, IDC_RTC_ON_MINUTE, m_edOnMinute);
    DDX_Control(pDX, IDC_RTC_OFF_HOUR, m_edOffHour);
    DDX_Control(pDX, IDC_RTC_OFF_MINUTE, m_edOffMinute);
    DDX_Control(pDX, IDC_RTC_SECOND, m_edSecond);
    DDX_Control(pDX, IDC_RTC_ON_YEAR, m_edOnYear);
    DDX_Text(pDX, IDC_RTC_NOW, m_strNow);
}

BOOL CRtcPageDlg::OnInitDialog()
{
    const Showing showing(*this);
    CElementPageDlg::OnInitDialog();
    // The two year edits are left out here and get their mask in ShowDates, the one mode that
    // shows them.
    for (CMaskedEdit* edit : {&m_edOnHour, &m_edOnMinute, &m_edOffHour, &m_edOffMinute, &m_edSecond})
        edit->m_rule.SetMask("##");
    FillLists();
    return TRUE;
}

void CRtcPageDlg::FillLists()
{
    const int count = IsCompact() ? kCompactCount : kFullCount;
    FillElementNumbers(count);
    // A position in this list is the mode itself: ShowCommonRows selects by mode and
    // OnSelchangeMode takes the selection as the new mode.
    FillNumbers(dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE)), 0, kModeCount, "%d");
    for (int id : {IDC_RTC_FIRST_DAY, IDC_RTC_LAST_DAY}) {
        CComboBox& days = *dynamic_cast<CComboBox*>(GetDlgItem(id));
        days.ResetContent();
        // The weekday texts are consecutive string resources and must keep the order WeekdayEntry
        // counts on, Sunday first.
        for (int day = 0; day < kWeekdayCount; ++day)
            days.AddString(LoadedText(IDS_WEEKDAY_FIRST + day));
    }
}

// Null unless the whole record lies within the block: index 30 starts at byte 301 and needs a
// block of at least 311 bytes. The pointer leads into m_Block, so it is fetched anew after the
// block is replaced.
BYTE* CRtcPageDlg::Record()
{
    const size_t offset = size_t(1 + kRecordSize * m_nIndex);
    return m_nIndex >= 0 && offset + kRecordSize <= m_Block.size() ? &m_Block[offset] : nullptr;
}

void CRtcPageDlg::LoadElement(int index)
{
    // Set before Record is called, since Record works from m_nIndex. If there is no such record,
    // the index stays changed but the controls keep what they showed.
    m_nIndex = index;
    const BYTE* record = Record();
    if (!record)
        return;
    // Setting an edit's text raises EN_CHANGE, which would bring OnChangeField to write
    // half-loaded fields back to the record. That handler does nothing while the page is showing
    // data.
    const Showing showing(*this);
    // Kept in the member before anything is shown, because ShowCommonRows, ShowWeekWindow and
    // ClockText all choose by it.
    m_nRtcMode = RtcMode(record);
    // Goes before the mode's own method: it hides the year and second fields, which ShowDates and
    // ShowMoment then show again.
    ShowCommonRows(record);
    if (m_nRtcMode == kRtcMomentMode)
        ShowMoment(record);
    else if (m_nRtcMode == kRtcDateMode)
        ShowDates(record);
    else
        ShowWeekWindow(record);
    if (m_pView && !m_pView->m_bOemEdition)
        SetDlgItemText(IDC_PAGE_NOTE, LoadedText(IDS_RTC_NOTE));
    // Comes after the mode's method, which enables fields; in the other order a running program's
    // page could be edited again.
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_RTC_FIRST_DAY, IDC_RTC_LAST_DAY, IDC_RTC_OFF_YEAR,
                         IDC_RTC_ON_YEAR, IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE,
                         IDC_RTC_SECOND});
    m_strComment = m_pView ? m_pView->GetOperandComment(kKindClock, index) : CString();
    // Brings m_strNow, set by the mode's method, to its control.
    UpdateData(FALSE);
}

// What every mode starts from: the mode's texts, the on row's time fields
// shown, the mode-only fields hidden.
void CRtcPageDlg::ShowCommonRows(const BYTE*)
{
    for (int id : {IDC_RTC_OFF_YEAR, IDC_RTC_ON_YEAR, IDC_RTC_SECOND, IDC_RTC_SECOND_SEPARATOR})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    NumberList()->SetCurSel(m_nIndex);
    dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE))->SetCurSel(m_nRtcMode);
    // A mode past 4 gets an empty text here, and LoadElement shows its record as a week window.
    SetDlgItemText(IDC_PAGE_MODE_TEXT, m_nRtcMode < kModeCount ? LoadedText(IDS_RTC_MODE_FIRST + m_nRtcMode) : CString());
    const bool dates = m_nRtcMode == kRtcDateMode;
    SetDlgItemText(IDC_RTC_COLUMNS, LoadedText(dates ? IDS_RTC_COLUMNS_DATES : IDS_RTC_COLUMNS_TIMES));
    // Each heading has two consecutive strings, the one for times first and the one for dates
    // after it.
    SetDlgItemText(IDC_RTC_HOUR_HEADING, LoadedText(IDS_RTC_HOUR_HEADING + (dates ? 1 : 0)));
    SetDlgItemText(IDC_RTC_MINUTE_HEADING, LoadedText(IDS_RTC_MINUTE_HEADING + (dates ? 1 : 0)));
    for (int id : {IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_ON_SEPARATOR})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    // Undoes the disabling an element in mode 0 leaves behind; ShowWeekWindow disables the fields
    // again if this one is in mode 0 too.
    for (int id : {IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_FIRST_DAY, IDC_RTC_LAST_DAY, IDC_RTC_OFF_HOUR,
                   IDC_RTC_OFF_MINUTE})
        GetDlgItem(id)->EnableWindow(TRUE);
}

// One moment of the week: a weekday and a time to the second.
void CRtcPageDlg::ShowMoment(const BYTE* record)
{
    GetDlgItem(IDC_RTC_FIRST_DAY)->ShowWindow(SW_SHOW);
    // The moment's weekday is in byte 3, where a week window keeps its last day;
    // OnSelchangeFirstDay writes to the same byte.
    dynamic_cast<CComboBox*>(GetDlgItem(IDC_RTC_FIRST_DAY))->SetCurSel(WeekdayEntry(record[3]));
    for (int id : {IDC_RTC_LAST_DAY, IDC_RTC_ON_CAPTION, IDC_RTC_OFF_SEPARATOR, IDC_RTC_OFF_CAPTION,
                   IDC_RTC_WINDOW_FRAME, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_RTC_HEADING, LoadedText(IDS_RTC_HEADING_MOMENT));
    GetDlgItem(IDC_RTC_SECOND_SEPARATOR)->ShowWindow(SW_SHOW);
    // The seconds take the place of the off minute, which is hidden above: both are byte 7 of the
    // record.
    GetDlgItem(IDC_RTC_SECOND)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_RTC_SECOND)->EnableWindow(TRUE);
    SetDlgItemText(IDC_RTC_ON_SEPARATOR, ":");
    m_strNow = ClockText(false);
    ShowFields({IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_SECOND}, record);
}

// A date window: year, month and day of the on and off dates.
void CRtcPageDlg::ShowDates(const BYTE* record)
{
    SetDlgItemText(IDC_RTC_HEADING, LoadedText(IDS_RTC_HEADING_DATES));
    for (int id : {IDC_RTC_ON_CAPTION, IDC_RTC_OFF_CAPTION, IDC_RTC_OFF_SEPARATOR, IDC_RTC_WINDOW_FRAME})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    for (int id : {IDC_RTC_FIRST_DAY, IDC_RTC_LAST_DAY})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    m_edOffYear.m_rule.SetMask("##");
    m_edOnYear.m_rule.SetMask("##");
    // The hour and minute edits stand for month and day here. An on date of 24.03.15 is byte 2 =
    // 0x24, byte 4 = 0x03 and byte 5 = 0x15; the off date is in bytes 3, 6 and 7.
    for (int id : {IDC_RTC_OFF_YEAR, IDC_RTC_ON_YEAR, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE}) {
        GetDlgItem(id)->ShowWindow(SW_SHOW);
        GetDlgItem(id)->EnableWindow(TRUE);
    }
    SetDlgItemText(IDC_RTC_ON_SEPARATOR, ".");
    SetDlgItemText(IDC_RTC_OFF_SEPARATOR, ".");
    m_strNow = ClockText(true);
    ShowFields(ShownFields(kRtcDateMode), record);
}

// A window of weekdays and times (mode 0 shows it disabled).
void CRtcPageDlg::ShowWeekWindow(const BYTE* record)
{
    for (int id : {IDC_RTC_OFF_SEPARATOR, IDC_RTC_ON_CAPTION, IDC_RTC_OFF_CAPTION, IDC_RTC_FIRST_DAY,
                   IDC_RTC_LAST_DAY, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE, IDC_RTC_WINDOW_FRAME})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_RTC_ON_SEPARATOR, ":");
    SetDlgItemText(IDC_RTC_OFF_SEPARATOR, ":");
    dynamic_cast<CComboBox*>(GetDlgItem(IDC_RTC_FIRST_DAY))->SetCurSel(WeekdayEntry(record[2]));
    dynamic_cast<CComboBox*>(GetDlgItem(IDC_RTC_LAST_DAY))->SetCurSel(WeekdayEntry(record[3]));
    SetDlgItemText(IDC_RTC_HEADING, LoadedText(IDS_RTC_HEADING_TIMES));
    m_strNow = ClockText(false);
    // Modes 0, 1 and 2 have the same fields, so 1 stands for whichever of them is shown.
    ShowFields(ShownFields(1), record);
    // Must follow ShowCommonRows, which has just enabled these fields. The values stay readable
    // but cannot be changed.
    if (m_nRtcMode == 0)
        for (int id : {IDC_RTC_FIRST_DAY, IDC_RTC_LAST_DAY, IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR,
                       IDC_RTC_OFF_MINUTE})
            GetDlgItem(id)->EnableWindow(FALSE);
}

void CRtcPageDlg::ShowFields(const std::vector<int>& ids, const BYTE* record)
{
    for (int id : ids)
        SetDlgItemText(id, TwoDigits(record[ByteOfField(id)]));
}

// The clock the element follows: the relay's as last read while a relay is
// linked, else the computer's.
CString CRtcPageDlg::ClockText(bool date) const
{
    CString text;
    // With no view, or one that is not linked, the computer's clock is used. Seconds are given in
    // mode 4 only; a date has the form year.month.day with two-digit parts.
    const bool relay = m_pView && m_pView->m_bLinked;
    if (date && relay)
        text.Format("%.2d.%.2d.%.2d", g_nRtcYear, g_nRtcMonth, g_nRtcDay);
    else if (date)
        text = CTime::GetCurrentTime().Format("%y.%m.%d");
    else if (m_nRtcMode == kRtcMomentMode && relay)
        text.Format("%.2d:%.2d:%.2d", g_nRtcHour, g_nRtcMinute, g_nRtcSecond);
    else if (m_nRtcMode == kRtcMomentMode)
        text = CTime::GetCurrentTime().Format("%H:%M:%S");
    else if (relay)
        text.Format("%.2d:%.2d", g_nRtcHour, g_nRtcMinute);
    else
        text = CTime::GetCurrentTime().Format("%H:%M");
    return text;
}

void CRtcPageDlg::OnSelchangeNumber()
{
    // Changes to the element being left that are not yet in m_BlockSaved are dropped here, even if
    // the list turns out to have no selection.
    m_Block = m_BlockSaved;
    const int position = NumberList()->GetCurSel();
    if (position < 0)
        return;
    LoadElement(position);
    RepaintDiagram();
}

void CRtcPageDlg::OnSelchangeMode()
{
    const int mode = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PAGE_MODE))->GetCurSel();
    if (mode < 0)
        return;
    // The same bytes mean different things in each mode, so the record is switched first and then
    // the whole page is loaded from it again.
    SwitchRtcMode(Record(), mode);
    Reload(IDC_PAGE_MODE);
    RepaintDiagram();
}

// The first list is the moment's weekday in mode 4 (and in modes 0 and 3,
// where it shows none).
void CRtcPageDlg::OnSelchangeFirstDay()
{
    const int entry = dynamic_cast<CComboBox*>(GetDlgItem(IDC_RTC_FIRST_DAY))->GetCurSel();
    // In mode 1 the first entry, Sunday, stores code 7 in byte 2; in mode 4 the same choice goes
    // to byte 3.
    Record()[IsWindowMode(m_nRtcMode) ? 2 : 3] = WeekdayCode(entry);
    Reload(IDC_RTC_FIRST_DAY);
}

void CRtcPageDlg::OnSelchangeLastDay()
{
    const int entry = dynamic_cast<CComboBox*>(GetDlgItem(IDC_RTC_LAST_DAY))->GetCurSel();
    // Outside modes 1 and 2 the choice is not stored, as byte 3 may hold the moment's weekday. The
    // reload then shows the record as it is.
    if (IsWindowMode(m_nRtcMode))
        Record()[3] = WeekdayCode(entry);
    Reload(IDC_RTC_LAST_DAY);
}

// The on hour goes in only while the page's title names the element (its
// text begins with R).
void CRtcPageDlg::OnChangeField(UINT id)
{
    BYTE* record = Record();
    const int byte = ByteOfField(int(id));
    if (IsShowingData() || !record || byte < 0)
        return;
    if (id == IDC_RTC_ON_HOUR) {
        const CString title = GetDlgItem(IDC_RTC_TITLE) ? GetDlgItem(IDC_RTC_TITLE)->GetWindowText() : CString();
        if (title.IsEmpty() || title[0] != kTitleLetter)
            return;
    }
    // Stored at each keystroke: typing 4 and then 5 writes 0x04 first and 0x45 next. Whether the
    // values make sense is left to Validate.
    record[byte] = FieldTextByte(GetDlgItem(int(id))->GetWindowText());
}

// A date's day 00, left in mode 3, becomes day 01.
void CRtcPageDlg::OnKillFocusField(UINT id)
{
    // Takes the text in first, so the test for zero below sees what was last typed.
    OnChangeField(id);
    BYTE* record = Record();
    const bool day = id == IDC_RTC_ON_MINUTE || id == IDC_RTC_OFF_MINUTE;
    // In mode 3 the minute edits hold days. In the other modes they are real minutes, where 00 is
    // a proper value and stays.
    if (IsShowingData() || !record || !day || m_nRtcMode != kRtcDateMode || record[ByteOfField(int(id))] != 0)
        return;
    record[ByteOfField(int(id))] = 1;
    // The record already holds 1, so the change raised by the new text need not be handled again.
    const Showing showing(*this);
    SetDlgItemText(int(id), "01");
}

// The shown fields as typed, checked as the record they would make; the
// refused field gets the focus with its text selected.
BOOL CRtcPageDlg::Validate()
{
    const BYTE* record = Record();
    if (!record)
        return FALSE;
    // The check runs on a copy. Bytes without a shown field, such as the mode and the weekdays,
    // come from the record, and the shown fields are laid over them.
    BYTE shown[kRecordSize];
    std::copy(record, record + kRecordSize, shown);
    for (int id : ShownFields(m_nRtcMode))
        shown[ByteOfField(id)] = FieldTextByte(GetDlgItem(id)->GetWindowText());
    const RtcRefusal refusal = CheckRtcRecord(shown);
    if (refusal.kind == RtcRefusal::kNone)
        return FALSE;
    int refused = 0;
    // Searching only the mode's own fields settles byte 7: it leads to the seconds in mode 4 and
    // to the off minute or day in the others.
    for (int id : ShownFields(m_nRtcMode))
        if (ByteOfField(id) == refusal.nByte)
            refused = id;
    CEdit* field = dynamic_cast<CEdit*>(GetDlgItem(refused));
    const auto select = [field] {
        if (field) {
            field->SetFocus();
            field->SetSel(0, -1);
        }
    };
    // Selected before the message as well, so that the refused field is marked while the user
    // reads it.
    select();
    CLadderMessageDlg message(nullptr);
    message.m_strText = LoadedText(refusal.kind == RtcRefusal::kDate ? IDS_RTC_DATE_REFUSED : IDS_RTC_TIME_REFUSED);
    message.DoModal();
    // The message took the focus while it was shown.
    select();
    return TRUE;
}

// Shows the current element again from its record, so a handler only has to change the record. The
// focus then goes to the control the user was working with.
void CRtcPageDlg::Reload(int focusId)
{
    LoadElement(m_nIndex);
    if (CWnd* control = GetDlgItem(focusId))
        control->SetFocus();
}

// The pictures are consecutive resources in the order of the modes, so position 3 is
// IDB_RTC_UNUSED + 3. With no selection the unused picture is taken.
UINT CRtcPageDlg::DiagramBitmap() const
{
    const CComboBox* modes = dynamic_cast<const CComboBox*>(GetDlgItem(IDC_PAGE_MODE));
    const int position = modes ? modes->GetCurSel() : 0;
    return IDB_RTC_UNUSED + UINT(position < 0 ? 0 : position);
}

void CRtcPageDlg::OnPaint()
{
    CPaintDC dc(this);
    if (dc.GetSafeHdc())
        PaintPagePicture(*this, dc, DiagramBitmap());
}

// Only marks the picture's area; OnPaint draws it later. Callers load the element first, so that
// DiagramBitmap finds the new mode selected.
void CRtcPageDlg::RepaintDiagram()
{
    const CRect area = PagePictureRect(*this);
    InvalidateRect(&area);
}
