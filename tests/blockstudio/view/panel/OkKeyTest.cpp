// The OK key of the emulated relay: its order of tests on the status
// display, every main-menu line of both variants, the password notices, the
// pages the lines open, and what it reads from and writes to a relay on a
// pseudo-terminal.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "diagram/PanelSetupSettings.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"

#include "link/CLinkPort.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"
#include "PanelCodes.h"

#include <string>

namespace {

// The glyph found in column 11 of the line on which the password notice is drawn.
const int kNoticeMark = 498;

// The helpers bring the panel to the main menu or to the prompt, and both end in PanelKeyOk, so a
// test passes through the key's own order of decisions rather than calling a page directly.
class OkKey : public BlockPagesFixture {
protected:
    void SetUp() override
    {
        BlockPagesFixture::SetUp();
        m_view->m_bKeyPadMode = 1;
        m_backend.OnDialog(CMessageDlg::IDD, [this](CDialog& dialog) {
            m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
        });
    }

    // Line L of the page buffer, spelt by its characters ('=' the equals
    // sign).
    std::string Line(int line)
    {
        std::string text;
        for (int c = 0; c < 16; ++c) {
            const int glyph = Panel().LcdCell(16 * line + c);
            text += glyph == LcdGlyph::Equals ? '=' : GlyphToChar(glyph);
        }
        return text;
    }

    // OK on main-menu line L of the variant.
    void OkOnLine(int line, bool running)
    {
        // The run mode comes first because the menu variant is built from it. The cursor is set
        // after the opening, so that OK acts on the wanted line and not on where the menu starts.
        Panel().RunMode() = running;
        m_view->Panel().OpenMainMenu();
        Panel().LcdCursor() = 16 * line;
        m_view->Panel().PanelKeyOk();
    }

    // Digits typed on the status display's password prompt, then OK.
    void OkOnPrompt(int d0, int d1, int d2, int d3)
    {
        const int digits[] = {d0, d1, d2, d3};
        // The digits go in highest first, so 1, 2, 0xA, 4 is compared as 0x12A4.
        for (int k = 0; k < 4; ++k)
            Panel().HmiEditDigit(4 + k) = digits[k];
        // The typing state has to be set again for each attempt, since a refused entry leaves the
        // edit state at -1.
        m_view->Panel().m_nPanelEditState = 10;
        m_view->Panel().PanelKeyOk();
    }

    std::vector<CString> m_messages;
};

TEST_F(OkKey, CursorModeOnTheStatusDisplayOpensTheClockOnlyWithNoActiveMessage)
{
    // The pass with an active message comes first because it must change nothing on the display.
    // The pass without one opens the clock page, and the checks after the loop look at that page.
    for (int active : {1, 0}) {
        SCOPED_TRACE(active);
        Panel().DisplayMode() = 1;
        Panel().ActiveHmiCount() = active;
        m_view->Panel().m_bPanelCursorMode = 1;
        m_view->Panel().PanelKeyOk();
        EXPECT_EQ(Panel().DisplayMode(), active ? 1 : 2);
        EXPECT_EQ(m_view->Panel().m_bClockShortcut, !active);
    }
    EXPECT_EQ(Panel().MenuState(), 9);
    EXPECT_EQ(Panel().LcdCursor(), 13);
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, Panel().LcdCell(13));
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    EXPECT_EQ(m_view->Panel().m_bPanelCursorMode, 0);
    EXPECT_EQ(Panel().LcdCell(12), 333) << "the clock page";
}

TEST_F(OkKey, ThePromptOpensTheMenuOnlyForTheProgramsPasswordAsOftenAsTried)
{
    m_view->m_nProgramPassword = 0x12A4;
    Panel().DisplayMode() = 1;
    m_view->Panel().m_bPanelPasswordPrompt = 1;
    // Three wrong entries in a row, each 0x124A, keep the prompt open and end only the typing.
    // There is no limit on attempts, as the right entry further down is still accepted.
    for (int attempt = 0; attempt < 3; ++attempt) {
        OkOnPrompt(1, 2, 4, 0xA);   // the right digits in a wrong order
        EXPECT_EQ(Panel().DisplayMode(), 1);
        EXPECT_EQ(m_view->Panel().m_bPanelPasswordPrompt, 1);
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, -1);
    }
    // Even the right password does not open the menu while this flag is set, and the same digits
    // are accepted once it is cleared.
    Panel().HmiValueEditing() = 1;   // an HMI value being edited comes first
    OkOnPrompt(1, 2, 0xA, 4);
    EXPECT_EQ(Panel().DisplayMode(), 1);
    Panel().HmiValueEditing() = 0;
    OkOnPrompt(1, 2, 0xA, 4);
    EXPECT_EQ(Panel().DisplayMode(), 2);
    EXPECT_EQ(Panel().MenuState(), 0);
    EXPECT_EQ(Panel().LcdCursor(), 0);
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, kMenuPointer);
    EXPECT_EQ(m_view->Panel().m_bPanelPasswordPrompt, 0);
    EXPECT_EQ(Line(0).substr(0, 5), " PROG");
}

// One press of OK on a line of the main menu, with the state, cursor and saved glyph it has to
// leave behind.
struct MenuLineCase {
    bool running;
    int line;
    int state;          // the menu state after OK
    int cursor;
    int saved;          // -1: the glyph of the cursor's cell
};

TEST_F(OkKey, EveryMenuLineOfBothVariantsOpensItsPage)
{
    // Write and Read with no relay linked end on their line of the menu.
    const MenuLineCase cases[] = {
        {false, 0, 1, 38, -1},  {false, 1, 2, 0, -1},   {false, 2, 3, 32, kMenuPointer},
        {false, 3, 4, 3, -1},   {false, 4, 5, 32, kMenuPointer}, {false, 5, 0, 80, kMenuPointer},
        {false, 6, 0, 96, kMenuPointer}, {false, 7, 8, 14, -1}, {false, 8, 9, 13, -1},
        {false, 9, 10, 11, -1}, {false, 10, 11, 39, LcdGlyph::FirstDigit},
        {false, 11, 12, 16 * 2, kMenuPointer}, {false, 12, 13, 48, kMenuPointer},
        {true, 0, 1, 38, -1},   {true, 1, 2, 0, -1},    {true, 2, 3, 32, kMenuPointer},
        {true, 3, 4, 3, -1},    {true, 4, 0, 64, kMenuPointer}, {true, 5, 6, 21, -1},
        {true, 6, 7, 39, LcdGlyph::FirstDigit}, {true, 7, 8, 0, kMenuPointer},
    };
    m_view->m_nPanelLanguage = 3;
    for (const MenuLineCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.running) + " line " + std::to_string(c.line));
        OkOnLine(c.line, c.running);
        EXPECT_EQ(Panel().DisplayMode(), 2);
        EXPECT_EQ(Panel().MenuState(), c.state);
        EXPECT_EQ(Panel().LcdCursor(), c.cursor);
        EXPECT_EQ(Panel().m_nCursorSavedGlyph, c.saved < 0 ? Panel().LcdCell(c.cursor) : c.saved);
    }
    EXPECT_EQ(m_messages.size(), 3u) << "two writes and a read without a relay";
    Panel().RunMode() = 0;
}

TEST_F(OkKey, LanguagesFromTheFifthScrollTheLanguageList)
{
    m_view->m_nPanelLanguage = 7;
    OkOnLine(11, false);
    EXPECT_EQ(Panel().LanguageFirstLine(), 3);
    EXPECT_EQ(Panel().LcdCursor(), 96);
}

TEST_F(OkKey, APasswordRefusesItsLinesWithANoticeForOneTick)
{
    // A password below 0xA000 does not lock the whole menu; it refuses single lines of it.
    m_view->m_nProgramPassword = 0x0001;
    const struct {
        bool running;
        int line;
        int noticeLine;   // first shown line
    } cases[] = {{false, 0, 0}, {false, 4, 1}, {false, 5, 2}, {false, 6, 3}, {false, 12, 9},
                 {true, 0, 0},  {true, 4, 1},  {true, 5, 2},  {true, 6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.running) + " line " + std::to_string(c.line));
        Panel().RunMode() = c.running;
        m_view->Panel().OpenMainMenu();
        Panel().MainMenuFirstLine() = c.noticeLine;
        Panel().LcdCursor() = 16 * c.line;
        m_view->Panel().PanelKeyOk();
        const int shown = c.line == 0 ? 0 : c.noticeLine;
        EXPECT_EQ(Panel().MenuState(), 0);
        EXPECT_EQ(m_view->Panel().m_bPanelNoticeShown, 1);
        EXPECT_EQ(Line(shown).substr(0, 8), "PASSWORD");
        EXPECT_EQ(Panel().LcdCell(16 * shown + 11), kNoticeMark);
        EXPECT_EQ(m_backend.GetTimerInterval(m_view, CTamblePCView::TIMER_PANEL_NOTICE), 1000u);

        m_view->Panel().m_nPanelEditState = 10;
        m_view->Panel().PanelKeyOk();   // while the notice shows: only the edit state
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
        EXPECT_EQ(Panel().MenuState(), 0);
        EXPECT_EQ(m_view->Panel().m_bPanelNoticeShown, 1);
        // The notice has to be ended before the next row, because OK does no more than reset the
        // edit state while one is showing.
        ASSERT_TRUE(m_backend.FireTimer(m_view, CTamblePCView::TIMER_PANEL_NOTICE));
        EXPECT_EQ(m_view->Panel().m_bPanelNoticeShown, 0);
    }
    Panel().RunMode() = 0;
    OkOnLine(1, false);
    EXPECT_EQ(Panel().MenuState(), 2) << "the parameters are not protected";
}

TEST_F(OkKey, TheDataRegistersOfTheSecondModelFamilyOpenNothing)
{
    // The line stays in the menu for this model family. OK on it leaves the state at 0 and the
    // menu's text in place.
    m_view->GetDocument()->m_nModelFamily = 1;
    OkOnLine(3, false);
    EXPECT_EQ(Panel().MenuState(), 0);
    EXPECT_EQ(Line(3).substr(0, 5), " DATA");
}

TEST_F(OkKey, TheParameterListOffersBlocksWithSettingsByNumber)
{
    // A program without suitable blocks must leave no item selected and the first line blank.
    m_view->Panel().OpenParameterList();
    EXPECT_EQ(m_view->Panel().m_pPanelItem, nullptr);
    EXPECT_EQ(Line(0), std::string(16, ' '));

    // The blocks are added out of order and with different modes. The list has to hold those it
    // accepts, sorted by number: B002, B007 and B010. The timer in mode 7, the counter in mode 8,
    // the clock and the comparison in the modes given here, and the And block are passed over.
    Add<CTimer>(BlockType::Timer, "B010").m_nMode = 1;
    Add<CTimer>(BlockType::Timer, "B001").m_nMode = 7;
    Add<CDR>(BlockType::DataRegister, "B007");
    Add<CRTC>(BlockType::Rtc, "B003").m_nMode = 4;
    Add<CAnalogCompare>(BlockType::AnalogCompare, "B004").m_nMode = 5;
    Add<CCounter>(BlockType::Counter, "B005").m_nMode = 8;
    Add<CCounter>(BlockType::Counter, "B002").m_nMode = 1;
    Add<CItemBase>(BlockType::And, "B006");
    EXPECT_EQ(m_view->Panel().OpenParameterList(), 1);
    std::vector<std::string> offered;
    // The list holds positions in m_Items.m_items, not block numbers, so an entry is valid only as
    // long as the item list keeps its order.
    for (int index : m_view->Panel().m_anParamBlocks)
        offered.push_back(m_view->m_Items.m_items[size_t(index)]->m_strName.c_str());
    EXPECT_EQ(offered, (std::vector<std::string>{"B002", "B007", "B010"}));
    ASSERT_NE(m_view->Panel().m_pPanelItem, nullptr);
    EXPECT_EQ(m_view->Panel().m_pPanelItem->m_strName, "B002");
    EXPECT_EQ(Panel().MenuState(), 2);
    EXPECT_EQ(Line(0).substr(0, 4), "B002");
}

TEST_F(OkKey, TheDataRegisterPageShowsSetValuesAndSources)
{
    Add<CDR>(BlockType::DataRegister, "B001").m_nNumber = 5;
    // The register added on the line above is the last item, and back() returns it for the second
    // setting.
    static_cast<CDR*>(m_view->m_Items.m_items.back())->m_nPreset = -12;
    auto& bySource = Add<CDR>(BlockType::DataRegister, "B002");
    bySource.m_nNumber = 6;
    bySource.m_nPreset = 7;
    Add<CItemBase>(BlockType::VInput, "V01");
    // Once a source is joined, the page shows its name instead of the preset, so the 7 set above
    // must not appear.
    Feed("B002", 2, "V01");
    auto& byBlock = Add<CDR>(BlockType::DataRegister, "B003");
    byBlock.m_nNumber = 0x1F;
    Add<CTimer>(BlockType::Timer, "B020").m_nMode = 1;
    Feed("B003", 2, "B020");
    auto& outside = Add<CDR>(BlockType::DataRegister, "B004");
    outside.m_nNumber = 241;
    outside.m_nPreset = 99;
    m_view->Panel().ShowDataRegisterPage();
    EXPECT_EQ(Line(0).substr(0, 11), "DR01= 00000");
    EXPECT_EQ(Line(4).substr(0, 11), "DR05=-00012");
    EXPECT_EQ(Line(5).substr(0, 11), "DR06=  V01 ");
    EXPECT_EQ(Line(0x1E).substr(0, 11), "DR1F= B020 ");
    EXPECT_EQ(Line(239).substr(0, 11), "DRF0= 00000");
    EXPECT_EQ(Line(240), std::string(16, ' ')) << "no register 241";
}

TEST_F(OkKey, EscapeFromARegistersValueRedrawsThePageKeepingTheCursor)
{
    OkOnLine(3, false);
    Panel().LcdCursor() = 16 * 2 + 3;
    m_view->Panel().m_nPanelEditState = 1;
    Panel().LcdCell(16 * 2 + 6) = LcdGlyph::Blank;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(Panel().MenuState(), 4);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    EXPECT_EQ(Panel().LcdCursor(), 35);
    EXPECT_EQ(Line(2).substr(0, 11), "DR03= 00000");
}

TEST_F(OkKey, RunStopStartsAndStopsTheRunAndClearEmptiesTheProgram)
{
    OkOnLine(2, false);
    EXPECT_EQ(Line(0).substr(0, 9), "RUN PROG.");
    m_view->Panel().PanelKeyOk();   // on the first choice
    EXPECT_EQ(m_view->m_bSimulating, 1);
    EXPECT_EQ(Panel().MenuState(), 0);
    EXPECT_EQ(Panel().LcdCursor(), 32);

    // In run mode the same line opens the stop choice, and OK on it has to end the simulation
    // started above.
    OkOnLine(2, true);
    EXPECT_EQ(Line(0).substr(0, 9), "STOP PROG");
    m_view->Panel().PanelKeyOk();
    EXPECT_EQ(m_view->m_bSimulating, 0);
    EXPECT_EQ(Panel().MenuState(), 0);

    // A block is added so that clearing has something to remove. The password is set to 0 because
    // a password would refuse this line with a notice.
    Add<CTimer>(BlockType::Timer, "B001");
    m_view->m_nProgramPassword = 0;
    OkOnLine(4, false);
    EXPECT_EQ(Line(0).substr(0, 11), "CLEAR PROG.");
    m_view->Panel().PanelKeyOk();
    EXPECT_TRUE(m_view->m_Items.m_items.empty());
    EXPECT_EQ(m_view->m_nProgramPassword, 0);
}

TEST_F(OkKey, ProgramEditingStartsAtTheFirstOutputWithAnEmptyBrowseStack)
{
    // A name left from earlier browsing must not survive, or stepping back from the first output
    // would lead to a block that was not visited this time.
    m_view->Panel().m_lstPanelBrowse.push_back("B009");
    OkOnLine(0, false);
    ASSERT_NE(m_view->Panel().m_pPanelItem, nullptr);
    EXPECT_EQ(m_view->Panel().m_pPanelItem->m_strName, "Q01");
    // Editing starts with both the item and its copy set to the same block.
    ASSERT_NE(m_view->Panel().m_pPanelItemCopy, nullptr);
    EXPECT_EQ(m_view->Panel().m_pPanelItemCopy->m_strName, "Q01");
    EXPECT_TRUE(m_view->Panel().m_lstPanelBrowse.empty());
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
}

// The clock and settings against a relay on a pseudo-terminal.
class OkKeyRelay : public OkKey {
protected:
    void TearDown() override
    {
        // Waiting messages are handled while the link still exists. The port is global and was
        // given the address of the view's m_LinkedView, so it is closed before the fixture's own
        // teardown; the relay stops after the port.
        m_backend.PumpMessages();
        g_LinkPort.Close();
        m_relay.Stop();
        OkKey::TearDown();
    }
    void LinkTo(float firmware, const char* firmwareText)
    {
        // A test may call LinkTo several times. The pseudo-terminal and the port are set up once,
        // while the replies below are set on each call, which also replaces a reply changed by an
        // earlier case.
        if (!g_LinkPort.IsOpen()) {
            const std::string pty = m_relay.StartPty();
            ASSERT_EQ(g_LinkPort.Open(pty.c_str()), CSerial::LINK_OK);
            g_LinkPort.SetupReadTimer(19200, CTestRelay::kAnsweredReplyWaitMs);
            g_LinkPort.SetLinkedView(&m_view->m_LinkedView);
        }
        // The relay keeps its requests from the start, so the present count is remembered and Sent
        // returns only what came later.
        m_nMark = m_relay.Requests().size();
        m_relay.SetReply("IR", "0700");
        m_relay.SetReply("BWR", "R01");
        m_relay.SetReply("SWN", "N");
        // Adjacent string literals join into a single reply; the gaps only set its fields apart
        // for the reader.
        m_relay.SetReply("SRN", "N" "3" "00" "0" "00" "0" "00" "00" "0" "00" "0" "00" "04" "1" "09" "2" "05");
        m_relay.SetReply("SR", "102131");
        m_relay.SetReply("SRM", "M4321125");
        m_relay.SetReply("XR", "23");
        m_relay.SetReply("SRU", "U0305A2070000");
        m_relay.SetReply("AR", "123-45");
        m_relay.SetReply("AR2", "045+06");
        m_view->m_bLinked = 1;
        // The firmware is kept both as a number and as text, and they can be set apart. The clock
        // and setup tests depend on the number, the analog test on the text.
        m_view->m_fFirmwareVersion = firmware;
        m_view->m_strFirmware = firmwareText;
        g_nStationNumber = 7;
    }
    // The letters of the requests since LinkTo.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent;
        const std::vector<std::string> frames = m_relay.Requests();
        for (size_t k = m_nMark; k < frames.size(); ++k)
            sent.push_back(frames[k].substr(5, frames[k].size() - 8));
        return sent;
    }
    std::vector<std::string> Letters()
    {
        std::vector<std::string> letters;
        for (const std::string& payload : Sent())
            letters.push_back(payload.substr(0, payload[0] == 'S' || payload[0] == 'B' ? 3 : 2));
        return letters;
    }
    // 31 February 2025 (a common year), Wednesday 10:20, in value editing.
    void EditClock()
    {
        // Register 0 is the weekday, 1 and 2 the time, 3 the month and 5 the day. The year is not
        // among them; it is taken from edit digits 20 and 21.
        const int registers[] = {3, 10, 20, 2, 0, 31};
        for (int k = 0; k < 6; ++k)
            Panel().HmiEditRegister(k) = registers[k];
        Panel().HmiEditDigit(19) = 0;
        Panel().HmiEditDigit(20) = 2;
        Panel().HmiEditDigit(21) = 5;
        m_view->Panel().m_nPanelEditState = 10;
        g_nRtcSecond = 0;   // OK leaves the seconds as they are
    }

    CTestRelay m_relay;
    size_t m_nMark = 0;
};

TEST_F(OkKeyRelay, TheClockPageWritesTheDayTheMonthHas)
{
    const struct {
        float firmware;
        std::vector<std::string> letters;
    } cases[] = {{3.0f, {"IR", "BWR", "SWN"}}, {2.5f, {"IR", "BWR"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firmware);
        LinkTo(c.firmware, "3.0");
        OkOnLine(8, false);
        EditClock();
        m_view->Panel().PanelKeyOk();
        EXPECT_EQ(Letters(), c.letters);
        // The frame carries weekday 3, 10:20, seconds 00, year 25, month 02 and day 28. February
        // 2025 has 28 days, so the typed 31 is cut down before it is sent, and the edit register
        // takes the corrected day too.
        EXPECT_EQ(Sent().at(1), "BWR010" "3" "10" "20" "00" "25" "02" "28");
        EXPECT_EQ(Panel().HmiEditRegister(5), 28);
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
        EXPECT_EQ(Panel().MenuState(), 9) << "the clock page stays";
    }
    // Linking again moves the mark, so the requests of the loop above are not counted here.
    LinkTo(3.0f, "3.0");
    m_view->m_bMonitoring = 1;
    OkOnLine(8, false);
    EditClock();
    m_view->Panel().PanelKeyOk();
    EXPECT_EQ(Letters(), (std::vector<std::string>{"IR", "BWR"})) << "no settings while monitoring";
    m_view->m_bMonitoring = 0;

    LinkTo(3.0f, "3.0");
    // The flag is taken back after LinkTo, which sets it. Without a link nothing is sent and the
    // edit state stays 10, so the typed values are still open for another try.
    m_view->m_bLinked = 0;
    OkOnLine(8, false);
    EditClock();
    m_view->Panel().PanelKeyOk();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 10);
}

TEST_F(OkKeyRelay, TheShortcutsClockWriteReturnsToTheStatusDisplay)
{
    LinkTo(2.0f, "2.0");
    Panel().DisplayMode() = 1;
    m_view->Panel().m_bPanelCursorMode = 1;
    // This first OK opens the clock page through the cursor mode, and the second writes the clock.
    // Opened from the menu, the page would stay; opened this way, it gives way to the status
    // display and the shortcut flag is cleared.
    m_view->Panel().PanelKeyOk();
    EditClock();
    m_view->Panel().PanelKeyOk();
    EXPECT_EQ(Letters(), (std::vector<std::string>{"IR", "BWR"}));
    EXPECT_EQ(Panel().DisplayMode(), 1);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, -1);
    EXPECT_EQ(m_view->Panel().m_bClockShortcut, 0);
}

TEST_F(OkKeyRelay, TheSummerRuleOfTheUsersOwnIsStoredAsThePageShowsIt)
{
    LinkTo(2.0f, "2.0");
    OkOnLine(8, false);
    m_view->Panel().ShowSummerTimeScreen();
    m_view->Panel().m_nPanelEditState = 10;
    // Digit 16 selects the mode. With 3 the typed rule has to land in m_nSummerTimeRule[2].
    Panel().HmiEditDigit(16) = 3;
    // Each row names the cell of a tens digit, then the tens and the ones. 57 with 1 and 1 gives
    // 11, the fourth value of the stored rule.
    const int digits[][3] = {{30, 0, 4}, {41, 0, 2}, {46, 0, 3}, {57, 1, 1}, {62, 0, 5}};
    for (const auto& d : digits) {
        Panel().HmiEditDigit(d[0]) = d[1];
        Panel().HmiEditDigit(d[0] + 1) = d[2];
    }
    m_view->Panel().PanelKeyOk();
    const int* rule = m_view->m_SysSettings.m_nSummerTimeRule[2];
    EXPECT_EQ(std::vector<int>(rule, rule + 5), (std::vector<int>{4, 2, 3, 11, 5}));
    EXPECT_EQ(m_view->m_SysSettings.m_nSummerTimeMode, 3);
    EXPECT_EQ(Letters(), (std::vector<std::string>{"IR", "BWR"}));
    EXPECT_EQ(Panel().LcdCursor(), 64);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    EXPECT_EQ(Line(3).substr(14, 2), "05") << "shown where it was typed";
}

TEST_F(OkKeyRelay, TheSetupLineReadsTheRelaysSettingsFirst)
{
    LinkTo(3.8f, "3.8");
    OkOnLine(7, false);
    EXPECT_EQ(Letters(), (std::vector<std::string>{"IR", "SR", "SRM", "XR", "SRU"}));
    const int* setup = m_view->m_nPanelSetup;
    EXPECT_EQ(m_view->GetDocument()->m_nStationId, 7);
    // The four values are the last four characters of the SR reply "102131", read as single
    // digits: 2, 1, 3 and 1.
    EXPECT_EQ(setup[SETUP_FLAG9], 2);
    EXPECT_EQ(setup[SETUP_FLAG10], 1);
    EXPECT_EQ(setup[SETUP_FLAG11], 3);
    EXPECT_EQ(setup[SETUP_COUNTER_RETAIN], 1);
    const int* system = m_view->m_SysSettings.m_nValues;
    // The SRM reply "M4321125" splits after its letter into four single digits, then the two-digit
    // 12 and the 5.
    EXPECT_EQ(std::vector<int>(system, system + 6), (std::vector<int>{4, 3, 2, 1, 12, 5}));
    EXPECT_EQ(setup[SETUP_EXTENSION_UNITS], 2);
    EXPECT_EQ(setup[SETUP_EXTENSION_FLAGS], 3);
    EXPECT_EQ(setup[SETUP_EXTENSION_FLAG], 1);
    EXPECT_EQ(setup[SETUP_KEYS_AS_INPUTS], 1);
    EXPECT_EQ(setup[SETUP_MARKER_SCAN], 7) << "the fourth value, where the write sends it";
    EXPECT_EQ(Panel().MenuState(), 8);

    // 3.7 is just below the version that is asked for SRU, so the last request has to be missing.
    LinkTo(3.7f, "3.7");
    OkOnLine(7, false);
    EXPECT_EQ(Letters(), (std::vector<std::string>{"IR", "SR", "SRM", "XR"}));
}

TEST_F(OkKeyRelay, ARefusedOrBadReplyKeepsItsValuesAndThePageOpens)
{
    // The functions capture nothing, which is what lets them be plain pointers. The refusal is
    // repeated for as many attempts as a transaction makes, so that a retry cannot succeed.
    const struct {
        const char* what;
        void (*fault)(CTestRelay&);
    } cases[] = {
        {"refused SR",
         [](CTestRelay& r) { r.InjectFault("SR", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, '4'); }},
        {"a letter in a flag", [](CTestRelay& r) { r.SetReply("SR", "10G131"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkTo(3.8f, "3.8");
        // The fault has to follow LinkTo, which would otherwise put the good SR reply back.
        c.fault(m_relay);
        // A good SR reply would set SETUP_FLAG9 to 2, so a 0 that stays shows that the reply was
        // not used. In "10G131" the letter stands exactly where that flag is read.
        m_view->m_nPanelSetup[SETUP_FLAG9] = 0;
        m_view->m_nPanelSetup[SETUP_MARKER_SCAN] = 0;
        OkOnLine(7, false);
        EXPECT_EQ(m_view->m_nPanelSetup[SETUP_FLAG9], 0);
        EXPECT_EQ(m_view->m_nPanelSetup[SETUP_MARKER_SCAN], 7) << "the later reads go on";
        EXPECT_EQ(Panel().MenuState(), 8);
        m_backend.PumpMessages();
    }
    LinkTo(3.8f, "3.8");
    // The letter now spoils the fourth value of the SRU reply, so the 2 set beforehand has to stay
    // instead of the usual 7.
    m_relay.SetReply("SRU", "U0305A2G70000");
    m_view->m_nPanelSetup[SETUP_MARKER_SCAN] = 2;
    OkOnLine(7, false);
    EXPECT_EQ(m_view->m_nPanelSetup[SETUP_MARKER_SCAN], 2);
}

TEST_F(OkKeyRelay, TheAnalogLineReadsFourOrEightChannelsByFirmware)
{
    // The number is 2.0 for both rows, so the text of the firmware decides between four and eight
    // channels. The sent requests are these reads alone.
    const struct {
        const char* firmware;
        size_t reads;
    } cases[] = {{"1.6", 4}, {"1.7", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firmware);
        LinkTo(2.0f, c.firmware);
        m_view->m_nAnalogGain[7] = 1;
        OkOnLine(9, false);
        EXPECT_EQ(Sent().size(), c.reads);
        EXPECT_EQ(Panel().MenuState(), 10);
    }
    // Channel 1 gets the general reply "123-45": gain 123, sign 0 and offset -45. Channel 2 has a
    // reply of its own, "045+06", which gives gain 45, sign 1 and offset 6.
    EXPECT_EQ(m_view->m_nAnalogGain[0], 123);
    EXPECT_EQ(m_view->m_nAnalogSign[0], 0);
    EXPECT_EQ(m_view->m_nAnalogOffset[0], -45);
    EXPECT_EQ(m_view->m_nAnalogGain[1], 45);
    EXPECT_EQ(m_view->m_nAnalogSign[1], 1);
    EXPECT_EQ(m_view->m_nAnalogOffset[1], 6);
    // Channel 8 is reached only with firmware text "1.7", so the 1 set before each press has
    // become 123 in the second row.
    EXPECT_EQ(m_view->m_nAnalogGain[7], 123);

    LinkTo(2.0f, "1.7");
    // The gain 045 is readable here, but the sign is not, and the channel must not be taken over
    // in part: the 77 stays.
    m_relay.SetReply("AR3", "045*06");
    m_view->m_nAnalogGain[2] = 77;
    OkOnLine(9, false);
    EXPECT_EQ(m_view->m_nAnalogGain[2], 77) << "a bad sign keeps the channel";
}

} // namespace
