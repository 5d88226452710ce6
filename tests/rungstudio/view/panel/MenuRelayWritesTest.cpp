// OK on the setting pages with a relay linked: the test relay on a
// pseudo-terminal records the requests and keeps what they set; a test
// injects a refusal where the commit must hold back.
#include "rungstudio/view/transfer/TransferFixture.h"

#include "view/panel/CLadderRelayPanel.h"

#include "dialogs/link/CLadderSetIDDlg.h"
#include "document/CLadderStatusPanes.h"
#include "grid/LadderRelaySettings.h"
#include "link/CLinkSettings.h"

#include "rungstudio_link_ids.h"

#include <arpa/inet.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// These tests press OK on the panel's setting pages and compare what the test relay received and
// kept with the expected frames. SetUp seeds the relay's settings, OkOnPage places the page state
// and the cursor in the view, notes the request count in m_first and runs the key handler.
// Commands(m_first) then shows the requests of that one commit, and Kept reads back what the relay
// stored. The relay's memory, the view's edit digits and g_LinkPort carry over from one commit to
// the next within a test, so the order of the calls counts.
class MenuRelayWrites : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        m_panel = std::make_unique<CLadderRelayPanel>(*m_view);
        // The tests that compare other firmware call RelayIs again before the commit.
        RelayIs(false, true, "31", "310");
        // The settings the relay answers "SR", "SRM" and "SRU" with.
        m_memory = m_relay.Memory();
        // The six digits all differ, so a write that changes the wrong position shows in the
        // comparison: mode 3 must turn SW105678 into SW105378 and leave the other five digits
        // alone.
        m_memory.m_Settings["SW"] = "SW105678";
        m_memory.m_Settings["SWM"] = "SWM1234105";
        m_memory.m_Settings["SWU"] = "SWU1A2B30000000";
        m_memory.m_Settings["XW"] = "XW31";
        // The settings were changed in m_memory, so they have to be handed back to the relay
        // before a test presses OK.
        m_relay.UseMemory(m_memory);
    }
    void TearDown() override
    {
        // The panel was built on *m_view, so it goes before the base fixture tears down. Where a
        // test has already moved the panel into the view, this pointer is null and the reset does
        // nothing.
        m_panel.reset();
        TransferFixture::TearDown();
    }
    // OK on the page in digit editing, the cursor on the cell.
    void OkOnPage(int page, int cursor, int edit = 10)
    {
        // The page state has to be complete before PanelKeyOk, which takes the page, the edit
        // state and the cursor from the view and has no arguments.
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = page;
        m_view->m_nPanelEdit = edit;
        m_view->m_bRunMenu = 0;
        m_view->m_nLcdCursor = cursor;
        // The view keeps the glyph under the cursor apart from the cell, because the blinking
        // cursor replaces the cell. Moving the cursor without this line would leave the glyph of
        // the old cell to be put back into the new one.
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[cursor];
        // Taken right before the key, so requests of earlier commits or of the set-up stay out of
        // the comparison.
        m_first = m_relay.Requests().size();
        m_panel->PanelKeyOk();
    }
    void OkOnSystemPage(int subPage, int cursor)
    {
        // The sub-page has to be set first, since OkOnPage already runs the commit on page 9.
        m_view->m_nSystemSubPage = subPage;
        OkOnPage(9, cursor);
    }
    std::string Kept(const std::string& letters) const
    {
        // The search runs on a local copy, so the iterator stays valid until the text is returned.
        // A setting the relay does not hold gives an empty string, which fails a comparison with
        // the expected text.
        const CTestRelayMemory memory = m_relay.Memory();
        const auto found = memory.m_Settings.find(letters);
        return found != memory.m_Settings.end() ? found->second : "";
    }

    std::unique_ptr<CLadderRelayPanel> m_panel;
    // Index in the relay's request list of the first request after the latest OkOnPage. The
    // parameter test sets it by hand, as it sends without a page.
    size_t m_first = 0;
};

TEST_F(MenuRelayWrites, StationIsWrittenAndLaterFramesCarryIt)
{
    // The two cells are the tens and the ones of the station: 1 and 2 give 12, sent as IW12.
    m_view->m_anEditDigit[13] = 1, m_view->m_anEditDigit[14] = 2;
    OkOnSystemPage(1, 13);
    // The four reads come before the write, and the write comes last.
    EXPECT_EQ(Commands(m_first), (Strings{"IR", "SR", "XR", "SRM", "IW"}));
    EXPECT_EQ(LastOf("IW", m_first), "IW12");
    // The new number has to arrive in three places: the document, the global used by the link, and
    // the relay itself.
    EXPECT_EQ(m_doc->m_nStationNo, 12);
    EXPECT_EQ(g_nStationNumber, 12);
    EXPECT_EQ(m_relay.Memory().m_Ladder.m_nStation, 12);
    // The relay answers at its new number from now on.
    m_relay.SetStation(12);
    // A second, unrelated commit shows that the station is used in later frames and not just in
    // the IW request.
    m_view->m_anEditDigit[30] = 2;
    OkOnSystemPage(1, 30);
    const Strings requests = m_relay.Requests();
    // Without new requests, back() would be a frame of the first commit and the next check would
    // look at the wrong one.
    ASSERT_GT(requests.size(), m_first + 1);
    // The station stands in the two characters at offset 2 of the frame.
    EXPECT_EQ(requests.back().substr(2, 2), "12") << "the station every frame carries";
}

TEST_F(MenuRelayWrites, SystemWritesCarryTheRelaysOtherSettings)
{
    struct Case {
        const char* what;
        int subPage, cursor;
        // Pairs of an edit cell and the digit put into it. More cells than the one under the
        // cursor may be filled, to show which of them the commit takes.
        std::vector<std::pair<int, int>> digits;
        const char* firmware;
        const char* version;
        Strings commands;
        const char* letters;
        // The whole setting as the relay holds it after the commit, including the digits the page
        // did not touch.
        const char* written;
    };
    // The rows build on each other: SW runs 105678, 105378, 105308, 101308 and at setting 12
    // 101301, so moving a row changes the expected text of later ones. The second XW digit is cell
    // 30 plus, from 1.7 on, twice cell 62: with both at 1 that gives XW21 at 1.6 and XW23 at 1.7.
    // In the parity row 0 + 2 gives XW22, and the 5 in cell 14 is not sent, because the cursor is
    // on cell 30.
    const Case cases[] = {
        // Each write carries what the relay kept from the one before.
        {"mode", 1, 30, {{30, 3}}, "31", "310", {"IR", "SR", "XR", "SRM", "SW"}, "SW", "SW105378"},
        {"setting 11", 1, 46, {{46, 0}}, "31", "310", {"IR", "SR", "XR", "SRM", "SW"}, "SW", "SW105308"},
        {"marker clear", 1, 62, {{62, 1}}, "31", "310", {"IR", "SR", "XR", "SRM", "SW"}, "SW", "SW101308"},
        {"expansion at 1.6", 2, 14, {{14, 2}, {30, 1}, {62, 1}}, "16", "160", {"IR", "SR", "XR", "SRM", "XW"}, "XW",
         "XW21"},
        {"expansion at 1.7", 2, 14, {{14, 2}, {30, 1}, {62, 1}}, "17", "170", {"IR", "SR", "XR", "SRM", "XW"}, "XW",
         "XW23"},
        // The expansion digit the relay kept from the write before.
        {"parity", 2, 30, {{14, 5}, {30, 0}, {62, 1}}, "31", "310", {"IR", "SR", "XR", "SRM", "XW"}, "XW", "XW22"},
        {"setting 12", 2, 46, {{46, 1}}, "31", "310", {"IR", "SR", "XR", "SRM", "SW"}, "SW", "SW101301"},
        {"SWM digits", 3, 13, {{13, 7}, {14, 6}}, "31", "310", {"IR", "SR", "XR", "SRM", "SWM"}, "SWM",
         "SWM7634105"},
        {"signed values", 3, 30, {{30, 0}}, "31", "310", {"IR", "SR", "XR", "SRM", "SWM"}, "SWM", "SWM7634100"},
        {"U value at 3.7", 3, 46, {{46, 7}}, "37", "370", {"IR", "SR", "XR", "SRM"}, "SWU", "SWU1A2B30000000"},
        {"U value at 3.8", 3, 46, {{46, 7}}, "38", "380", {"IR", "SR", "XR", "SRM", "SRU", "SWU"}, "SWU",
         "SWU1A2B30070000"},
    };
    for (const Case& c : cases) {
        // The firmware decides the commands: at 3.7 the U value causes no SRU and no SWU, and the
        // relay keeps SWU1A2B30000000, while at 3.8 both go out and the 7 lands in the stored
        // text.
        RelayIs(false, true, c.firmware, c.version);
        for (const auto& [cell, value] : c.digits)
            m_view->m_anEditDigit[cell] = value;
        OkOnSystemPage(c.subPage, c.cursor);
        EXPECT_EQ(Commands(m_first), c.commands) << c.what;
        EXPECT_EQ(Kept(c.letters), c.written) << c.what;
        // OkOnPage starts in edit state 10, so 0 means that the commit has left digit editing.
        // This holds for the 3.7 row too, where no write is sent.
        EXPECT_EQ(m_view->m_nPanelEdit, 0) << c.what;
    }
}

TEST_F(MenuRelayWrites, RefusedReadSendsNoWriteAndTheProgramKeepsTheEdit)
{
    // SR brings the digits the page does not change. When it is refused, a write would have to
    // make them up, so SW must stay away.
    m_relay.InjectFault("SR", CTestRelay::Fault::ErrorReply, 3);
    m_view->m_anEditDigit[30] = 2;
    OkOnSystemPage(1, 30);
    const Strings commands = Commands(m_first);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "SW"), 0);
    EXPECT_EQ(Kept("SW"), "SW105678");
    // The refusal holds back the frame but not the edit: the program has mode digit 2 while the
    // relay still has 6.
    EXPECT_EQ(CLadderRelaySettings(*m_view).SwSetting3(), 2);
}

TEST_F(MenuRelayWrites, ClockIsWrittenWithTheDayInItsMonth)
{
    struct Case {
        const char* firmware;
        const char* version;
        bool monitoring;
        Strings commands;
    };
    // SWN follows the clock at 3.1 but not at 2.5, and it is left out while monitoring even at
    // 3.1.
    const Case cases[] = {
        {"25", "250", false, {"IR", "BW"}},
        {"31", "310", false, {"IR", "BW", "SWN"}},
        {"31", "310", true, {"IR", "BW"}},
    };
    for (const Case& c : cases) {
        RelayIs(false, true, c.firmware, c.version);
        m_view->m_bMonitoring = c.monitoring;
        // The clock page is built before the edit values are put in, so the values below are what
        // OK finds.
        m_panel->ShowClockScreen();
        m_view->m_anEditDigit[20] = 2, m_view->m_anEditDigit[21] = 4;
        // 30 February does not exist. The digits 2 and 4 give the year 24, a leap year, so the day
        // has to come down to 29 and not 28.
        m_view->m_nEditMonth = 2, m_view->m_nEditDay = 30, m_view->m_nEditWeekday = 4;
        m_view->m_nEditHour = 13, m_view->m_nEditMinute = 45;
        OkOnPage(10, 27);
        // Set back before the next row, whose page build and commit would otherwise start while
        // monitoring.
        m_view->m_bMonitoring = FALSE;
        EXPECT_EQ(Commands(m_first), c.commands) << c.firmware << " monitoring " << c.monitoring;
        EXPECT_EQ(m_view->m_nEditDay, 29);
        // The clock globals take the corrected day, with the year in two digits.
        EXPECT_EQ((std::vector<int>{g_nRtcYear, g_nRtcMonth, g_nRtcDay}), (std::vector<int>{24, 2, 29}));
        EXPECT_EQ(m_view->m_nLcdCursor, 64);
        EXPECT_EQ(m_view->m_nPanelEdit, 0);
    }
}

TEST_F(MenuRelayWrites, SummerTimeRuleIsStoredAndSentWithTheClock)
{
    m_panel->ShowStartScreen();
    m_view->m_nDstModeEdit = 3;
    int* d = m_view->m_anEditDigit;
    // Each pair of cells is one two-digit number: 41 and 42 give 3, 46 and 47 give 1, 30 and 31
    // give 2, 57 and 58 give 11, 62 and 63 give 4. The cells are not in the order of the stored
    // rule.
    d[41] = 0, d[42] = 3, d[46] = 0, d[47] = 1, d[30] = 0, d[31] = 2, d[57] = 1, d[58] = 1, d[62] = 0, d[63] = 4;
    OkOnPage(10, 16);
    EXPECT_EQ(Commands(m_first), (Strings{"IR", "BW", "SWN"}));
    // Mode 3 is stored in row 2, so the rule row is the mode less one.
    EXPECT_EQ(std::vector<int>(m_view->m_DstRules[2], m_view->m_DstRules[2] + 5), (std::vector<int>{3, 1, 2, 11, 4}));
    EXPECT_EQ(m_view->m_nDstMode, 3);
}

TEST_F(MenuRelayWrites, ClearSendsOneClearOnTheConfirmingChoiceOnly)
{
    // Cell 48 is the choice that declines and cell 32 the one that confirms. Both run outside
    // digit editing, with edit state 0.
    OkOnPage(6, 48, 0);
    EXPECT_TRUE(Commands(m_first).empty());
    OkOnPage(6, 32, 0);
    EXPECT_EQ(Commands(m_first), (Strings{"CL"}));
}

TEST_F(MenuRelayWrites, ProgramOnlyPagesSendNothing)
{
    // Counted once over all four commits, since OkOnPage moves m_first on with each call.
    const size_t before = m_relay.Requests().size();
    OkOnPage(11, 11);
    OkOnPage(12, 39);
    OkOnPage(13, 16, 0);
    OkOnPage(14, 32, 0);
    EXPECT_EQ(m_relay.Requests().size(), before);
}

TEST_F(MenuRelayWrites, ParameterWritesAreAcceptedInTheirLengths)
{
    struct Case {
        const char* what;
        char kind;
        int number;
        // The record's content from its second byte on. For counters and clocks the upper half of
        // the first byte is the mode: 0x30 is mode 3, 0x80 is mode 8.
        std::vector<BYTE> bytes;
        // Length of the whole frame, not of the stored text: PWT0101234 has 10 characters and its
        // frame 18.
        size_t length;
        // The element number in the key is hexadecimal, so element 18 is kept as PWT12.
        const char* key;
    };
    const Case cases[] = {
        {"T01 preset 12 34", 'T', 1, {0x12, 0x12, 0x34}, 18, "PWT01"},
        {"C mode 3", 'C', 2, {0x30, 0x00, 0x12, 0, 0, 0, 0, 0x34}, 19, "PWC02"},
        {"C mode 8", 'C', 3, {0x80, 0, 1, 0, 2, 0, 3, 0, 4}, 30, "PWC03"},
        {"G", 'G', 4, {0x10, 0x01, 0x00, 0x01, 0x02, 0xF3, 0xF3}, 23, "PWG04"},
        {"R mode 1", 'R', 5, {0x10, 1, 5, 0x08, 0x00, 0x17, 0x00}, 23, "PWR05"},
        {"R mode 3", 'R', 6, {0x30, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, 25, "PWR06"},
        {"R mode 4", 'R', 7, {0x40, 0, 3, 0x08, 0x00, 0, 0x30}, 23, "PWR07"},
        {"T12, element 18", 'T', 18, {0x12, 0x00, 0x05}, 18, "PWT12"},
    };
    auto record = [this](char kind, int number) {
        switch (kind) {
        case 'T': return m_view->m_TimerTable.Record(number);
        case 'C': return m_view->m_CounterTable.Record(number);
        case 'G': return m_view->m_CompareTable.Record(number);
        default: return m_view->m_RtcTable.Record(number);
        }
    };
    for (const Case& c : cases) {
        // The copy starts at byte 1 and leaves byte 0 of the record as it is.
        std::copy(c.bytes.begin(), c.bytes.end(), record(c.kind, c.number) + 1);
        m_first = m_relay.Requests().size();
        m_panel->SendParameterWrite(c.kind, c.number);
        const Strings requests = m_relay.Requests();
        // One request exactly: this write does no reads beforehand, unlike the system page. It is
        // an ASSERT because back() must be the new request.
        ASSERT_EQ(requests.size(), m_first + 1) << c.what;
        EXPECT_EQ(requests.back().size(), c.length) << c.what;
        EXPECT_EQ(m_relay.Memory().m_Ladder.m_Program.count(c.key), 1u) << c.what << ": accepted and kept";
    }
    EXPECT_EQ(m_relay.Memory().m_Ladder.m_Program["PWT01"], "PWT0101234");

    // Nothing goes out for what no frame carries: a clock without a mode.
    record('R', 8)[1] = 0x00;
    m_first = m_relay.Requests().size();
    m_panel->SendParameterWrite('R', 8);
    EXPECT_EQ(m_relay.Requests().size(), m_first);
}

TEST_F(MenuRelayWrites, SystemWriteGoesTheSameOverTcp)
{
    // Taken before the first commit, so that the second relay starts from the settings the first
    // one had and both writes are built on the same answers.
    const CTestRelayMemory before = m_relay.Memory();
    m_view->m_anEditDigit[30] = 3;
    OkOnSystemPage(1, 30);
    const std::string overPty = m_relay.Requests().back();

    CTestRelay tcpRelay;
    // The second relay needs the station the program addresses, as it was not set up by the
    // fixture.
    tcpRelay.SetStation(kStation);
    tcpRelay.UseMemory(before);
    const int port = tcpRelay.StartTcp();
    ASSERT_NE(port, 0);
    // g_LinkPort is shared by both runs, so the pseudo-terminal link is closed before the port is
    // given new settings and opened again.
    g_LinkPort.Close();
    CLinkSettings settings;
    settings.m_wTcpPort = WORD(port);
    settings.m_dwTcpReplyTimeout = CTestRelay::kAnsweredReplyWaitMs;
    settings.m_dwConnectTimeout = 1000;
    g_LinkPort.SetSettings(settings);
    g_LinkPort.m_addrDevice.sin_family = AF_INET;
    // The address is held in network byte order, hence htonl.
    g_LinkPort.m_addrDevice.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(g_LinkPort.Open(CSerial::TCPIP_PORT_NAME, kBaud, 2048, 2048), CSerial::LINK_OK);
    OkOnSystemPage(1, 30);
    g_LinkPort.Close();
    // The relay is stopped before its request list is read, so the list no longer changes during
    // the checks.
    tcpRelay.Stop();
    const Strings overTcp = tcpRelay.Requests();
    // The four reads and the SW write. tcpRelay has its own list, so nothing from the
    // pseudo-terminal run is counted.
    ASSERT_EQ(overTcp.size(), 5u);
    EXPECT_EQ(overTcp.back(), overPty);
}

TEST_F(MenuRelayWrites, SettingsDialogSetsTheStationAndTheShownSystemPage)
{
    // Without a link the dialog changes the station in the program alone.
    m_view->m_bLinked = FALSE;
    m_view->m_bPanelMode = TRUE;
    m_view->m_nSystemSubPage = 1;
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 9;
    m_view->m_nPanelEdit = 0;
    m_panel->ShowSystemPage();
    m_view->m_nLcdCursor = 14;
    m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[14];
    // The cell now differs from the saved glyph, as it does while the cursor blinks. The dialog
    // must renew both, or the next blink would bring back the old digit.
    m_view->m_anLcdGlyph[14] = 309;
    // The answer is registered before OnSystemSettings opens the dialog, which would otherwise
    // find no one to fill it in.
    m_backend.OnDialog(CLadderSetIDDlg::IDD, [](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_LSETID_STATION, "27");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    // The dialog's handler reaches the system page through the view's own panel, so the view takes
    // ownership and m_panel is null from here on.
    m_view->SetPanel(std::move(m_panel));
    m_view->OnSystemSettings();
    EXPECT_EQ(g_nStationNumber, 27);
    // Digit glyphs follow each other from 295 for 0, so station 27 shows as 297 and 302.
    EXPECT_EQ(m_view->m_anLcdGlyph[13], 295 + 2);
    EXPECT_EQ(m_view->m_anLcdGlyph[14], 295 + 7);
    EXPECT_EQ(m_view->m_nCursorGlyph, 295 + 7);
}

} // namespace
