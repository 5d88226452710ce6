// Set Analog: the eight channels' gains and offsets stored in the program,
// the frames a linked relay is sent by its firmware (against the test
// relay on a pseudo-terminal), and the front panel's analog page.
#include "blockstudio/support/AppFixture.h"

#include "dialogs/analog/CSetAnalogDlg.h"
#include "document/CTamblePCDoc.h"

#include "link/CLinkPort.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"

#include <functional>

namespace {

// Runs the Set Analog dialog on a new program and checks the gains and offsets stored in the view,
// the frames received by a test relay, and the refresh of the front panel. LinkTo connects the
// global link port to the relay and sets the firmware text, which decides how many channels are
// sent. RunSetAnalog then plays the user and closes the dialog with OK or Cancel. Without LinkTo,
// the tests look at the program alone.
class SetAnalogTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        // Message boxes are answered with OK at once, since nobody is there to close them.
        m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        m_pView = NewProgram();
        ASSERT_NE(m_pView, nullptr);
        // Station 1 appears as the 01 at the start of each expected frame.
        m_pView->GetDocument()->m_nStationId = 1;
        // Cleared last, so that a modified document later in a test can only come from the test's
        // own steps.
        m_pView->GetDocument()->SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        // The port is global and outlives the test, so it is closed here, before the relay at its
        // other end stops.
        g_LinkPort.Close();
        m_relay.Stop();
        AppFixture::TearDown();
    }
    void LinkTo(const char* firmwareText)
    {
        const std::string pty = m_relay.StartPty();
        ASSERT_EQ(g_LinkPort.Open(pty.c_str()), CSerial::LINK_OK);
        g_LinkPort.SetupReadTimer(19200, CTestRelay::kAnsweredReplyWaitMs);
        // Gives the relay a reply to AW, the command that carries one channel, so that the
        // transactions succeed unless a test injects a fault.
        m_relay.SetReply("AW", "");
        m_pView->m_bLinked = 1;
        m_pView->m_strFirmware = firmwareText;
    }
    // Runs Set Analog with `drive` as the user, then OK or Cancel.
    void RunSetAnalog(std::function<void(CDialog&)> drive, int button = IDOK)
    {
        // The handler must be registered before DoModal, which returns only once the dialog has
        // closed. For the same reason it can hold references to the local arguments.
        m_backend.OnDialog(CSetAnalogDlg::IDD, [&](CDialog& dialog) {
            drive(dialog);
            CHeadlessBackend::ClickButton(&dialog, button);
        });
        CSetAnalogDlg dialog(m_pView);
        dialog.DoModal();
    }
    static void Type(CDialog& dialog, int id, const char* text) { dialog.SetDlgItemText(id, text); }
    static CString Text(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }
    // The channel digits of each AW frame the relay received.
    std::vector<std::string> SentChannels() const
    {
        std::vector<std::string> channels;
        // Position 7 follows STX, "?", two station digits, "T" and "AW".
        for (const std::string& frame : m_relay.Requests())
            channels.push_back(frame.substr(7, 1));
        return channels;
    }

    CTestRelay m_relay;
    CTamblePCView* m_pView = nullptr;
};

const std::string kStx = "\x02";
const std::string kEtx = "\x03";

TEST_F(SetAnalogTest, FramesCarryEachChannelsGainAndSignedOffset)
{
    LinkTo("2.0");
    RunSetAnalog([](CDialog& dialog) {
        Type(dialog, CSetAnalogDlg::GainID(0), "10");
        Type(dialog, CSetAnalogDlg::OffsetID(0), "+5");
        Type(dialog, CSetAnalogDlg::GainID(1), "7");
        Type(dialog, CSetAnalogDlg::OffsetID(1), "-5");
        // An offset typed without a sign is taken as plus, so it is stored as 50 with flag 1 and
        // sent as +50.
        Type(dialog, CSetAnalogDlg::OffsetID(2), "50");
    });
    const int offsets[] = {5, -5, 50};
    const int plus[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_pView->m_nAnalogOffset[i], offsets[i]) << i;
        EXPECT_EQ(m_pView->m_nAnalogSign[i], plus[i]) << i;
    }
    const std::vector<std::string> frames = m_relay.Requests();
    ASSERT_EQ(frames.size(), 8u);
    // After AW come the channel digit, three gain digits, the sign and two offset digits: channel
    // 1, 010, +05.
    EXPECT_EQ(frames[0], kStx + "?01TAW1010+05E0" + kEtx);
    EXPECT_EQ(frames[1].substr(7, 7), "2007-05");
    EXPECT_EQ(frames[2].substr(7, 7), "3010+50");
    // Channel 8 was not touched: it goes out with the program's own gain of 10 and an offset of
    // zero whose flag is minus, hence -00.
    EXPECT_EQ(frames[7].substr(7, 7), "8010-00");
    EXPECT_TRUE(m_pView->GetDocument()->IsModified());
}

TEST_F(SetAnalogTest, OlderFirmwareTakesFourChannelsAndNoLinkTakesNone)
{
    LinkTo("1.6");
    RunSetAnalog([](CDialog&) {});
    EXPECT_EQ(SentChannels(), (std::vector<std::string>{"1", "2", "3", "4"}));

    // The port stays open; the flag alone stops the sending. The relay's count therefore stays at
    // the 4 frames of the first run, while the new gain is still stored.
    m_pView->m_bLinked = 0;
    RunSetAnalog([](CDialog& dialog) { Type(dialog, CSetAnalogDlg::GainID(7), "123"); });
    EXPECT_EQ(m_relay.RequestCount(), 4);
    EXPECT_EQ(m_pView->m_nAnalogGain[7], 123);
}

TEST_F(SetAnalogTest, ARefusedFrameEndsTheSendingButKeepsTheValues)
{
    LinkTo("2.0");
    // The fault lasts for as many attempts as a transaction makes, so no retry can get channel 3
    // through.
    m_relay.InjectFault("AW3", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, '4');
    RunSetAnalog([](CDialog& dialog) { Type(dialog, CSetAnalogDlg::GainID(5), "999"); });
    std::vector<std::string> channels = SentChannels();
    // The retries repeat channel 3 in the list; dropping equal neighbours leaves the order in
    // which the channels were tried.
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    EXPECT_EQ(channels, (std::vector<std::string>{"1", "2", "3"}));
    // Channel 6 was never sent, yet its gain is stored: the values reach the program whether or
    // not the relay takes them.
    EXPECT_EQ(m_pView->m_nAnalogGain[5], 999);
    EXPECT_TRUE(m_pView->GetDocument()->IsModified());
}

TEST_F(SetAnalogTest, EditsRevertOutOfRangeTextsAndCancelKeepsTheProgram)
{
    m_pView->m_nAnalogGain[0] = 12;
    m_pView->m_nAnalogOffset[0] = -3;
    std::vector<CString> seen;
    RunSetAnalog(
        [&](CDialog& dialog) {
            seen.push_back(Text(dialog, CSetAnalogDlg::OffsetID(0)));
            for (const char* gain : {"1000", "-1"}) {
                Type(dialog, CSetAnalogDlg::GainID(0), gain);
                seen.push_back(Text(dialog, CSetAnalogDlg::GainID(0)));
            }
            // A lone minus stays in the edit because it may be the start of an offset; the other
            // two fall back to -3.
            for (const char* offset : {"0", "+51", "-"}) {
                Type(dialog, CSetAnalogDlg::OffsetID(0), offset);
                seen.push_back(Text(dialog, CSetAnalogDlg::OffsetID(0)));
            }
            Type(dialog, CSetAnalogDlg::GainID(0), "500");
        },
        IDCANCEL);
    EXPECT_EQ(seen, (std::vector<CString>{"-3", "12", "12", "-3", "-3", "-"}));
    EXPECT_EQ(m_pView->m_nAnalogGain[0], 12);
    // Writing the view's members directly at the start does not mark the document, so the flag
    // shows that Cancel changed nothing.
    EXPECT_FALSE(m_pView->GetDocument()->IsModified());
}

// Stands in for the front panel: records what the program held when the
// dialog asked for the analog page to be drawn anew.
class PanelWatchingSetAnalogDlg : public CSetAnalogDlg {
public:
    using CSetAnalogDlg::CSetAnalogDlg;
    int m_nCalls = 0;
    int m_nGainSeen = 0;
    BOOL m_bModifiedSeen = FALSE;

protected:
    // Records instead of drawing, so no front panel is needed. It reads the program at the moment
    // of the call, which shows whether storing came first.
    void RefreshPanelAnalogPage() override
    {
        ++m_nCalls;
        m_nGainSeen = m_pProgram->m_nAnalogGain[0];
        m_bModifiedSeen = m_pProgram->GetDocument()->IsModified();
    }

public:
    CTamblePCView* m_pProgram = nullptr;
};

TEST_F(SetAnalogTest, TheFrontPanelIsRefreshedAfterTheValuesAreStoredAndOnlyOnOk)
{
    // Cancel goes first, so a gain of 456 seen in the OK pass cannot be left over from an earlier
    // OK. The handler refers to the loop's button and is therefore registered anew in each pass.
    for (int button : {IDCANCEL, IDOK}) {
        m_backend.OnDialog(CSetAnalogDlg::IDD, [&](CDialog& dialog) {
            Type(dialog, CSetAnalogDlg::GainID(0), "456");
            CHeadlessBackend::ClickButton(&dialog, button);
        });
        PanelWatchingSetAnalogDlg dialog(m_pView);
        // Must be set before DoModal, because the refresh reads the program through it.
        dialog.m_pProgram = m_pView;
        dialog.DoModal();
        EXPECT_EQ(dialog.m_nCalls, button == IDOK ? 1 : 0);
        if (button == IDOK) {
            EXPECT_EQ(dialog.m_nGainSeen, 456);
            EXPECT_TRUE(dialog.m_bModifiedSeen);
        }
    }
}

}  // namespace
