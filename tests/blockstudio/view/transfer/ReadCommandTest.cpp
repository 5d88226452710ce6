// The Read command up to the armed upload: what it asks the relay and the
// user, and that a refusal, a failure or a kept program leaves the diagram
// as it was.
#include "ReadFixture.h"
#include "diagram/PanelSetupSettings.h"

#include "dialogs/CConfirmDlg.h"
#include "dialogs/link/CPasswordDlg.h"
#include "link/CLinkedView.h"
#include "ui/controls/CEdit.h"

#include "fbd_app_ids.h"

#include <algorithm>
#include <iterator>
#include "fbd_link_dialog_ids.h"

namespace {

constexpr UINT kPollTimer = CLinkedView::TIMER_LINK_POLL;
constexpr UINT kUploadTimer = CLinkedView::TIMER_UPLOAD_STEP;

// Starts each test from an unmodified program of one wire, I01 to Q01, with the poll timer
// running. The dialog callbacks read m_nAnswer and m_strTyped only when a box opens, so a test may
// set them any time before it calls OnRead.
class ReadCommand : public ReadFixture {
protected:
    void SetUp() override
    {
        ReadFixture::SetUp();
        Add(BlockType::Input, "I01");
        Add(BlockType::Output, "Q01");
        Feed("Q01", 1, "I01");
        // A value other than 0 lets ExpectUntouched tell a kept password from one that was
        // cleared.
        m_view->m_nProgramPassword = 0x1111;
        // With the flag set, OnRead would ask about saving first, and the tests that expect no
        // question would fail.
        m_view->GetDocument()->SetModifiedFlag(FALSE);
        m_view->SetTimer(kPollTimer, 400);
        m_backend.SetMessageBoxAnswer([this](const CString& text, UINT) {
            m_questions.push_back(text);
            return m_nAnswer;
        });
        m_backend.OnDialog(CPasswordDlg::IDD, [this](CDialog& dialog) {
            ++m_nPasswordDialogs;
            // An empty m_strTyped plays a user who cancels. Otherwise the text is entered and OK
            // is clicked as a button, so that the dialog's own handler runs.
            if (m_strTyped.empty()) {
                dialog.EndDialog(IDCANCEL);
                return;
            }
            dialog.GetDlgItem(IDC_PASSWORD)->SetWindowText(m_strTyped.c_str());
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }

    // Builds the memory from the defaults on each call, so a change made by an earlier call is not
    // carried over.
    void UseMemory(const std::function<void(CTestRelayMemory&)>& change)
    {
        CTestRelayMemory memory;
        change(memory);
        m_relay.UseMemory(memory);
    }

    // The diagram of the set-up is still there and nothing is armed.
    void ExpectUntouched()
    {
        EXPECT_NE(m_view->m_Items.FindByName("I01"), nullptr);
        EXPECT_EQ(m_view->m_Wires.m_nCount, 1);
        EXPECT_EQ(m_view->m_bReading, 0);
        // An interval of 0 stands for a timer that is not running.
        EXPECT_EQ(m_backend.GetTimerInterval(m_view, kUploadTimer), 0u);
        EXPECT_EQ(m_view->m_nProgramPassword, 0x1111);
    }

    // The command only empties the diagram and starts the upload timer beside the poll timer; the
    // program itself is read when that timer fires. The document then counts as a new, unsaved
    // one.
    void ExpectArmed()
    {
        EXPECT_EQ(m_view->m_Items.m_nCount, 0);
        EXPECT_EQ(m_view->m_bReading, 1);
        EXPECT_EQ(m_backend.GetTimerInterval(m_view, kUploadTimer), 200u);
        EXPECT_EQ(m_backend.GetTimerInterval(m_view, kPollTimer), 400u);
        EXPECT_TRUE(m_view->GetDocument()->m_bUntitled);
        EXPECT_TRUE(m_view->GetDocument()->IsModified());
    }

    std::vector<CString> m_questions;
    // IDNO gives up the changes and lets the read go on; IDCANCEL would stop it.
    int m_nAnswer = IDNO;
    int m_nPasswordDialogs = 0;
    std::string m_strTyped;
};

// The mode is checked early enough that no "MR" request goes out.
TEST_F(ReadCommand, LadderRelayIsRefused)
{
    UseMemory([](CTestRelayMemory& memory) { memory.m_bFbdMode = false; });

    m_view->OnRead();

    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "Ladder mode !!!\nCan not read program from module.");
    EXPECT_EQ(m_relay.RequestCount("MR"), 0);
    ExpectUntouched();
}

// A running relay is read through monitoring, which offers to read it first.
TEST_F(ReadCommand, RunningRelayGoesToMonitoring)
{
    UseMemory([](CTestRelayMemory& memory) { memory.m_bRunning = true; });
    int offers = 0;
    m_backend.OnDialog(CConfirmDlg::IDD, [&](CDialog& dialog) {
        ++offers;
        dialog.EndDialog(IDCANCEL);
    });

    m_view->OnRead();

    EXPECT_EQ(offers, 1);
    // The count covers every request that begins with "DRB", whichever block it names.
    EXPECT_EQ(m_relay.RequestCount("DRB"), 0);
    EXPECT_NE(m_view->m_Items.FindByName("I01"), nullptr);
    EXPECT_EQ(m_view->m_bReading, 0);
    // Monitoring can be on even though the offer was declined; it is switched off here so that it
    // does not run on into TearDown.
    if (m_view->m_bMonitoring)
        m_view->OnMonitor();
}

TEST_F(ReadCommand, UnmodifiedProgramIsEmptiedWithoutAQuestionAndTheUploadArmed)
{
    m_view->OnRead();

    EXPECT_TRUE(m_questions.empty());
    // The default relay memory brings no password request; a password in the memory does, as the
    // next test shows.
    EXPECT_EQ(m_relay.RequestCount("PA"), 0);
    ExpectArmed();
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, 0) << "Undo cannot bring the old program back";
}

TEST_F(ReadCommand, StoredPasswordPassesWithoutTheDialog)
{
    // This equals the password SetUp stores in the program, so the first try succeeds. It is sent
    // as four hexadecimal digits: 0x1111 becomes "PA1111".
    UseMemory([](CTestRelayMemory& memory) { memory.m_nPassword = 0x1111; });

    m_view->OnRead();

    EXPECT_EQ(m_nPasswordDialogs, 0);
    EXPECT_EQ(m_relay.RequestCount("PA1111"), 1);
    ExpectArmed();
}

TEST_F(ReadCommand, PasswordTheRelayTakesInTheDialogBecomesTheProgramsOwn)
{
    // The stored 0x1111 does not match, so the dialog opens. The typed text is read as
    // hexadecimal: "2A3B" becomes 0x2A3B and replaces the stored password.
    UseMemory([](CTestRelayMemory& memory) { memory.m_nPassword = 0x2A3B; });
    m_strTyped = "2A3B";

    m_view->OnRead();

    EXPECT_EQ(m_nPasswordDialogs, 1);
    ExpectArmed();
    EXPECT_EQ(m_view->m_nProgramPassword, 0x2A3B);
}

TEST_F(ReadCommand, CancelledPasswordDialogChangesNothing)
{
    // m_strTyped stays empty, so the dialog is cancelled; ExpectUntouched also checks that the
    // program keeps 0x1111.
    UseMemory([](CTestRelayMemory& memory) { memory.m_nPassword = 0x2A3B; });

    m_view->OnRead();

    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "Password error!!!");
    ExpectUntouched();
}

TEST_F(ReadCommand, ModifiedProgramAsksFirst)
{
    // The case that reads must stay last: it empties the diagram, and ExpectUntouched needs the
    // blocks of SetUp. Answering yes and then cancelling the file dialog has to count as a cancel.
    const struct {
        const char* what;
        int answer;
        BOOL saveAsSaves;
        bool read;
    } cases[] = {
        { "cancel", IDCANCEL, FALSE, false },
        { "yes, but the file dialog was cancelled", IDYES, FALSE, false },
        { "no", IDNO, FALSE, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_view->GetDocument()->SetModifiedFlag(TRUE);
        m_nAnswer = c.answer;
        m_backend.SetFileDialogAnswer([&](CFileDialog&) { return c.saveAsSaves; });
        m_questions.clear();

        m_view->OnRead();

        ASSERT_EQ(m_questions.size(), 1u);
        EXPECT_EQ(m_questions[0], "The file Modified!\nDo you want to save it?");
        if (c.read) {
            ExpectArmed();
        } else {
            ExpectUntouched();
            // Keeping the program must leave the polling running as well.
            EXPECT_EQ(m_backend.GetTimerInterval(m_view, kPollTimer), 400u);
        }
    }
}

// From firmware 3.1 the relay's display settings come with "SR" 'U', asked
// before anything changes; before it, the language is the "SR" digit.
TEST_F(ReadCommand, DisplaySettingsByTheFirmware)
{
    // The two replies carry different languages, so the result shows which one was used: the digit
    // 3 in "31", or the field "05" after "U". In the longer reply "02" is the extra language value
    // and "03" the marker scan.
    CTestRelayMemory memory;
    memory.m_Settings["SW"] = "SW" "31" "0000";
    memory.m_Settings["SWU"] = "SW" "U" "05" "02" "00" "03" "00" "00";
    m_relay.UseMemory(memory);
    m_view->m_fFirmwareVersion = 3.0f;

    m_view->OnRead();

    EXPECT_EQ(m_relay.RequestCount("SRU"), 0);
    EXPECT_EQ(m_view->m_nPanelLanguage, 3);

    m_view->m_fFirmwareVersion = 3.1f;
    // The first read left the document modified, so this one asks about saving; the default IDNO
    // lets it go on.
    m_view->OnRead();

    EXPECT_EQ(m_relay.RequestCount("SRU"), 1);
    EXPECT_EQ(m_view->m_nPanelLanguage, 5);
    EXPECT_EQ(m_view->m_nPanelLanguageExtra, 2);
    EXPECT_EQ(m_view->m_nPanelSetup[SETUP_MARKER_SCAN], 3);
}

TEST_F(ReadCommand, FailedDisplaySettingsLeaveTheProgram)
{
    // The fixture's firmware 3.1 is what makes the command send "SRU" and so meet this fault.
    m_relay.InjectFault("SRU", CTestRelay::Fault::ErrorReply, -1);

    m_view->OnRead();

    ExpectUntouched();
}

TEST_F(ReadCommand, ArmedUploadRunsOnItsTimer)
{
    m_view->OnRead();
    // One tick runs the whole upload, after which the flag and the timer are both cleared.
    ASSERT_TRUE(m_backend.FireTimer(m_view, kUploadTimer));

    EXPECT_EQ(m_view->m_bReading, 0);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, kUploadTimer), 0u);
    EXPECT_EQ(m_relay.RequestCount("DRB999"), 1);
    EXPECT_EQ(m_relay.RequestCount("XR"), 1);
}

// Write, then Read, through the commands: the program and the relay
// settings it carries come back.
TEST_F(ReadCommand, WrittenProgramAndSettingsComeBackThroughTheCommands)
{
    CTestRelayMemory memory;
    // Gives the relay the document's own model, so that the two agree.
    memory.m_nModel = CTamblePCView::GetBrandModelCode(m_view->GetDocument()->m_nModelIndex);
    m_relay.UseMemory(memory);
    m_view->m_bLinked = 1;
    m_backend.OnDialog(CConfirmDlg::IDD, [](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDOK); });
    Add(BlockType::Not, "B001");
    Feed("B001", 1, "I01");
    Add(BlockType::Marker, "M01");
    Feed("M01", 1, "B001");
    CTamblePCView& view = *m_view;
    // None of these is 0, the value the places are cleared to before the read, so a setting that
    // fails to come back shows.
    const int settings[] = { 1, 2, 1, 2, 1, 1 };   // flags 9-11, extension units, keys, extension flag
    const int at[] = { SETUP_FLAG9, SETUP_FLAG10, SETUP_FLAG11, SETUP_EXTENSION_UNITS, SETUP_KEYS_AS_INPUTS,
                       SETUP_EXTENSION_FLAG };
    for (size_t k = 0; k < std::size(at); ++k)
        view.m_nPanelSetup[at[k]] = settings[k];
    view.m_nPanelSetup[SETUP_COUNTER_RETAIN] = 1;
    const int swm[] = { 1, 0, 1, 0, 30, 1 };
    std::copy(std::begin(swm), std::end(swm), view.m_SysSettings.m_nValues);
    view.m_nPanelSetup[SETUP_MARKER_SCAN] = 3;
    // Taken before the commands run, because the read empties the diagram and builds it anew.
    const std::map<std::string, int> types = BlockTypes();
    const std::set<WireEnds> wires = Wires();
    Main()->SendMessage(WM_COMMAND, ID_WRITE);
    // The Write command leaves the transfer to its timer; the relay holds the program only after
    // this tick.
    ASSERT_TRUE(m_backend.FireTimer(m_view, CLinkedView::TIMER_DOWNLOAD_STEP));
    for (const int k : at)
        view.m_nPanelSetup[k] = 0;
    view.m_nPanelSetup[SETUP_COUNTER_RETAIN] = 0;
    std::fill(view.m_SysSettings.m_nValues, view.m_SysSettings.m_nValues + 6, 0);
    view.m_nPanelSetup[SETUP_MARKER_SCAN] = 0;

    view.OnRead();
    ASSERT_TRUE(m_backend.FireTimer(m_view, kUploadTimer));

    EXPECT_EQ(BlockTypes(), types);
    EXPECT_EQ(Wires(), wires);
    for (size_t k = 0; k < std::size(at); ++k)
        EXPECT_EQ(view.m_nPanelSetup[at[k]], settings[k]) << "setup value " << at[k];
    EXPECT_EQ(view.m_nPanelSetup[SETUP_COUNTER_RETAIN], 1);
    EXPECT_EQ(std::vector<int>(view.m_SysSettings.m_nValues, view.m_SysSettings.m_nValues + 6),
              std::vector<int>(std::begin(swm), std::end(swm)));
    EXPECT_EQ(view.m_nPanelSetup[SETUP_MARKER_SCAN], 3);
}

} // namespace
