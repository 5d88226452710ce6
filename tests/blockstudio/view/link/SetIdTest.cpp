// Set ID: the station and system settings the program keeps, the frames a
// linked relay is sent by its firmware, and the counters and data links
// that follow the dialog.
#include "blockstudio/support/AppFixture.h"
#include "diagram/PanelSetupSettings.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CLink.h"
#include "dialogs/link/CSetIDDlg.h"
#include "document/CTamblePCDoc.h"

#include "link/CLinkPort.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"

#include "fbd_link_dialog_ids.h"

#include <functional>

namespace {

using Payloads = std::vector<std::string>;

// Starts the application with a fresh program for each test. A test sets state on the view or its
// document, runs the dialog through RunSetId, then reads back the stored settings, the document or
// the frames the test relay recorded.
class SetIdTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        // A message box raised while a dialog is handled gets OK as its answer, so a refusal that
        // shows one does not hold up the run.
        m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        m_pView = NewProgram();
        ASSERT_NE(m_pView, nullptr);
        m_pView->GetDocument()->m_nStationId = 3;
    }
    void TearDown() override
    {
        // Queued messages are handled while the port and the relay still exist. The port is closed
        // before the relay whose pseudo terminal it was opened on, and the base class comes last
        // because the view belongs to the application.
        m_backend.PumpMessages();
        g_LinkPort.Close();
        m_relay.Stop();
        AppFixture::TearDown();
    }

    void LinkTo(float firmware, const char* firmwareText)
    {
        // The port is opened and the replies are set on the first call. Later calls in the same
        // test keep the connection and change just the firmware, so a loop can step through
        // versions on one relay.
        if (!g_LinkPort.IsOpen()) {
            const std::string pty = m_relay.StartPty();
            ASSERT_EQ(g_LinkPort.Open(pty.c_str()), CSerial::LINK_OK);
            g_LinkPort.SetupReadTimer(19200, CTestRelay::kAnsweredReplyWaitMs);
            for (const char* letters : { "IW", "SW", "XW" })
                m_relay.SetReply(letters, "");
            m_relay.SetReply("SWM", "M");
            m_relay.SetReply("SWU", "U");
        }
        // The linked state is written straight into the view, with no connect sequence. The
        // numeric version and its text are set independently and need not agree. Station 3 matches
        // the one SetUp gives the document.
        m_pView->m_bLinked = 1;
        m_pView->m_fFirmwareVersion = firmware;
        m_pView->m_strFirmware = firmwareText;
        g_nStationNumber = 3;
    }
    // Runs Set ID; drive acts on the open dialog, then OK is pressed.
    // Whether the dialog stayed open after OK.
    BOOL RunSetId(std::function<void(CDialog&)> drive = {})
    {
        // The callback is registered first because OnSetId runs the modal dialog and calls it from
        // inside. ContinueModal turns false once the dialog has been ended, so TRUE after the
        // click on OK means the dialog refused to close.
        BOOL stayedOpen = FALSE;
        m_backend.OnDialog(CSetIDDlg::IDD, [&](CDialog& dialog) {
            if (drive)
                drive(dialog);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
            stayedOpen = dialog.ContinueModal();
        });
        m_pView->OnSetId();
        return stayedOpen;
    }
    Payloads Sent()
    {
        Payloads payloads;
        // Five characters are cut from the front and three from the back: a 12 character frame
        // leaves the 4 at positions 5 to 8. Frames must have at least 8 characters, as the
        // subtraction is unsigned.
        for (const std::string& frame : m_relay.Requests())
            payloads.push_back(frame.substr(5, frame.size() - 8));
        m_nSeen = payloads.size();
        return payloads;
    }
    Payloads SentSinceLast()
    {
        // The old mark is copied before Sent moves it to the end; read afterwards it would always
        // give an empty result. With 4 frames seen and 7 recorded, the last 3 are returned.
        const size_t seen = m_nSeen;
        const Payloads all = Sent();
        return Payloads(all.begin() + long(seen), all.end());
    }

    CTestRelay m_relay;
    CTamblePCView* m_pView = nullptr;
    size_t m_nSeen = 0;
};

TEST_F(SetIdTest, TheStationStaysWithinZeroTo99)
{
    CString shown;
    EXPECT_FALSE(RunSetId([&](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_SETID_STATION, "100");
        // The change handler is called by hand, and it is what turns 100 into 99 in the field
        // before OK is pressed.
        static_cast<CSetIDDlg&>(dialog).OnChangeStation();
        shown = dialog.GetDlgItem(IDC_SETID_STATION)->GetWindowText();
    }));
    EXPECT_EQ(shown, "99");
    EXPECT_EQ(m_pView->GetDocument()->m_nStationId, 99);

    // Here the change handler is not called, so -1 reaches OK as typed. OK refuses it and the 99
    // stored by the first run stays.
    EXPECT_TRUE(RunSetId([](CDialog& dialog) { dialog.SetDlgItemText(IDC_SETID_STATION, "-1"); }));
    EXPECT_EQ(m_pView->GetDocument()->m_nStationId, 99);
}

TEST_F(SetIdTest, ASettingOutOfItsRangeOpensOffAndIsStoredAsZero)
{
    // 95 is outside what the scan delay accepts. The dialog then shows 6 in a disabled field, and
    // OK writes 0, neither 95 nor the 6 on display.
    m_pView->m_SysSettings.m_nValues[4] = 95;
    BOOL editEnabled = TRUE;
    CString editText;
    UINT offChecked = 0;
    RunSetId([&](CDialog& dialog) {
        editEnabled = dialog.GetDlgItem(IDC_SETID_SCAN_DELAY)->IsWindowEnabled();
        editText = dialog.GetDlgItem(IDC_SETID_SCAN_DELAY)->GetWindowText();
        offChecked = dialog.IsDlgButtonChecked(IDC_SETID_SCAN_DELAY_OFF);
    });
    EXPECT_FALSE(editEnabled);
    EXPECT_EQ(editText, "6");
    EXPECT_EQ(offChecked, UINT(BST_CHECKED));
    EXPECT_EQ(m_pView->m_SysSettings.m_nValues[4], 0);
}

TEST_F(SetIdTest, TheMarkerScanIsStoredByRadioAndGroup)
{
    CString text;
    RunSetId([&](CDialog& dialog) {
        CHeadlessBackend::ClickButton(&dialog, IDC_SETID_MARKERS_N);
        static_cast<CComboBox*>(dialog.GetDlgItem(IDC_SETID_MARKER_GROUP))->SetCurSel(3);
        // Called after both the radio and the group are set, so the text describes the final
        // choice. Group index 3 with this radio is stored as the single value 8.
        static_cast<CSetIDDlg&>(dialog).OnMarkerScanChanged();
        text = dialog.GetDlgItem(IDC_SETID_MARKER_TEXT)->GetWindowText();
    });
    EXPECT_EQ(m_pView->m_nPanelSetup[SETUP_MARKER_SCAN], 8);
    EXPECT_NE(text.Find("63"), -1);
}

TEST_F(SetIdTest, ALinkedRelayIsSentTheFramesItsFirmwareTakes)
{
    m_pView->m_nPanelSetup[SETUP_EXTENSION_FLAG] = 1;
    m_pView->m_nPanelSetup[SETUP_KEYS_AS_INPUTS] = 1;
    struct Case {
        float firmware;
        const char* text;
        Payloads letters;      // the letters of the frames sent, in order
        char xwFlags;          // XW's second digit
    } const cases[] = {
        { 2.5f, "1.6", { "IW", "SW1", "XW" }, '1' },
        { 3.0f, "1.7", { "IW", "SW1", "SWM", "XW" }, '3' },
        { 3.1f, "3.1", { "IW", "SW1", "SWM", "SWU", "XW" }, '3' },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LinkTo(c.firmware, c.text);
        // The result is dropped on purpose: the call moves the mark past the frames of earlier
        // cases.
        SentSinceLast();

        EXPECT_FALSE(RunSetId());

        const Payloads sent = SentSinceLast();
        // The size must match before the loop and back() index into the frames. Just the leading
        // letters are compared, not the rest of the payload.
        ASSERT_EQ(sent.size(), c.letters.size());
        for (size_t n = 0; n < sent.size(); ++n)
            EXPECT_EQ(sent[n].substr(0, c.letters[n].size()), c.letters[n]);
        // XW is the last frame in all three cases. Index 3 skips the two letters and the first
        // digit.
        EXPECT_EQ(sent.back()[3], c.xwFlags);
    }
}

TEST_F(SetIdTest, Language8GoesOutAs0BelowFirmware32UnlessTheRelayIsOfTheAlternateBrand)
{
    m_pView->m_nPanelLanguage = 8;
    struct Case {
        float firmware;
        const char* brandWord;
        char sent;
    } const cases[] = {
        { 3.1f, "", '0' }, { 3.1f, CRelayProtocol::kAlternateBrandWord, '8' }, { 3.2f, "", '8' },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        LinkTo(c.firmware, "3.1");
        // LinkTo leaves the brand word alone, so it is set for each case; otherwise the word of
        // the second case would still apply to the third.
        m_pView->m_strBrandWord = c.brandWord;
        SentSinceLast();
        RunSetId();
        const Payloads sent = SentSinceLast();
        ASSERT_GE(sent.size(), 2u);
        // Frame 1 is the SW frame that follows IW, and index 2 is the character right after its
        // two letters.
        EXPECT_EQ(sent[1][2], c.sent);
    }
}

TEST_F(SetIdTest, AFailedExchangeKeepsTheDialogOpenButXwIsNotLookedAt)
{
    LinkTo(3.0f, "3.0");
    // The error is repeated for as many attempts as a transaction makes, so no retry can succeed.
    m_relay.InjectFault("SWM", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, '4');
    EXPECT_TRUE(RunSetId());

    m_relay.InjectFault("XW", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, '4');
    EXPECT_FALSE(RunSetId());
}

TEST_F(SetIdTest, ClearingCounterRetainZeroesTheCountsAndDataLinksTakeTheStation)
{
    m_pView->m_nPanelSetup[SETUP_COUNTER_RETAIN] = 1;
    CCounter* counter = new CCounter;
    counter->m_nType = int(BlockType::Counter);
    counter->m_nCurrent = 42;
    CLink* link = new CLink;
    link->m_nType = int(BlockType::DataLink);
    link->m_nMode = 0;
    // The items are put in the list by hand, so the count has to be raised along with the vector.
    for (CItemBase* item : { static_cast<CItemBase*>(counter), static_cast<CItemBase*>(link) }) {
        m_pView->m_Items.m_items.push_back(item);
        ++m_pView->m_Items.m_nCount;
    }
    // Cleared so that the modified flag checked below can come only from the dialog run.
    m_pView->GetDocument()->SetModifiedFlag(FALSE);

    EXPECT_FALSE(RunSetId([](CDialog& dialog) {
        // The setting starts at 1, so the box opens checked and one click clears it.
        CHeadlessBackend::ClickButton(&dialog, IDC_SETID_COUNTER_RETAIN);
        dialog.SetDlgItemText(IDC_SETID_STATION, "13");
    }));

    EXPECT_EQ(m_pView->m_nPanelSetup[SETUP_COUNTER_RETAIN], 0);
    EXPECT_EQ(counter->m_nCurrent, 0);
    EXPECT_TRUE(m_pView->GetDocument()->IsModified());
    // Station 13 is not copied as it stands: a data link in mode 0 ends up with station 5 and link
    // bit 41.
    EXPECT_EQ(link->m_nStation, 5);
    EXPECT_EQ(link->m_nLinkBit, 41);
}

}  // namespace
