// The emulated relay's setup and analog setting pages: what they show, and
// what their OK stores and sends to a relay on a pseudo-terminal.
#include "blockstudio/support/AppFixture.h"
#include "view/panel/CBlockRelayPanel.h"
#include "diagram/PanelSetupSettings.h"

#include "dialogs/analog/CSetAnalogDlg.h"
#include "dialogs/link/CSetIDDlg.h"
#include "document/CTamblePCDoc.h"
#include "view/transfer/CWriteViewHost.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include "link/CLinkPort.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"

#include "fbd_link_dialog_ids.h"

#include <functional>

namespace {

using Payloads = std::vector<std::string>;

// Glyphs the pages draw for a switch-like setting. Two settings are drawn the other way round:
// SETUP_FLAG9 at 1 shows kOff, and SETUP_EXTENSION_FLAG at 0 shows kOn.
const int kOn = 498;
const int kOff = 367;

// Fixture joining a running application with a new program to a relay at the far end of a
// pseudo-terminal. LinkTo chooses the relay's answers and marks the frame count, Confirm plays an
// edit ended by OK, and Written then tells what reached the relay after the mark.
class SetupPages : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        // Message boxes are answered with OK at once, so a failed transfer that reports itself
        // doesn't hold up the test.
        m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        m_pView = NewProgram();
        ASSERT_NE(m_pView, nullptr);
        m_pView->GetDocument()->m_nStationId = 1;
    }
    void TearDown() override
    {
        // Messages still waiting are handled while the port and the relay exist. The port closes
        // before the relay at its other end stops, and the application goes last.
        m_backend.PumpMessages();
        g_LinkPort.Close();
        m_relay.Stop();
        AppFixture::TearDown();
    }

    // A relay whose reads answer the settings given (bytes from 7 on); the
    // frames sent from now on are the ones Written looks at.
    void LinkTo(float firmware, const char* firmwareText, const std::string& systemFlags = "100000")
    {
        // The port is opened once for a test. A further LinkTo keeps the connection and changes
        // the answers, the firmware and the mark.
        if (!g_LinkPort.IsOpen()) {
            const std::string pty = m_relay.StartPty();
            ASSERT_EQ(g_LinkPort.Open(pty.c_str()), CSerial::LINK_OK);
            g_LinkPort.SetupReadTimer(19200, CTestRelay::kAnsweredReplyWaitMs);
        }
        // Taken before the link is used, so frames of an earlier round in the same test don't
        // count for this one.
        m_nMark = m_relay.Requests().size();
        m_relay.SetReply("IR", "0100");
        m_relay.SetReply("SR", systemFlags);
        m_relay.SetReply("XR", "00");
        m_relay.SetReply("SRM", "M1234075");
        m_relay.SetReply("SRU", "U0305A2070000");
        for (const char* letters : {"IW", "SW", "XW", "AW"})
            m_relay.SetReply(letters, "");
        m_relay.SetReply("SWM", "M");
        m_relay.SetReply("SWU", "U");
        m_pView->m_bLinked = 1;
        m_pView->m_fFirmwareVersion = firmware;
        m_pView->m_strFirmware = firmwareText;
        // Frames are addressed with this global, apart from the document's own station number, so
        // both start at 1.
        g_nStationNumber = 1;
    }

    Payloads Sent()
    {
        Payloads payloads;
        // Cuts the five bytes ahead of the command letters and the three after the data: a 12-byte
        // frame leaves a four-character payload such as IW05. Frames are taken to be at least
        // eight bytes long.
        for (const std::string& frame : m_relay.Requests())
            payloads.push_back(frame.substr(5, frame.size() - 8));
        return payloads;
    }
    // The frames sent since LinkTo whose letters begin with `letters`.
    Payloads Written(const std::string& letters)
    {
        const Payloads sent = Sent();
        Payloads written;
        for (size_t k = m_nMark; k < sent.size(); ++k)
            if (sent[k].compare(0, letters.size(), letters) == 0)
                written.push_back(sent[k]);
        return written;
    }

    // OK on setup page `page` with the cursor on `cursor` after editing:
    // `digits` are the edit digits by cell.
    void Confirm(int page, int cursor, std::initializer_list<std::pair<int, int>> digits)
    {
        // The page is drawn first and the edit put on top of it: the digits, then the cursor, then
        // the edit state. The cursor matters as much as the digits, since it decides on page 3
        // which value is sent.
        m_pView->Panel().m_nPanelSetupPage = page;
        m_pView->Panel().ShowSetupScreen();
        for (const auto& [cell, digit] : digits)
            Panel().HmiEditDigit(cell) = digit;
        Panel().LcdCursor() = cursor;
        // State 10 is value editing. In state 0 ConfirmSetupEdit stores nothing.
        m_pView->Panel().m_nPanelEditState = 10;
        m_pView->Panel().ConfirmSetupEdit();
    }

    CPanelState& Panel() { return m_pView->Panel().m_Panel; }
    int Cell(int c) { return Panel().LcdCell(c); }

    CTestRelay m_relay;
    CTamblePCView* m_pView = nullptr;
    // Index in the relay's request list of the first frame that Written looks at.
    size_t m_nMark = 0;
};

// Cells count along rows of 16, so 13 and 14 are in the first row and 30, 46 and 62 are column 14
// of the next three. The settings get differing values so that most mix-ups between cells would
// show.
TEST_F(SetupPages, EachPageShowsItsSettings)
{
    int* setup = m_pView->m_nPanelSetup;
    m_pView->GetDocument()->m_nStationId = 13;
    setup[SETUP_FLAG10] = 2;
    setup[SETUP_FLAG11] = 1;
    setup[SETUP_FLAG9] = 1;
    setup[SETUP_EXTENSION_UNITS] = 3;
    setup[SETUP_EXTENSION_FLAG] = 0;
    setup[SETUP_COUNTER_RETAIN] = 1;
    setup[SETUP_KEYS_AS_INPUTS] = 0;
    // Shown as one hexadecimal digit: 12 gives the C at cell 46 of page 3.
    setup[SETUP_MARKER_SCAN] = 12;
    m_pView->m_SysSettings.m_nValues[SWM_SETTING_A] = 4;
    m_pView->m_SysSettings.m_nValues[SWM_SETTING_B] = 7;
    m_pView->m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 1;
    struct Case {
        int page;
        std::vector<std::pair<int, int>> cells;
    } const cases[] = {
        {1, {{13, CharToGlyph('1')}, {14, CharToGlyph('3')}, {30, CharToGlyph('M')}, {46, kOn}, {62, kOff}}},
        {2, {{14, CharToGlyph('3')}, {30, kOn}, {46, kOn}, {62, kOff}}},
        {3, {{13, CharToGlyph('4')}, {14, CharToGlyph('7')}, {30, CharToGlyph('S')}, {46, CharToGlyph('C')}}},
        {7, {{30, CharToGlyph('S')}}},   // any other page number shows page 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        m_pView->Panel().m_nPanelSetupPage = c.page;
        m_pView->Panel().ShowSetupScreen();
        for (const auto& [cell, glyph] : c.cells)
            EXPECT_EQ(Cell(cell), glyph) << cell;
    }
    EXPECT_EQ(Cell(0), CharToGlyph('S'));   // the page's label
    // The value 2 showed as M above; 4 has no letter, and the cell must be blank instead of
    // keeping the earlier one.
    setup[SETUP_FLAG10] = 4;
    m_pView->Panel().m_nPanelSetupPage = 1;
    m_pView->Panel().ShowSetupScreen();
    EXPECT_EQ(Cell(30), CharToGlyph(' '));
}

TEST_F(SetupPages, ValuesSetInSetIdShowOnThePagesAndWriteSendsWhatAPageConfirmed)
{
    // The handler has to be in place before OnSetId, which opens the dialog and returns once the
    // handler has clicked a button.
    m_backend.OnDialog(CSetIDDlg::IDD, [&](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_SETID_STATION, "42");
        dialog.CheckDlgButton(IDC_SETID_FLAG11, BST_CHECKED);
        dialog.CheckDlgButton(IDC_SETID_COUNTER_RETAIN, BST_CHECKED);
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    m_pView->OnSetId();
    m_pView->Panel().m_nPanelSetupPage = 1;
    m_pView->Panel().ShowSetupScreen();
    EXPECT_EQ(Cell(13), CharToGlyph('4'));
    EXPECT_EQ(Cell(14), CharToGlyph('2'));
    EXPECT_EQ(Cell(46), kOn);
    m_pView->Panel().m_nPanelSetupPage = 2;
    m_pView->Panel().ShowSetupScreen();
    EXPECT_EQ(Cell(46), kOn);

    // Not linked: OK stores the page's values and sends nothing.
    Confirm(2, 46, {{14, 2}, {30, 1}, {46, 0}, {62, 1}});
    EXPECT_EQ(m_pView->m_nPanelSetup[SETUP_COUNTER_RETAIN], 0);
    EXPECT_EQ(m_pView->m_nPanelSetup[SETUP_KEYS_AS_INPUTS], 1);
    EXPECT_EQ(m_pView->m_nPanelSetup[SETUP_EXTENSION_UNITS], 2);
    EXPECT_EQ(m_pView->Panel().m_nPanelEditState, 0);
    // The cursor stands on cell 46, whose setting has just become 0. The glyph kept under the
    // cursor must be the new one, or moving the cursor away would bring back the old state.
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, kOff);
    EXPECT_TRUE(m_pView->GetDocument()->IsModified());

    // Write sends what the page confirmed.
    CWriteViewHost host(*m_pView);
    EXPECT_EQ(host.Settings().counterRetain, 0);
    EXPECT_EQ(host.Settings().keysAsInputs, 1);
    EXPECT_EQ(host.Settings().extensionUnits, 2);

    // The Set ID dialog opens with what the page confirmed.
    BOOL retainChecked = TRUE;
    // Starting from TRUE makes the last check fail if the dialog never opens. Cancel leaves the
    // settings as they are.
    m_backend.OnDialog(CSetIDDlg::IDD, [&](CDialog& dialog) {
        retainChecked = dialog.IsDlgButtonChecked(IDC_SETID_COUNTER_RETAIN);
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    });
    m_pView->OnSetId();
    EXPECT_FALSE(retainChecked);
}

TEST_F(SetupPages, OkOutsideValueEditingDoesNothing)
{
    m_pView->Panel().m_nPanelEditState = 0;
    // On page 1 cell 30 belongs to SETUP_FLAG10, so an OK taken by mistake would turn its 1 into
    // 3.
    Panel().HmiEditDigit(30) = 3;
    m_pView->Panel().m_nPanelSetupPage = 1;
    m_pView->Panel().ConfirmSetupEdit();
    EXPECT_EQ(m_pView->m_nPanelSetup[SETUP_FLAG10], 1);
    EXPECT_FALSE(m_pView->GetDocument()->IsModified());
}

TEST_F(SetupPages, TheStationSentWithIwBecomesTheStationOfLaterFrames)
{
    LinkTo(3.0f, "3.0");
    // The cursor is on the station's first digit. Digits 0 and 5 make station 5, which goes out as
    // IW05 with no SW frame after it.
    Confirm(1, 13, {{13, 0}, {14, 5}, {30, 1}});
    EXPECT_EQ(Written("IW"), Payloads{"IW05"});
    EXPECT_TRUE(Written("SW").empty());
    EXPECT_EQ(m_pView->GetDocument()->m_nStationId, 5);
    EXPECT_EQ(g_nStationNumber, 5);
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    // A frame built afterwards carries the new station in its bytes 2 and 3, which shows that the
    // frame builder follows the change too.
    CRelayProtocol::BuildReadId(frame);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(frame) + 2, 2), "05");
}

TEST_F(SetupPages, SwSendsBackTheRelaysOtherSettings)
{
    LinkTo(3.0f, "3.0", "1" "X" "0110");   // byte 7, byte 8, bytes 9-12
    Confirm(1, 30, {{13, 0}, {14, 1}, {30, 2}, {46, 1}, {62, 0}});
    // Byte 10 goes from the relay's 1 to the 2 edited at cell 30. The X answered in byte 8 doesn't
    // stop the write, and 1 is sent in its place.
    EXPECT_EQ(Written("SW"), Payloads{"SW110210"});
    // The first frame after the mark reads the relay's ID, ahead of the write.
    EXPECT_EQ(Sent()[m_nMark].substr(0, 2), "IR");
}

TEST_F(SetupPages, XwCarriesTheKeysBitAboveFirmware16)
{
    // The firmware number is 2.0 in both rounds and just the text differs, so the choice follows
    // the text. The payloads 03 and 01 differ by 2, the bit for the keys setting edited to 1 at
    // cell 62.
    for (const auto& [text, flags] : {std::pair{"2.0", "XW03"}, std::pair{"1.5", "XW01"}}) {
        SCOPED_TRACE(text);
        LinkTo(2.0f, text);
        Confirm(2, 30, {{14, 0}, {30, 1}, {46, 0}, {62, 1}});
        EXPECT_EQ(Written("XW"), Payloads{flags});
    }
}

TEST_F(SetupPages, PageThreeWritesSwmOrTheDisplayValuesByCursorAndFirmware)
{
    LinkTo(3.5f, "3.5");
    Confirm(3, 46, {{13, 0}, {14, 0}, {30, 0}, {46, 6}});
    EXPECT_EQ(m_pView->m_nPanelSetup[SETUP_MARKER_SCAN], 6);
    EXPECT_TRUE(Written("SW").empty());   // no SWU below firmware 3.8, nor anything else
    EXPECT_EQ(Written("SRU").size(), 0u);

    LinkTo(3.8f, "3.8");
    Confirm(3, 46, {{13, 0}, {14, 0}, {30, 0}, {46, 6}});
    // The edited 6 takes the place of the 7 the relay answered, and the 2 after the A goes out as
    // 0. The other characters return as they were read.
    EXPECT_EQ(Written("SWU"), Payloads{"SWU0305A0060000"});
    // There is no new LinkTo here, so earlier frames still count and the newest is taken with
    // back(). With the cursor on 14, the edited 98 replaces the relay's 12, but its last digit
    // stays 5 although cell 30 was edited as well.
    Confirm(3, 14, {{13, 9}, {14, 8}, {30, 1}, {46, 6}});
    EXPECT_EQ(Written("SWM").back(), "SWM9834075");   // the relay's digits 3 and 4, its value and last digit
    // With the cursor on 30 it is the reverse: the last digit becomes 1 and the relay's own 12 is
    // sent back, not the 98 on the page.
    Confirm(3, 30, {{13, 9}, {14, 8}, {30, 1}, {46, 6}});
    EXPECT_EQ(Written("SWM").back(), "SWM1234071");
}

TEST_F(SetupPages, AFailedReadOrABadFieldWritesNothing)
{
    struct Case {
        const char* what;
        std::function<void(CTestRelay&)> fault;
    } const cases[] = {
        {"refused SR",
         [](CTestRelay& relay) {
             // The refusal is repeated for as many attempts as a transaction makes; with fewer, a
             // retry would succeed and the write would follow.
             relay.InjectFault("SR", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, '4');
         }},
        {"a letter in a flag", [](CTestRelay& relay) { relay.SetReply("SR", "1X0G10"); }},
        {"a letter in the SRM value", [](CTestRelay& relay) { relay.SetReply("SRM", "M12340X5"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // LinkTo comes before the fault because it sets good answers for SR and SRM, which would
        // otherwise overwrite the bad ones.
        LinkTo(3.0f, "3.0");
        c.fault(m_relay);
        const int before = m_pView->m_nPanelSetup[SETUP_FLAG11];
        // The flag is flipped in each round, so the check on the stored value can't pass on what
        // the round before left.
        Confirm(1, 46, {{13, 0}, {14, 1}, {30, 1}, {46, !before}, {62, 0}});
        EXPECT_TRUE(Written("SW").empty());
        EXPECT_EQ(m_pView->m_nPanelSetup[SETUP_FLAG11], !before);   // stored all the same
        m_backend.PumpMessages();
    }
}

// The analog page: channels 3 and 4 selected, channel 3 edited to gain 100
// and offset -5.
class AnalogSetPage : public SetupPages {
protected:
    // Cells 11 to 13 hold channel 3's gain and 27 to 29 its offset, a sign digit first: 0, 0, 5 is
    // -5. Channel 4 is two rows lower, where 0, 2, 0 is a gain of 20 and 1, 1, 2 is +12, not 112.
    void EditChannelThree()
    {
        Panel().AnalogSetupPage(0) = 1;
        m_pView->Panel().m_nPanelEditState = 10;
        const int digits[][2] = {{11, 1}, {12, 0}, {13, 0}, {27, 0}, {28, 0}, {29, 5},
                                 {43, 0}, {44, 2}, {45, 0}, {59, 1}, {60, 1}, {61, 2}};
        for (const auto& d : digits)
            Panel().HmiEditDigit(d[0]) = d[1];
        Panel().LcdCursor() = 13;
    }
};

TEST_F(AnalogSetPage, OkStoresThePairAndSendsEveryChannel)
{
    LinkTo(3.0f, "1.5");
    EditChannelThree();
    m_pView->Panel().ConfirmAnalogEdit();
    EXPECT_EQ(m_pView->m_nAnalogGain[2], 100);
    EXPECT_EQ(m_pView->m_nAnalogOffset[2], -5);
    EXPECT_EQ(m_pView->m_nAnalogSign[2], 0);
    EXPECT_EQ(m_pView->m_nAnalogGain[3], 20);
    EXPECT_EQ(m_pView->m_nAnalogOffset[3], 12);
    const Payloads aw = Written("AW");
    ASSERT_EQ(aw.size(), 4u);
    // The channel, three gain digits, the sign and two offset digits. Channels 1 and 2 are sent as
    // well, though the page edits just 3 and 4, hence index 2 for channel 3.
    EXPECT_EQ(aw[2], "AW3100-05");
    EXPECT_EQ(aw[3], "AW4020+12");
    // The page shows the stored pair.
    EXPECT_EQ(Cell(2), CharToGlyph('3'));
    EXPECT_EQ(Cell(27), LcdGlyph::Minus);
    EXPECT_EQ(Cell(59), 290);
    // Cell 13 is the last digit of the gain 100.
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, CharToGlyph('0'));
}

TEST_F(AnalogSetPage, ARefusedChannelStopsTheRestAndUnlinkedNothingIsSent)
{
    LinkTo(3.0f, "2.0");
    m_relay.InjectFault("AW2", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, '4');
    EditChannelThree();
    m_pView->Panel().ConfirmAnalogEdit();
    m_backend.PumpMessages();
    const Payloads aw = Written("AW");
    ASSERT_FALSE(aw.empty());
    // The character after AW is the channel. Repeats for the refused channel 2 are allowed, but 3
    // and 4 must not follow.
    for (const std::string& frame : aw)
        EXPECT_LT(frame[2], '3') << frame;

    m_pView->m_bLinked = 0;
    // Counted over the whole list of requests, so a frame of any kind sent without a link would
    // show.
    const size_t sent = Sent().size();
    EditChannelThree();
    m_pView->Panel().ConfirmAnalogEdit();
    EXPECT_EQ(Sent().size(), sent);
    EXPECT_EQ(m_pView->m_nAnalogGain[2], 100);
}

TEST_F(AnalogSetPage, SetAnalogRedrawsTheShownPageUnderItsCursor)
{
    // These three values put the panel on its analog page, which is when OnSetAnalog has something
    // to redraw.
    m_pView->m_bKeyPadMode = 1;
    Panel().DisplayMode() = 2;
    Panel().MenuState() = 10;
    m_pView->Panel().ShowAnalogSetScreen();
    Panel().LcdCursor() = 13;
    Panel().m_nCursorSavedGlyph = Cell(13);
    Panel().LcdCell(13) = 506;   // the cursor shows
    m_backend.OnDialog(CSetAnalogDlg::IDD, [&](CDialog& dialog) {
        dialog.SetDlgItemText(CSetAnalogDlg::GainID(0), "123");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    m_pView->OnSetAnalog();
    EXPECT_EQ(Cell(11), CharToGlyph('1'));
    EXPECT_EQ(Cell(12), CharToGlyph('2'));
    EXPECT_EQ(Cell(13), CharToGlyph('3'));
    // The saved glyph has to follow the redraw from the old digit to 3; otherwise the cursor would
    // put the old digit back when it leaves the cell.
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, CharToGlyph('3'));
}

} // namespace
