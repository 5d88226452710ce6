// Set RTC, Language and Options: the weekday arithmetic, the date corrections while
// typing, the daylight-saving modes, the clock read from and written to a
// linked relay, the display language, and the option word.
#include "blockstudio/support/NewProgramFixture.h"

#include "dialogs/link/CModuleLanguageDlg.h"
#include "dialogs/link/COptionMaskDlg.h"
#include "dialogs/link/CSetRTCDlg.h"
#include "document/CTamblePCDoc.h"

#include "link/CLinkPort.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"

#include "fbd_link_dialog_ids.h"

#include <ctime>

namespace {

using Payloads = std::vector<std::string>;

// Checks the clock, language and option dialogs of a view, both offline and against a test relay.
// The clock dialog takes its time from this function, so the date it opens on is fixed. LinkTo
// joins the port, the relay and the view directly, without the Link command, and prepares a reply
// for each request the dialogs send; Sent then gives the requests without their framing. The clock
// dialog stays open beside the test and is worked on directly, while the language and option
// dialogs are modal and need a handler registered before their command runs.
CTime TestNow()
{
    return CTime(2024, 12, 10, 13, 4, 5);   // a Tuesday
}

class RelayClockTest : public NewProgramFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewProgramFixture::SetUp());
        m_view->m_dlgSetRtc.m_pfnNow = TestNow;
    }
    void TearDown() override
    {
        // The window goes first and the messages it leaves are run while the view still exists.
        // The port is closed before the relay behind it stops.
        if (m_view->m_dlgSetRtc.m_hWnd)
            m_view->m_dlgSetRtc.DestroyWindow();
        m_backend.PumpMessages();
        g_LinkPort.Close();
        m_relay.Stop();
        NewProgramFixture::TearDown();
    }
    void LinkTo(float firmware)
    {
        const std::string pty = m_relay.StartPty();
        ASSERT_EQ(g_LinkPort.Open(pty.c_str()), CSerial::LINK_OK);
        g_LinkPort.SetupReadTimer(19200, CTestRelay::kAnsweredReplyWaitMs);
        g_LinkPort.SetLinkedView(&m_view->m_LinkedView);
        m_relay.SetReply("IR", "0300");
        // The test of the linked clock finds 22 from this reply in the hour field, 25 in the year
        // and 15 in the day, and expects the same digits to be written back.
        m_relay.SetReply("BRR", "1" "3" "22" "33" "44" "25" "06" "15");
        m_relay.SetReply("BWR", "R01");
        m_relay.SetReply("SRN", "N" "3" "00" "0" "00" "0" "00" "00" "0" "00" "0" "00" "04" "1" "09" "2" "05");
        m_relay.SetReply("SWN", "N");
        m_relay.SetReply("SR", "00" "1A0F");   // bytes 9-12: the relay's other settings
        m_relay.SetReply("SW", "");
        m_relay.SetReply("SWU", "U");
        // Set by hand what linking would have set: the view's linked flag and firmware version,
        // and the station number in use.
        m_view->m_bLinked = 1;
        m_view->m_fFirmwareVersion = firmware;
        g_nStationNumber = 3;
    }
    CSetRTCDlg& Open()
    {
        // The dialog is a member of the view and is not modal, so the reference stays good after
        // OK has hidden the window.
        m_view->OnSetRtc();
        return m_view->m_dlgSetRtc;
    }
    static int Field(CSetRTCDlg& dialog, int nID) { return int(dialog.GetDlgItemInt(nID)); }
    static int Combo(CSetRTCDlg& dialog, int nID)
    {
        return static_cast<CComboBox*>(dialog.GetDlgItem(nID))->GetCurSel();
    }
    Payloads Sent() const
    {
        Payloads payloads;
        // Drops the first five and the last three characters of a frame, so a frame of ten leaves
        // the two letters of a request such as IR. A frame must have at least eight characters for
        // the length to come out right.
        for (const std::string& frame : m_relay.Requests())
            payloads.push_back(frame.substr(5, frame.size() - 8));
        return payloads;
    }

    CTestRelay m_relay;
};

// In the order of the five numbers of a stored rule, so that one index serves the controls and the
// expected values.
const int kRules[] = {IDC_SETRTC_RULE1, IDC_SETRTC_RULE2, IDC_SETRTC_RULE3, IDC_SETRTC_RULE4, IDC_SETRTC_RULE5};

TEST(DayOfWeek, AgreesWithTheCalendarFrom2000To2099)
{
    // The year counts from 2000 and the weekday from Sunday as 0, like tm_wday: 1 January 2000 was
    // a Saturday, 10 December 2024 a Tuesday.
    EXPECT_EQ(CTamblePCView::DayOfWeek(0, 1, 1), 6);
    EXPECT_EQ(CTamblePCView::DayOfWeek(24, 12, 10), 2);
    for (int year = 0; year < 100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                std::tm date {};
                date.tm_year = 100 + year;
                date.tm_mon = month - 1;
                date.tm_mday = day;
                date.tm_hour = 12;
                // timegm turns a day that does not exist into a real one, 31 April into 1 May. The
                // day that comes back then differs from the one put in, and the date is skipped.
                const time_t at = timegm(&date);
                std::tm back {};
                gmtime_r(&at, &back);
                if (back.tm_mday != day)
                    continue;   // no such day
                ASSERT_EQ(CTamblePCView::DayOfWeek(year, month, day), back.tm_wday)
                    << year << "-" << month << "-" << day;
            }
        }
    }
}

TEST_F(RelayClockTest, DatesAreCorrectedWhileTheyAreTyped)
{
    CSetRTCDlg& dialog = Open();
    struct Step {
        int nID;
        const char* typed;
        int field;       // the field looked at afterwards
        // The steps build on each other, starting from 10 December 2024. There are two
        // corrections: a value typed out of range goes back to the lowest one, so day 31 in April
        // becomes 1, while a day that no longer fits after a change of month or year moves to the
        // last of the month, 31 to 30 and 29 to 28.
        int expected;
    } const steps[] = {
        { IDC_SETRTC_MONTH, "4", IDC_SETRTC_MONTH, 4 },
        { IDC_SETRTC_DAY, "31", IDC_SETRTC_DAY, 1 },       // April has no 31st
        { IDC_SETRTC_MONTH, "1", IDC_SETRTC_MONTH, 1 },
        { IDC_SETRTC_DAY, "31", IDC_SETRTC_DAY, 31 },
        { IDC_SETRTC_MONTH, "4", IDC_SETRTC_DAY, 30 },     // the day follows the month
        { IDC_SETRTC_MONTH, "13", IDC_SETRTC_MONTH, 1 },
        { IDC_SETRTC_YEAR, "0", IDC_SETRTC_YEAR, 0 },
        { IDC_SETRTC_MONTH, "2", IDC_SETRTC_MONTH, 2 },
        { IDC_SETRTC_DAY, "29", IDC_SETRTC_DAY, 29 },      // 2000 was a leap year
        { IDC_SETRTC_YEAR, "1", IDC_SETRTC_DAY, 28 },
        { IDC_SETRTC_DAY, "29", IDC_SETRTC_DAY, 1 },
        { IDC_SETRTC_HOUR, "24", IDC_SETRTC_HOUR, 0 },
        { IDC_SETRTC_MINUTE, "60", IDC_SETRTC_MINUTE, 0 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        // Setting the text of an edit control notifies the dialog just as typing does, and this
        // starts the correction.
        dialog.SetDlgItemText(step.nID, step.typed);
        EXPECT_EQ(Field(dialog, step.field), step.expected);
    }
    // 1 February 2001 was a Thursday.
    EXPECT_EQ(Combo(dialog, IDC_SETRTC_WEEKDAY), 4);
}

TEST_F(RelayClockTest, TheModesFillTheRuleAndTheUserRuleIsStoredByItsIndexes)
{
    CSetRTCDlg& dialog = Open();
    CComboBox* mode = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_SETRTC_DST_MODE));
    mode->SetCurSel(2);
    dialog.OnSelchangeDstMode();
    // Mode 2 shows a rule of its own that cannot be changed. Mode 3 below unlocks the five boxes
    // and starts them at index 0.
    const int fixed[] = {2, 2, 1, 10, 1};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(Combo(dialog, kRules[n]), fixed[n]);
        EXPECT_FALSE(dialog.GetDlgItem(kRules[n])->IsWindowEnabled());
    }
    mode->SetCurSel(3);
    dialog.OnSelchangeDstMode();
    const int chosen[] = {3, 1, 6, 9, 4};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(Combo(dialog, kRules[n]), 0);
        EXPECT_TRUE(dialog.GetDlgItem(kRules[n])->IsWindowEnabled());
        static_cast<CComboBox*>(dialog.GetDlgItem(kRules[n]))->SetCurSel(chosen[n]);
    }

    CHeadlessBackend::ClickButton(&dialog, IDOK);

    EXPECT_EQ(m_view->m_SysSettings.m_nSummerTimeMode, 3);
    // The rule of mode 3 is the third record. The first, third and fourth numbers are stored as
    // the index plus one and the other two as the index itself, so 3, 1, 6, 9, 4 becomes 4, 1, 7,
    // 10, 4.
    const int* record = m_view->m_SysSettings.m_nSummerTimeRule[2];
    EXPECT_EQ(std::vector<int>(record, record + 5), (std::vector<int> {4, 1, 7, 10, 4}));
}

TEST_F(RelayClockTest, OfflineTheDialogShowsThePcClockAndSendsNothing)
{
    CSetRTCDlg& dialog = Open();
    EXPECT_EQ(Field(dialog, IDC_SETRTC_YEAR), 24);
    EXPECT_EQ(Field(dialog, IDC_SETRTC_MONTH), 12);
    EXPECT_EQ(Field(dialog, IDC_SETRTC_DAY), 10);
    EXPECT_EQ(Field(dialog, IDC_SETRTC_HOUR), 13);
    EXPECT_EQ(Combo(dialog, IDC_SETRTC_WEEKDAY), 2);
    EXPECT_FALSE(dialog.GetDlgItem(IDC_SETRTC_DAY)->IsWindowEnabled());

    CHeadlessBackend::ClickButton(&dialog, IDOK);

    // Without a relay, OK still stores the clock in the globals.
    EXPECT_EQ(g_nRtcYear, 24);
    EXPECT_EQ(g_nRtcWeekday, 2);
    EXPECT_TRUE(m_relay.Requests().empty());
}

TEST_F(RelayClockTest, LinkedTheDialogOpensOnTheRelaysClockAndWritesItBack)
{
    struct Case {
        float firmware;
        BOOL monitoring;
        Payloads letters;      // of the frames OK sends
        // The daylight-saving mode can be chosen, and SWN is sent, with firmware 3.0 while not
        // monitoring. Monitoring takes away both, but the clock itself is still written.
        BOOL modeEnabled;
    } const cases[] = {
        { 2.5f, FALSE, { "IR", "BWR" }, FALSE },
        { 3.0f, FALSE, { "IR", "BWR", "SWN" }, TRUE },
        { 3.0f, TRUE, { "IR", "BWR" }, FALSE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firmware << c.monitoring);
        // The relay is started once, in the first case; later cases change the firmware version
        // and the monitoring flag on the same link.
        if (!g_LinkPort.IsOpen())
            LinkTo(c.firmware);
        m_view->m_fFirmwareVersion = c.firmware;
        m_view->m_bMonitoring = c.monitoring;
        // Neither of the expected values, so the 3 or 0 found after opening must have been set by
        // the opening.
        m_view->m_SysSettings.m_nSummerTimeMode = 1;
        CSetRTCDlg& dialog = Open();

        EXPECT_EQ(Field(dialog, IDC_SETRTC_HOUR), 22);
        EXPECT_EQ(Field(dialog, IDC_SETRTC_YEAR), 25);
        EXPECT_EQ(Field(dialog, IDC_SETRTC_DAY), 15);
        EXPECT_EQ(dialog.GetDlgItem(IDC_SETRTC_DST_MODE)->IsWindowEnabled(), c.modeEnabled);
        EXPECT_EQ(m_view->m_SysSettings.m_nSummerTimeMode, c.firmware > 2.5f ? 3 : 0);
        // Opening the dialog has already sent requests of its own. Those after this count belong
        // to OK.
        const size_t before = m_relay.Requests().size();

        CHeadlessBackend::ClickButton(&dialog, IDOK);

        const Payloads all = Sent();
        const Payloads sent(all.begin() + long(before), all.end());
        ASSERT_EQ(sent.size(), c.letters.size());
        for (size_t n = 0; n < sent.size(); ++n)
            EXPECT_EQ(sent[n].substr(0, c.letters[n].size()), c.letters[n]);
        EXPECT_EQ(sent[1], "BWR010" "3" "22" "33" "44" "25" "06" "15");
        EXPECT_FALSE(dialog.IsWindowVisible());
        // OK only hides the window, so it is destroyed here and the next case opens a new one.
        dialog.DestroyWindow();
    }
    m_view->m_bMonitoring = FALSE;
    // The port is global and outlives the view, so it must not keep the address of the view's
    // member.
    g_LinkPort.SetLinkedView(nullptr);
}

TEST_F(RelayClockTest, TheOptionWordHasABitSetForEachClearBox)
{
    struct Case {
        bool tickAll;
        // Thirteen boxes stand for bits 1 to 13. With none ticked these bits are all set, which is
        // 0x3FFE; with all ticked the word is 0.
        int word;
    } const cases[] = { { true, 0 }, { false, 0x3FFE } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Starts from the opposite bits. Since 0x7FFF has to become 0, bits 0 and 14 are not
        // carried over from the old word either.
        m_view->m_nDeviceData[15] = c.tickAll ? 0x7FFF : 0;
        m_view->m_bMonitoring = !c.tickAll;   // also while monitoring
        m_backend.OnDialog(COptionMaskDlg::IDD, [&](CDialog& dialog) {
            for (int box = IDC_OPTION_BIT1; box < IDC_OPTION_BIT1 + 13; ++box)
                dialog.CheckDlgButton(box, c.tickAll ? BST_CHECKED : BST_UNCHECKED);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        m_view->OnOptionMask();
        EXPECT_EQ(m_view->m_nDeviceData[15], c.word);
    }
    m_view->m_bMonitoring = FALSE;
}

TEST_F(RelayClockTest, TheLanguageOpensOnTheViewsCodeAndStoresTheChosenOne)
{
    struct Case {
        int language;
        int charSet;
        int button;     // checked when the dialog opens, -1 none
        int stored;
    } const cases[] = { { 12, 2, 8, 11 }, { 0, 0, -1, 0 }, { 3, 1, 2, 3 } };
    // Language 3 is the button with index 2, as the buttons count from 0. Code 12 with character
    // set 2 opens on the last button, and OK then stores 11. Code 0 checks no button and stays 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        m_view->m_nPanelLanguage = c.language;
        m_view->m_nPanelLanguageExtra = c.charSet;
        // Stays -1 if no button is checked, as the case with code 0 expects.
        int checked = -1;
        m_backend.OnDialog(CModuleLanguageDlg::IDD, [&](CDialog& dialog) {
            for (int button = 0; button < 9; ++button) {
                if (dialog.IsDlgButtonChecked(IDC_LANGUAGE_FIRST + button) == BST_CHECKED)
                    checked = button;
            }
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        m_view->GetDocument()->SetModifiedFlag(FALSE);

        m_view->OnModuleLanguage();

        EXPECT_EQ(checked, c.button);
        EXPECT_EQ(m_view->m_nPanelLanguage, c.stored);
        EXPECT_TRUE(m_view->GetDocument()->IsModified());
    }
    EXPECT_TRUE(m_relay.Requests().empty());
}

TEST_F(RelayClockTest, ALinkedRelayIsSentTheLanguageWithItsOtherSettingsUnchanged)
{
    struct Case {
        float firmware;
        int button;
        Payloads sent;
    } const cases[] = {
        { 3.0f, 8, { "SR", "SW011A0F" } },   // no further languages below 3.1
        { 3.0f, 2, { "SR", "SW311A0F" } },
        { 3.1f, 7, { "SR", "SW011A0F", "SWU000100000000" } },   // language 8 below 3.2
        { 3.2f, 7, { "SR", "SW811A0F", "SWU080100000000" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firmware << " " << c.button);
        if (!g_LinkPort.IsOpen())
            LinkTo(c.firmware);
        m_view->m_fFirmwareVersion = c.firmware;
        m_view->m_nPanelLanguageExtra = 1;
        m_backend.OnDialog(CModuleLanguageDlg::IDD, [&](CDialog& dialog) {
            dialog.CheckRadioButton(IDC_LANGUAGE_FIRST, IDC_LANGUAGE_FIRST + 8, IDC_LANGUAGE_FIRST + c.button);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        const size_t before = m_relay.Requests().size();

        m_view->OnModuleLanguage();

        const Payloads all = Sent();
        EXPECT_EQ(Payloads(all.begin() + long(before), all.end()), c.sent);
    }
    // A failed exchange keeps the dialog open.
    m_relay.InjectFault("SR", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, '4');
    BOOL stayedOpen = FALSE;
    m_backend.OnDialog(CModuleLanguageDlg::IDD, [&](CDialog& dialog) {
        CHeadlessBackend::ClickButton(&dialog, IDOK);
        // ContinueModal turns false once a dialog has been ended, so true after the click means
        // that OK did not close it.
        stayedOpen = dialog.ContinueModal();
    });
    m_view->OnModuleLanguage();
    EXPECT_TRUE(stayedOpen);
    g_LinkPort.SetLinkedView(nullptr);
}

}  // namespace
