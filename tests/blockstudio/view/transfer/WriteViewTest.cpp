// The Write command on a program linked to the test relay, end to end: the
// command from the main window's menu, its questions in the program's
// dialogs, the download on the tick of its timer with the progress window,
// the end messages and the relay run again through Run!.
#include "blockstudio/support/NewProgramFixture.h"
#include "RelayPort.h"

#include "blockstudio/support/DiagramParts.h"
#include "blockstudio/support/PlacedBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CPID.h"
#include "dialogs/CConfirmDlg.h"
#include "dialogs/link/CPasswordDlg.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "fbd_link_dialog_ids.h"
#include "fbd_transfer_ids.h"
#include "fbd_view_mode_ids.h"
#include "link/CDialogLinkPrompts.h"
#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "link/CLinkedView.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"
#include "view/editing/NumberedBlocks.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kStation = 7;
constexpr UINT kDownloadTimer = CLinkedView::TIMER_DOWNLOAD_STEP;
enum { kFirmwarePane = 1, kLinkPane = 3 };
const CString kCommunicationError = "Communication Error!!!";

class QuietPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString& text) override { m_Shown.push_back(text); }
    BOOL Confirm(const CString&) override { return FALSE; }
    std::vector<CString> m_Shown;
};

class WriteViewTest : public NewProgramFixture {
protected:
    void SetUp() override
    {
        NewProgramFixture::SetUp();
        if (HasFatalFailure())
            return;
        CTamblePCDoc& document = *m_view->GetDocument();
        document.m_nStationId = kStation;
        g_strBrandCode = "T";
        OpenRelayPort(m_relay, m_prompts);
        if (HasFatalFailure())
            return;
        g_LinkPort.SetLinkedView(&m_view->m_LinkedView);
        m_view->m_bLinked = 1;
        m_memory.m_nModel = CTamblePCView::GetBrandModelCode(document.m_nModelIndex);
        UseFirmware("31", 3.1f);
        m_backend.SetMessageBoxAnswer([this](const CString& text, UINT) {
            m_boxes.push_back(text);
            return IDOK;
        });
        m_backend.OnDialog(CConfirmDlg::IDD, [this](CDialog& dialog) {
            const CString text = static_cast<CConfirmDlg&>(dialog).m_strText;
            m_questions.push_back(text);
            CHeadlessBackend::ClickButton(&dialog, m_declined.count(text) ? IDCANCEL : IDOK);
        });
    }

    void TearDown() override
    {
        CloseRelayPort(m_relay);
        if (m_view)
            m_view->m_bMonitoring = 0;
        g_nStationNumber = 0;
        NewProgramFixture::TearDown();
    }

    // The relay's "MR" digits and the version the link read from them.
    void UseFirmware(const char* digits, float version)
    {
        m_memory.m_strFirmware = digits;
        m_memory.m_strVersion = std::string(digits) + "0";
        m_view->m_fFirmwareVersion = version;
        m_view->m_strFirmware.Format("%c.%c", digits[0], digits[1]);
    }

    // I01 inverted by B012 into M01; Q01 held high.
    void AddSmallDiagram()
    {
        AddBlock(BlockType::Input, "I01", 0);
        AddBlock(BlockType::High, "High", 0);
        AddBlock(BlockType::Not, "B012", 1);
        AddBlock(BlockType::Output, "Q01", 1);
        AddBlock(BlockType::Marker, "M01", 1);
        Connect("I01", "B012");
        Connect("High", "Q01");
        Connect("B012", "M01");
    }

    void AddBlock(int type, const char* name, int inputs)
    {
        CItemBase* block = NewDiagramBlock(*m_view, type);
        block->m_nType = type;
        block->m_strName = name;
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        CPinList& pins = m_view->m_Pins;
        for (int label = 0; label <= inputs; ++label)
            AppendPin(pins, pins.GetMaxPinNumber() + 1, name, label, label == 0 ? 1 : 0);
    }

    void ClearDiagram()
    {
        for (CItemBase* item : m_view->m_Items.m_items)
            delete item;
        m_view->m_Items.m_items.clear();
        m_view->m_Items.m_nCount = 0;
        m_view->m_Pins.m_pins.clear();
        m_view->m_Pins.m_nCount = 0;
        m_view->m_Wires.m_wires.clear();
        m_view->m_Wires.m_nCount = 0;
    }

    // Output "0" of source into input "1" of target.
    void Connect(const char* source, const char* target)
    {
        m_view->ConnectPins(PinIndex(source, "0"), PinIndex(target, "1"));
    }

    int PinIndex(const char* owner, const char* label) const
    {
        const CPinList& pins = m_view->m_Pins;
        for (int i = 0; i < pins.m_nCount; ++i) {
            if (pins.m_pins[size_t(i)].m_strOwner == owner && pins.m_pins[size_t(i)].m_strLabel == label)
                return i;
        }
        return -1;
    }

    // Write from the menu, then the tick of the download it armed.
    void WriteAndDownload()
    {
        m_relay.UseMemory(m_memory);
        Main()->SendMessage(WM_COMMAND, ID_WRITE);
        ASSERT_EQ(m_backend.GetTimerInterval(m_view, kDownloadTimer), 400u);
        ASSERT_EQ(m_view->m_bWriting, 1);
        ASSERT_TRUE(m_backend.FireTimer(m_view, kDownloadTimer));
    }

    // Operation > Write to the relay, which goes silent at the commands
    // `deafTo`, through to the end of the write's messages.
    void WriteToARelayDeafTo(std::initializer_list<const char*> deafTo)
    {
        // The port keeps the prompts past the write.
        static CDialogLinkPrompts programPrompts;
        g_LinkPort.SetPrompts(&programPrompts);
        g_LinkPort.SetupReadTimer(19200, 150);
        for (const char* command : deafTo)
            m_relay.InjectFault(command, CTestRelay::Fault::Silence, -1);

        m_relay.UseMemory(m_memory);
        Main()->SendMessage(WM_COMMAND, ID_WRITE);
        if (m_backend.GetTimerInterval(m_view, kDownloadTimer) != 0)
            m_backend.FireTimer(m_view, kDownloadTimer);
        m_backend.PumpMessages();
    }

    // A small program written to a relay deaf, once cleared, to the
    // commands `deafTo`.
    void ExpectCauseBeforeIncompleteProgram(std::initializer_list<const char*> deafTo)
    {
        AddSmallDiagram();
        WriteToARelayDeafTo(deafTo);

        EXPECT_EQ(MessageTexts(), std::vector<CString>({ CString("Communication Error!!!"), Text(IDS_WRITE_INCOMPLETE) }));
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_FALSE(ProgressShown());
        EXPECT_EQ(m_view->m_bLinked, 0);
        EXPECT_EQ(m_view->m_bWriting, 0);
    }

    // A running relay stopped for the write that stops answering at the
    // commands `deafTo`: the messages come in order, each once, and with
    // the link gone nothing offers Run!, which would start the simulation.
    void ExpectNoRunOfferAfterTheLoss(std::initializer_list<const char*> deafTo, const std::vector<CString>& messages)
    {
        AddSmallDiagram();
        m_memory.m_bRunning = true;
        WriteToARelayDeafTo(deafTo);

        EXPECT_EQ(MessageTexts(), messages);
        EXPECT_EQ(m_questions, std::vector<CString>({ Text(IDS_STOP_TO_WRITE) }));
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(m_view->m_bSimulating, 0);
        EXPECT_EQ(m_view->m_bLinked, 0);
        EXPECT_EQ(m_view->m_bWriting, 0);
        EXPECT_EQ(Pane(kLinkPane), " " + Text(IDS_STATUS_OFFLINE));
        EXPECT_EQ(Pane(kFirmwarePane).Right(3), "*.*");
        EXPECT_EQ(m_relay.RequestCount("RU"), 0);
    }

    // Each block's points, by owner, label and direction, in list order.
    std::vector<CString> PointsOfEveryBlock() const
    {
        std::vector<CString> points;
        for (const CPin& pin : m_view->m_Pins.m_pins)
            points.push_back(pin.m_strOwner + (pin.m_nDirection == 1 ? ">" : "<") + pin.m_strLabel);
        return points;
    }

    CString Pane(int pane) const { return Main()->m_wndStatusBar.GetPaneText(pane); }

    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }

    BOOL ProgressShown() const
    {
        return m_view->m_dlgProgress.GetSafeHwnd() && m_view->m_dlgProgress.IsWindowVisible();
    }

    CTestRelay m_relay;
    CTestRelayMemory m_memory;
    QuietPrompts m_prompts;
    std::vector<CString> m_boxes;
    std::vector<CString> m_questions;
    std::set<CString> m_declined;
};

TEST_F(WriteViewTest, WriteFromTheMenuDownloadsOnTheTickAndEndsWithItsMessage)
{
    AddSmallDiagram();
    m_view->m_SysSettings.m_nValues[2] = 4;

    WriteAndDownload();

    const CTestRelayMemory memory = m_relay.Memory();
    EXPECT_EQ(memory.m_Records.count("B012"), 1u);
    EXPECT_EQ(memory.m_Operands.count("Q01"), 1u);
    EXPECT_EQ(memory.m_Characters.size(), 60u);
    EXPECT_EQ(memory.m_Settings.at("SWM")[5], '4');   // the program's SWM setting c
    EXPECT_EQ(memory.m_Settings.at("IW"), "IW07");
    EXPECT_EQ(m_questions, std::vector<CString>({ Text(IDS_OLD_DATA_LOST) }));
    EXPECT_EQ(m_boxes, std::vector<CString>({ Text(IDS_WRITE_COMPLETE) }));
    EXPECT_EQ(m_view->m_bWriting, 0);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, kDownloadTimer), 0u);
    EXPECT_FALSE(ProgressShown());
    EXPECT_EQ(m_view->m_dlgProgress.m_strText, Text(IDS_WRITE_CHARACTERS));
    EXPECT_EQ(m_view->m_dlgProgress.m_Progress.GetPos(), 59);
}

// Stopped for the write with the user's consent, the relay is offered to
// run again; OK is Run!, which enters monitoring of the program just
// written. Alike for both downloads.
TEST_F(WriteViewTest, RelayStoppedForTheWriteRunsAgainThroughRun)
{
    AddSmallDiagram();
    struct Case {
        const char* digits;
        float version;
    };
    for (const Case row : { Case { "31", 3.1f }, Case { "20", 2.0f } }) {
        SCOPED_TRACE(row.digits);
        UseFirmware(row.digits, row.version);
        m_memory.m_bRunning = true;
        m_view->m_bMonitoring = 0;
        m_questions.clear();
        m_boxes.clear();
        const int stops = m_relay.RequestCount("ST");
        const int runs = m_relay.RequestCount("RU");

        WriteAndDownload();

        EXPECT_EQ(m_questions, std::vector<CString>({ Text(IDS_STOP_TO_WRITE), Text(IDS_RUN_AFTER_WRITE) }));
        EXPECT_EQ(m_boxes, std::vector<CString>({ Text(IDS_WRITE_COMPLETE) }));
        EXPECT_EQ(m_relay.RequestCount("ST"), stops + 1);
        EXPECT_EQ(m_relay.RequestCount("RU"), runs + 1);
        EXPECT_TRUE(m_relay.Memory().m_bRunning);
        EXPECT_EQ(m_view->m_bMonitoring, 1);
        EXPECT_EQ(m_view->m_bWriting, 0);
    }
}

// The command's refusals in the dialogs the program shows them in: the
// diagram's in its message dialog, a block's in a message box naming it,
// and a refused password after the password dialog. Nothing is cleared.
TEST_F(WriteViewTest, RefusalsReachTheUserInTheirDialogs)
{
    struct Case {
        const char* what;
        std::function<void()> build;
        std::vector<CString> messages;
        std::vector<CString> boxes;
    };
    const Case cases[] = {
        { "incomplete diagram", [&] { AddBlock(BlockType::Input, "I01", 0); },
          { Text(IDS_DIAGRAM_INCOMPLETE) }, {} },
        { "ramp mode the firmware lacks",
          [&] {
              AddSmallDiagram();
              AddBlock(BlockType::Ramp, "B003", 1);
              auto& ramp = dynamic_cast<CAR&>(*m_view->m_Items.FindByName("B003"));
              ramp.m_nMode = 2;
              ramp.m_nNumber = 4;
              Connect("I01", "B003");
              m_view->ConnectPins(PinIndex("B003", "0"), PinIndex("Q01", "1"));
          },
          {}, { "Block B003 (AR04) uses mode 2, which this relay's firmware does not have." } },
        { "password refused", [&] {
              AddSmallDiagram();
              m_memory.m_nPassword = 0x1234;
          },
          { Text(IDS_PASSWORD_ERROR) }, {} },
    };
    m_backend.OnDialog(CPasswordDlg::IDD, [](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_PASSWORD, "9999");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDiagram();
        row.build();
        m_boxes.clear();
        const size_t shown = MessageTexts().size();
        m_relay.UseMemory(m_memory);

        Main()->SendMessage(WM_COMMAND, ID_WRITE);

        const std::vector<CString> texts = MessageTexts();
        EXPECT_EQ(std::vector<CString>(texts.begin() + long(shown), texts.end()), row.messages);
        EXPECT_EQ(m_boxes, row.boxes);
        EXPECT_EQ(m_relay.RequestCount("CL"), 0);
        EXPECT_EQ(m_view->m_bWriting, 0);
        EXPECT_EQ(m_backend.GetTimerInterval(m_view, kDownloadTimer), 0u);
    }
}

// A PID whose only wire leaves its second output feeds something: the
// check before Write and Key Pad lets it through, the relay takes its
// record, and Key Pad is entered and left with the PID and its wire kept.
TEST_F(WriteViewTest, APidFeedingACoilOnlyFromItsSecondOutputIsWrittenAndTakenByKeyPad)
{
    AddBlock(BlockType::Input, "I01", 0);
    dynamic_cast<CPID&>(PlaceBlock(*m_view, BlockType::Pid, "B001", 200, 100)).m_nNumber = 1;
    AddBlock(BlockType::Output, "Q01", 1);
    Connect("I01", "B001");
    m_view->ConnectPins(FirstPinIndexOf(m_view->m_Pins, "B001", "1", 1), PinIndex("Q01", "1"));
    ASSERT_EQ(m_view->m_Wires.m_nCount, 2);

    WriteAndDownload();

    EXPECT_EQ(m_relay.Memory().m_Records.count("B001"), 1u);
    EXPECT_EQ(m_boxes, std::vector<CString>({ Text(IDS_WRITE_COMPLETE) }));
    EXPECT_TRUE(MessageTexts().empty());

    m_declined.insert(Text(IDS_REPLACE_POSITIONS));
    Main()->SendMessage(WM_COMMAND, ID_KEY_PAD);
    EXPECT_TRUE(MessageTexts().empty());
    ASSERT_EQ(m_view->m_bKeyPadMode, 1);
    Main()->SendMessage(WM_COMMAND, ID_FBD_VIEW);
    EXPECT_EQ(m_view->m_bKeyPadMode, 0);
    ASSERT_NE(m_view->m_Items.FindByName("B001"), nullptr);
    ASSERT_EQ(m_view->m_Wires.m_nCount, 2);
    const CPin* fed = m_view->m_Pins.FindInputPin("Q01", "1");
    ASSERT_NE(fed, nullptr);
    const CPin* output = m_view->m_Pins.FindPin(fed->m_nSourcePin);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->m_strOwner, CString("B001"));
    EXPECT_EQ(output->m_strLabel, CString("1"));
}

// A program saved while these blocks had one output, their only output
// "0" wired on: the timer, the counter and the AR each into a coil, the AS
// into a number input of the PID, the PID into a coil. It runs, is written
// and is taken by Key Pad with the points it has.
TEST_F(WriteViewTest, BlocksSavedWithOneOutputRunAreWrittenAndTakenByKeyPad)
{
    AddBlock(BlockType::Input, "I01", 0);
    const struct {
        int type;
        const char* name;
        int inputs;
        const char* fed;
    } blocks[] = {
        { BlockType::Timer, "B001", 2, "Q01" },  { BlockType::Counter, "B002", 3, "Q02" },
        { BlockType::AddSubtract, "B003", 4, "" }, { BlockType::Pid, "B004", 7, "Q03" },
        { BlockType::Ramp, "B005", 9, "Q04" },
    };
    for (const auto& block : blocks) {
        AddBlock(block.type, block.name, block.inputs);
        CItemBase& added = *m_view->m_Items.FindByName(block.name);
        added.m_nPinCount = block.inputs + 1;
        *NumberFieldOf(added) = 1;
        Connect("I01", block.name);
        if (*block.fed) {
            AddBlock(BlockType::Output, block.fed, 1);
            Connect(block.name, block.fed);
        }
    }
    m_view->ConnectPins(PinIndex("B003", "0"), FirstPinIndexOf(m_view->m_Pins, "B004", "2", 0));
    const std::vector<CString> points = PointsOfEveryBlock();

    m_view->OnSimulator();
    ASSERT_EQ(m_view->m_bSimulating, 1);
    for (int cycle = 0; cycle < 3; ++cycle)
        ASSERT_TRUE(m_backend.FireTimer(m_view, CTamblePCView::TIMER_SIM_SCAN));
    m_view->OnSimulator();
    WriteAndDownload();
    m_declined.insert(Text(IDS_REPLACE_POSITIONS));
    Main()->SendMessage(WM_COMMAND, ID_KEY_PAD);
    ASSERT_EQ(m_view->m_bKeyPadMode, 1);
    Main()->SendMessage(WM_COMMAND, ID_FBD_VIEW);

    for (const auto& block : blocks)
        EXPECT_EQ(m_relay.Memory().m_Records.count(block.name), 1u) << block.name;
    EXPECT_EQ(m_boxes, std::vector<CString>({ Text(IDS_WRITE_COMPLETE) }));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(PointsOfEveryBlock(), points);
}

// A function block without a name would leave the relay with a program
// that names nothing: the download stops with a message, the progress
// window goes, and the user learns that the cleared relay now holds an
// incomplete program.
TEST_F(WriteViewTest, UnnamedFunctionBlockStopsWithAMessage)
{
    AddSmallDiagram();
    m_view->RenameInWires("B012", "");
    m_view->m_Items.FindByName("B012")->m_strName.Empty();

    WriteAndDownload();

    EXPECT_EQ(MessageTexts(), std::vector<CString>({ Text(IDS_BLOCK_WITHOUT_NAME), Text(IDS_WRITE_INCOMPLETE) }));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(ProgressShown());
    EXPECT_EQ(m_relay.RequestCount("DW"), 0);
    EXPECT_EQ(m_relay.RequestCount("PA"), 0);
    EXPECT_EQ(m_view->m_bWriting, 0);
}

// The relay goes deaf once its program is cleared, at the settings written
// with the clear or at the download's blocks: the user reads the cause
// first, then what it left behind, one message after the other, and no
// progress window stays to read as a write still under way.
TEST_F(WriteViewTest, ARelayDeafAtTheSettingsAfterTheClearIsToldBeforeTheIncompleteProgram)
{
    ExpectCauseBeforeIncompleteProgram({ "SW", "IR" });
}

TEST_F(WriteViewTest, ARelayDeafAtTheBlocksAfterTheClearIsToldBeforeTheIncompleteProgram)
{
    ExpectCauseBeforeIncompleteProgram({ "DW", "IR" });
}

// The relay stopped for the write is lost before its program is cleared or
// right after the clear: the user reads the cause (and, once the relay was
// cleared, what it holds), and no Run! follows.
TEST_F(WriteViewTest, ARelayLostBetweenTheStopAndTheClearIsNotOfferedToRun)
{
    UseFirmware("30", 3.0f);
    ExpectNoRunOfferAfterTheLoss({ "SR", "IR" }, { kCommunicationError });
}

TEST_F(WriteViewTest, ARelayLostRightAfterTheClearIsNotOfferedToRun)
{
    ExpectNoRunOfferAfterTheLoss({ "SW", "IR" }, { kCommunicationError, Text(IDS_WRITE_INCOMPLETE) });
}

// The older download sends the short names and the program keeps its own,
// whether the download went through or the relay refused a frame (which
// also hides the progress window).
TEST_F(WriteViewTest, OlderFirmwareKeepsTheEditorsNamesAfterEveryOutcome)
{
    AddSmallDiagram();
    UseFirmware("20", 2.0f);
    for (const bool refused : { false, true }) {
        SCOPED_TRACE(refused ? "refused" : "written");
        m_boxes.clear();
        if (refused)
            m_relay.InjectFault("UW07", CTestRelay::Fault::ErrorReply, -1, '3');

        WriteAndDownload();

        EXPECT_EQ(m_relay.Memory().m_Records.count("B12"), 1u);
        EXPECT_NE(m_view->m_Items.FindByName("B012"), nullptr);
        EXPECT_EQ(m_view->m_Pins.FindInputPin("M01", "1")->m_strSource, CString("B012"));
        EXPECT_EQ(m_boxes.size(), refused ? 0u : 1u);
        EXPECT_FALSE(ProgressShown());
        EXPECT_EQ(m_view->m_bWriting, 0);
    }
    EXPECT_EQ(m_prompts.m_Shown.size(), 1u);
}

} // namespace
