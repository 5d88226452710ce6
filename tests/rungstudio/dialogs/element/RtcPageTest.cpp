// The real-time clock page inside the element dialog: what a mode change
// carries over, the refusals of OK, the clock it shows, the fields each mode
// shows and the read-only state while the program runs.
#include "ElementDialogCaller.h"

#include "dialogs/CLadderMessageDlg.h"
#include "grid/RtcRecord.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CTime.h"
#include "protocol/CRelayProtocol.h"
#include "ui/controls/CEdit.h"

#include <array>
#include <functional>

namespace {

// Checks the clock page by seeding a record in the view's table, opening the dialog on that
// element and working its controls. Edits show in the page's block during the body, and OK carries
// them to the table if the page accepts them. The six values of a record change their meaning with
// the mode, so the same controls and bytes serve times in one mode and dates in another. Tests
// that expect a refusal must install the message recorder before they open the dialog.
class RtcPageTest : public ElementDialogTest {
protected:
    INT_PTR OpenClock(int number, const std::function<void(CCoilParamDlg&, CRtcPageDlg&)>& body)
    {
        // A body that leaves the dialog open, as after a refused OK, gets IDCANCEL back.
        return Edit({kKindClock, number, 7, kKindClock, 'R', number},
                    [&](CCoilParamDlg& dialog) { body(dialog, dialog.m_pageR); });
    }
    void SetRecord(int number, int mode, std::array<BYTE, 6> values)
    {
        BYTE* r = m_view->m_RtcTable.Record(number);
        // The mode goes into the high nibble, so mode 3 is stored as 0x30.
        r[1] = BYTE(mode << 4);
        // The values fill bytes 2 to 7. In modes 1 and 2 they are two weekdays, then hour and
        // minute for on and for off; in mode 3 the two years, then month and day for on and for
        // off. Times and dates hold two decimal digits to a byte, so 0x17 is 17.
        std::copy(values.begin(), values.end(), r + 2);
    }
    static void Choose(CWnd& page, int listId, int entry)
    {
        CComboBox& list = static_cast<CComboBox&>(*page.GetDlgItem(listId));
        list.SetCurSel(entry);
        // SetCurSel does not notify the parent, so the message a user's choice would cause is sent
        // by hand. Without it the page would not react.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
    }
    static void Type(CWnd& page, int editId, const char* text)
    {
        CEdit& edit = static_cast<CEdit&>(*page.GetDlgItem(editId));
        edit.SetFocus();
        // Selecting the old text makes the typed one replace it.
        edit.SetSel(0, -1);
        CHeadlessBackend::TypeText(&edit, text);
    }
    static std::array<BYTE, 6> Values(CRtcPageDlg& page, int number)
    {
        std::array<BYTE, 6> values{};
        // The block has one byte ahead of its 10-byte records. For number 2 the values start at 1
        // + 10 + 2 = 13 and end before 19.
        std::copy(&page.m_Block[1 + 10 * (number - 1) + 2], &page.m_Block[1 + 10 * (number - 1) + 8], values.begin());
        return values;
    }
    static CString Text(CWnd& page, int id) { return page.GetDlgItem(id)->GetWindowText(); }
    static BOOL Shown(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowVisible(); }
    // The messages the refusals showed.
    std::vector<CString> m_messages;
    void RecordMessages()
    {
        // The text is kept before the box is answered. Pressing OK in the handler ends the message
        // box, so the refused dialog can go on.
        m_backend.OnDialog(CLadderMessageDlg::IDD, [this](CDialog& shown) {
            m_messages.push_back(static_cast<CMessageDlg&>(shown).m_strText);
            CHeadlessBackend::ClickButton(&shown, IDOK);
        });
    }
    static CString LoadedText(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
};

TEST_F(RtcPageTest, ModeChangesCarryTheWeekdayAndResetTheDates)
{
    // Monday to Friday, 08:30 to 17:00.
    SetRecord(1, 1, {1, 5, 0x08, 0x30, 0x17, 0x00});
    OpenClock(1, [&](CCoilParamDlg&, CRtcPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_RTC_FIRST_DAY), "Monday");
        EXPECT_EQ(Text(page, IDC_RTC_LAST_DAY), "Friday");
        // Entries of this list equal the modes, as mode 0 is the first.
        Choose(page, IDC_PAGE_MODE, 4);
        // Mode 4 keeps its weekday in the second value, so Monday moves from the first place to
        // the second and Friday is lost. Back in mode 1 the pair reads Monday and 7, which is
        // Sunday.
        EXPECT_EQ(Values(page, 1)[0], 7);
        EXPECT_EQ(Values(page, 1)[1], 1);
        EXPECT_EQ(Text(page, IDC_RTC_FIRST_DAY), "Monday");
        // The picture is 962 plus the mode: 966 here, 965 for mode 3 and 963 for mode 1.
        EXPECT_EQ(page.DiagramBitmap(), 966u);
        Choose(page, IDC_PAGE_MODE, 1);
        EXPECT_EQ(Text(page, IDC_RTC_FIRST_DAY), "Monday");
        EXPECT_EQ(Text(page, IDC_RTC_LAST_DAY), "Sunday");
        Choose(page, IDC_PAGE_MODE, 3);
        // Years, months and days all start at 1, because a month or day of 0 would be no date.
        EXPECT_EQ(Values(page, 1), (std::array<BYTE, 6>{1, 1, 1, 1, 1, 1}));
        for (int id : {IDC_RTC_ON_YEAR, IDC_RTC_OFF_YEAR, IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR,
                       IDC_RTC_OFF_MINUTE})
            EXPECT_EQ(Text(page, id), "01") << id;
        EXPECT_EQ(page.DiagramBitmap(), 965u);
        Choose(page, IDC_PAGE_MODE, 1);
        // A year is no weekday, so leaving mode 3 carries nothing over: both days become Sunday
        // and the times 00:00.
        EXPECT_EQ(Values(page, 1), (std::array<BYTE, 6>{7, 7, 0, 0, 0, 0}));
        EXPECT_EQ(Text(page, IDC_RTC_FIRST_DAY), "Sunday");
        EXPECT_EQ(Text(page, IDC_RTC_ON_HOUR), "00");
        EXPECT_EQ(page.DiagramBitmap(), 963u);
    });
}

TEST_F(RtcPageTest, EachModeShowsItsOwnFields)
{
    struct Case { int mode; std::vector<int> shown; std::vector<int> hidden; UINT heading; const char* separator; };
    const Case cases[] = {
        {1, {IDC_RTC_FIRST_DAY, IDC_RTC_LAST_DAY, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE, IDC_RTC_OFF_CAPTION},
         {IDC_RTC_SECOND, IDC_RTC_ON_YEAR, IDC_RTC_OFF_YEAR}, IDS_RTC_HEADING_TIMES, ":"},
        {3, {IDC_RTC_ON_YEAR, IDC_RTC_OFF_YEAR, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE},
         {IDC_RTC_FIRST_DAY, IDC_RTC_LAST_DAY, IDC_RTC_SECOND}, IDS_RTC_HEADING_DATES, "."},
        {4, {IDC_RTC_FIRST_DAY, IDC_RTC_SECOND, IDC_RTC_SECOND_SEPARATOR},
         {IDC_RTC_LAST_DAY, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE, IDC_RTC_OFF_CAPTION, IDC_RTC_ON_YEAR},
         IDS_RTC_HEADING_MOMENT, ":"},
    };
    for (const Case& c : cases) {
        // The same values are used in the three modes, so differences on the page come from the
        // mode alone.
        SetRecord(2, c.mode, {1, 2, 0x10, 0x11, 0x12, 0x13});
        OpenClock(2, [&](CCoilParamDlg&, CRtcPageDlg& page) {
            for (int id : c.shown)
                EXPECT_TRUE(Shown(page, id)) << c.mode << " " << id;
            for (int id : c.hidden)
                EXPECT_FALSE(Shown(page, id)) << c.mode << " " << id;
            EXPECT_EQ(Text(page, IDC_RTC_HEADING), LoadedText(c.heading));
            EXPECT_EQ(Text(page, IDC_RTC_ON_SEPARATOR), c.separator);
            // The mode texts are looked up by adding the mode to the first id, so those strings
            // need consecutive ids.
            EXPECT_EQ(Text(page, IDC_PAGE_MODE_TEXT), LoadedText(IDS_RTC_MODE_FIRST + c.mode));
            EXPECT_EQ(Text(page, IDC_RTC_ON_HOUR), "10");
        });
    }
    // In mode 0 the entries are disabled, but the mode list has to stay usable or there would be
    // no way out of that mode.
    SetRecord(2, 0, {7, 7, 0, 0, 0, 0});
    OpenClock(2, [&](CCoilParamDlg&, CRtcPageDlg& page) {
        for (int id : {IDC_RTC_FIRST_DAY, IDC_RTC_LAST_DAY, IDC_RTC_ON_HOUR, IDC_RTC_OFF_MINUTE})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(page.GetDlgItem(IDC_PAGE_MODE)->IsWindowEnabled());
    });
    // A mode the page has no text for shows an empty text and the picture of mode 0.
    SetRecord(2, 6, {7, 7, 0, 0, 0, 0});
    OpenClock(2, [&](CCoilParamDlg&, CRtcPageDlg& page) {
        EXPECT_EQ(Text(page, IDC_PAGE_MODE_TEXT), "");
        EXPECT_EQ(page.DiagramBitmap(), 962u);
    });
}

TEST_F(RtcPageTest, TypedFieldsAndWeekdaysGoIntoTheRecord)
{
    SetRecord(1, 1, {7, 7, 0, 0, 0, 0});
    OpenClock(1, [&](CCoilParamDlg&, CRtcPageDlg& page) {
        Type(page, IDC_RTC_ON_HOUR, "08");
        // A single digit is stored with a zero before it, as 0x05.
        Type(page, IDC_RTC_ON_MINUTE, "5");
        Type(page, IDC_RTC_OFF_HOUR, "17");
        Type(page, IDC_RTC_OFF_MINUTE, "45");
        // The weekday list begins with Sunday, which is stored as 7; the other days used here have
        // the same entry and value.
        Choose(page, IDC_RTC_FIRST_DAY, 1);
        Choose(page, IDC_RTC_LAST_DAY, 5);
        EXPECT_EQ(Values(page, 1), (std::array<BYTE, 6>{1, 5, 0x08, 0x05, 0x17, 0x45}));
        Choose(page, IDC_PAGE_MODE, 4);
        Type(page, IDC_RTC_SECOND, "30");
        Choose(page, IDC_RTC_FIRST_DAY, 0);
        EXPECT_EQ(Values(page, 1)[1], 7);
        // The second uses the byte that holds the off minute in mode 1.
        EXPECT_EQ(Values(page, 1)[5], 0x30);
    });
}

TEST_F(RtcPageTest, OkRefusesTimesAndDatesBeyondTheClock)
{
    RecordMessages();
    // A message of 0 marks a row that OK must accept; otherwise the last member is the control
    // that gets the focus.
    struct Case { int mode; std::array<BYTE, 6> values; int field; const char* typed; UINT message; int focus; };
    // The hour and minute controls hold month and day in mode 3. 29 February is refused for year
    // 01 and accepted for year 00, which counts as a leap year, and a month of 00 is refused.
    const Case cases[] = {
        {1, {7, 7, 0, 0, 0, 0}, IDC_RTC_ON_HOUR, "24", IDS_RTC_TIME_REFUSED, IDC_RTC_ON_HOUR},
        {2, {7, 7, 0, 0, 0, 0}, IDC_RTC_OFF_MINUTE, "60", IDS_RTC_TIME_REFUSED, IDC_RTC_OFF_MINUTE},
        {4, {7, 1, 0, 0, 0, 0}, IDC_RTC_SECOND, "61", IDS_RTC_TIME_REFUSED, IDC_RTC_SECOND},
        {3, {0x01, 0x01, 1, 1, 1, 1}, IDC_RTC_ON_MINUTE, "29", 0, 0},
        {3, {0x01, 0x01, 2, 1, 3, 1}, IDC_RTC_ON_MINUTE, "29", IDS_RTC_DATE_REFUSED, IDC_RTC_ON_MINUTE},
        {3, {0x00, 0x01, 2, 1, 3, 1}, IDC_RTC_ON_MINUTE, "29", 0, 0},
        {3, {0x00, 0x01, 2, 1, 3, 1}, IDC_RTC_OFF_HOUR, "00", IDS_RTC_DATE_REFUSED, IDC_RTC_OFF_HOUR},
    };
    for (const Case& c : cases) {
        SetRecord(3, c.mode, c.values);
        // Cleared for each row, so the count below belongs to this row's OK.
        m_messages.clear();
        const INT_PTR result = OpenClock(3, [&](CCoilParamDlg& dialog, CRtcPageDlg& page) {
            Type(page, c.field, c.typed);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
            // Checked in the body, while the refused dialog is still open and the focus is on the
            // field to correct.
            if (c.focus) {
                EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(c.focus)) << c.mode << " " << c.typed;
            }
        });
        if (!c.message) {
            EXPECT_EQ(result, IDOK) << c.mode << " " << c.typed;
            EXPECT_TRUE(m_messages.empty());
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.mode << " " << c.typed;
        // This has to stop the test when the count is wrong, because the next check reads the
        // first message.
        ASSERT_EQ(m_messages.size(), 1u) << c.mode << " " << c.typed;
        EXPECT_EQ(m_messages[0], LoadedText(c.message));
    }
}

TEST_F(RtcPageTest, AFieldHiddenByTheModeDoesNotRefuseOk)
{
    RecordMessages();
    SetRecord(1, 1, {7, 7, 0, 0, 0, 0x59});
    EXPECT_EQ(OpenClock(1, [&](CCoilParamDlg& dialog, CRtcPageDlg& page) {
        // 99 is no minute and OK would refuse it in mode 1. Mode 4 hides the field and uses its
        // byte for the second, so the 30 typed there replaces it.
        Type(page, IDC_RTC_OFF_MINUTE, "99");
        Choose(page, IDC_PAGE_MODE, 4);
        Type(page, IDC_RTC_SECOND, "30");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    }), IDOK);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_view->m_RtcTable.Record(1)[7], 0x30);
}

TEST_F(RtcPageTest, ADayLeftAtZeroInTheDateModeBecomesTheFirst)
{
    SetRecord(1, 3, {0x24, 0x24, 1, 1, 1, 1});
    OpenClock(1, [&](CCoilParamDlg&, CRtcPageDlg& page) {
        Type(page, IDC_RTC_OFF_MINUTE, "00");
        // The zero is allowed while the field has the focus, and becomes 1 when the focus moves
        // on.
        EXPECT_EQ(Values(page, 1)[5], 0);
        page.GetDlgItem(IDC_RTC_ON_HOUR)->SetFocus();
        EXPECT_EQ(Values(page, 1)[5], 1);
        EXPECT_EQ(Text(page, IDC_RTC_OFF_MINUTE), "01");
    });
}

TEST_F(RtcPageTest, ChangesOfAnotherElementAreDroppedWithTheNumber)
{
    SetRecord(1, 1, {1, 5, 0x08, 0, 0x17, 0});
    OpenClock(1, [&](CCoilParamDlg&, CRtcPageDlg& page) {
        Type(page, IDC_RTC_ON_HOUR, "09");
        // Going to the second element and back reloads the first from the table, so the 09 is
        // gone. Choosing the number already shown does the same.
        ChooseNumber(page, 1);
        ChooseNumber(page, 0);
        EXPECT_EQ(Text(page, IDC_RTC_ON_HOUR), "08");
        Type(page, IDC_RTC_ON_HOUR, "09");
        ChooseNumber(page, 0);
        EXPECT_EQ(Text(page, IDC_RTC_ON_HOUR), "08");
        EXPECT_EQ(Values(page, 1)[2], 0x08);
    });
}

TEST_F(RtcPageTest, TheClockShownIsTheRelaysWhileLinkedElseTheComputers)
{
    // The relay's clock is held in plain numbers, and the page adds the leading zeros: 7 and 5
    // show as 07:05.
    g_nRtcHour = 7;
    g_nRtcMinute = 5;
    g_nRtcSecond = 9;
    g_nRtcYear = 26;
    g_nRtcMonth = 12;
    g_nRtcDay = 13;
    struct Case { int mode; const char* relay; const char* computer; };
    const Case cases[] = {{1, "07:05", "%H:%M"}, {4, "07:05:09", "%H:%M:%S"}, {3, "26.12.13", "%y.%m.%d"}};
    for (const Case& c : cases) {
        SetRecord(1, c.mode, {7, 7, 1, 1, 1, 1});
        m_view->m_bLinked = TRUE;
        OpenClock(1, [&](CCoilParamDlg&, CRtcPageDlg& page) { EXPECT_EQ(Text(page, IDC_RTC_NOW), c.relay); });
        m_view->m_bLinked = FALSE;
        // The computer's clock can tick while the dialog is open, so the text may match the time
        // taken before or the one taken after.
        const CTime before = CTime::GetCurrentTime();
        CString shown;
        OpenClock(1, [&](CCoilParamDlg&, CRtcPageDlg& page) { shown = Text(page, IDC_RTC_NOW); });
        const CTime after = CTime::GetCurrentTime();
        EXPECT_TRUE(shown == before.Format(c.computer) || shown == after.Format(c.computer)) << shown.c_str();
    }
}

TEST_F(RtcPageTest, WhileTheProgramRunsEveryEntryIsDisabled)
{
    m_view->m_bSimulating = TRUE;
    SetRecord(1, 3, {1, 1, 1, 1, 1, 1});
    OpenClock(1, [&](CCoilParamDlg&, CRtcPageDlg& page) {
        // The list includes weekday and second fields that mode 3 does not show, so a hidden field
        // must be disabled too.
        for (int id : {IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_RTC_FIRST_DAY, IDC_RTC_LAST_DAY, IDC_RTC_OFF_YEAR,
                       IDC_RTC_ON_YEAR, IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE,
                       IDC_RTC_SECOND})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(page.GetDlgItem(IDC_ELEMENT_SYMBOL)->IsWindowEnabled());
    });
}

} // namespace
