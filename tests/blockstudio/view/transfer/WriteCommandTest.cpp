// The Write command against the test relay: its checks and messages, the
// questions it asks, and the frames up to the armed download.
#include "DownloadFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "fbd_transfer_ids.h"
#include "link/CLinkedView.h"
#include "protocol/RelayCommandTable.h"
#include "view/transfer/CWriteCommand.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

constexpr UINT kPoll = CLinkedView::TIMER_LINK_POLL;
constexpr UINT kDownload = CLinkedView::TIMER_DOWNLOAD_STEP;

// The view, its dialogs and the Stop! command as the Write command sees
// them; Stop! sends "ST" as the real one does.
class RecordingWriteHost : public CWriteHost {
public:
    BOOL IsMonitoring() const override { return m_bMonitoring; }
    BOOL IsPanelMode() const override { return FALSE; }
    // The map holds just the running timers: starting one enters it with its period and stopping
    // one removes it. A count of 1 for an id therefore means that the timer is running.
    void StartViewTimer(UINT id, UINT elapse) override { m_Timers[id] = elapse; }
    void StopViewTimer(UINT id) override { m_Timers.erase(id); }
    void SetDownloading(BOOL downloading) override { m_bDownloading = downloading; }
    BOOL CheckInputsConnected() override { return m_bComplete; }
    void ShowMessage(const WriteMessage& message) override { m_Messages.push_back(message); }
    // Every question is recorded, declined or not, and the answer is yes unless the test listed
    // the id in m_Declined.
    BOOL Confirm(UINT textId) override
    {
        m_Questions.push_back(textId);
        return m_Declined.count(textId) == 0;
    }
    // Keeps the name for the check and passes the id on, so questions of both forms end up in one
    // list in the order asked.
    BOOL Confirm(const WriteMessage& message) override
    {
        m_strAskedAbout = message.name;
        return Confirm(message.id);
    }
    BOOL MatchesRelayModel(int modelCode) override
    {
        m_nModelAsked = modelCode;
        return m_bModelFits;
    }
    // The stop goes through the real protocol to the test relay. It therefore changes the relay's
    // state and appears as "ST" among the recorded exchanges.
    void StopRelay() override
    {
        BYTE frame[RELAY_FRAME_BUFFER_SIZE];
        BYTE reply[RELAY_FRAME_BUFFER_SIZE];
        CRelayProtocol::BuildStop(frame);
        CRelayProtocol::SendAndCheck(frame, RELAY_CMD_STOP, reply);
    }
    BOOL IsLinked() const override { return TRUE; }
    PasswordAnswer AskPassword() override
    {
        ++m_nPasswordDialogs;
        return m_PasswordAnswer;
    }
    int GetStationId() const override { return 7; }
    float GetFirmwareVersion() const override { return m_fFirmware; }
    // Stores what the command found out, so a test can see the version refined by the relay's
    // reply.
    void SetFirmwareVersion(float version) override { m_fFirmware = version; }
    CString GetFirmwareText() const override { return m_strFirmwareText; }
    // Returned by reference: changes the command makes to the settings remain visible to the test
    // and carry over to its next write.
    WriteSettings& Settings() override { return m_Settings; }

    std::vector<UINT> MessageIds() const
    {
        std::vector<UINT> ids;
        for (const WriteMessage& message : m_Messages)
            ids.push_back(message.id);
        return ids;
    }

    BOOL m_bMonitoring = FALSE;
    BOOL m_bComplete = TRUE;
    BOOL m_bModelFits = TRUE;
    BOOL m_bDownloading = FALSE;
    // The poll is already running when a test begins, so finding it afterwards means it was left
    // alone or started again.
    std::map<UINT, UINT> m_Timers { { kPoll, 400 } };
    std::vector<WriteMessage> m_Messages;
    std::vector<UINT> m_Questions;
    CString m_strAskedAbout;   // the name a question was formatted with
    std::set<UINT> m_Declined;
    // The value -1 means that the model has not been asked about yet.
    int m_nModelAsked = -1;
    int m_nPasswordDialogs = 0;
    PasswordAnswer m_PasswordAnswer = PasswordAnswer::Accepted;
    float m_fFirmware = 3.0f;
    CString m_strFirmwareText = "3.0";
    WriteSettings m_Settings;
};

bool Begins(const std::string& text, const std::string& prefix)
{
    // The comparison covers at most the length of the prefix, and a text shorter than the prefix
    // does not match.
    return text.compare(0, prefix.size(), prefix) == 0;
}

class WriteCommandTest : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        // The relay reports firmware 3.0 to match the host's default. Tests that change the host's
        // version and reach the relay's version reply set the digits here as well.
        m_memory.m_strFirmware = "30";
        m_memory.m_strVersion = "300";
        m_relay.UseMemory(m_memory);
    }

    BOOL Write()
    {
        // The memory is handed to the relay again for each write, so a test may change m_memory
        // right up to this call. What the write did to the relay is read from m_relay.Memory().
        m_relay.UseMemory(m_memory);
        CWriteCommand command(m_view.m_Items, m_writeHost);
        const BOOL armed = command.OnWrite();
        // The flag belongs to the command object, which ends with this function, so it is copied
        // out for the tests.
        m_bStoppedForWrite = command.StoppedForWrite();
        return armed;
    }

    // The payloads received, each cut to the length of its prefix in the
    // expected list, so that the order of the exchanges is compared.
    void ExpectExchanges(const std::vector<std::string>& prefixes) const
    {
        const auto payloads = Payloads();
        // An extra or missing exchange fails here, before the loop indexes the payloads. The
        // assertion leaves only this helper, and the calling test goes on. A short prefix such as
        // "SW" would also match "SWM", so a test that cares writes "SW0".
        ASSERT_EQ(payloads.size(), prefixes.size());
        for (size_t i = 0; i < prefixes.size(); ++i)
            EXPECT_TRUE(Begins(payloads[i], prefixes[i])) << i << ": " << payloads[i];
    }

    // Deletes the blocks and empties the list. The count is a separate field and must be reset
    // with it, or it would run past the end of the vector.
    void ClearItems()
    {
        for (CItemBase* item : m_view.m_Items.m_items)
            delete item;
        m_view.m_Items.m_items.clear();
        m_view.m_Items.m_nCount = 0;
    }

    CTestRelayMemory m_memory;
    RecordingWriteHost m_writeHost;
    BOOL m_bStoppedForWrite = FALSE;
};

TEST_F(WriteCommandTest, StoppedRelayIsClearedAndTheDownloadArmed)
{
    m_writeHost.m_Settings.systemSetting[11] = 5;
    ASSERT_TRUE(Write());
    // The order matters: model and state are read before anything changes, the old program is
    // cleared, and the settings follow. The program's own records are not among these frames, as
    // they are left to the download timer.
    ExpectExchanges({ "MR", "SR", "CL", "SW0", "SWM", "SWN", "XW" });
    EXPECT_EQ(m_writeHost.m_nModelAsked, 0x0A);
    EXPECT_EQ(m_writeHost.m_Questions, std::vector<UINT>({ IDS_OLD_DATA_LOST }));
    EXPECT_TRUE(m_writeHost.m_bDownloading);
    EXPECT_EQ(m_writeHost.m_Timers.count(kDownload), 1u);
    EXPECT_EQ(m_writeHost.m_Timers.count(kPoll), 1u);
    EXPECT_TRUE(m_relay.Memory().m_Records.empty());
    // The relay was not running, so there was nothing to stop and nothing to start again later.
    EXPECT_FALSE(m_bStoppedForWrite);
}

// The relay has no record for the edge blocks: before anything is sent the
// user is told which the write leaves out, and may keep the relay as it is.
TEST_F(WriteCommandTest, EdgeBlocksTheRelayCannotTakeAreNamedBeforeAnythingIsSent)
{
    Add(BlockType::RisingEdge, "B003");
    // An ordinary timer stands between the two edge blocks and must not appear in the list of
    // names.
    AddTimer("B004", 1, 1, 0, 1.0f);
    Add(BlockType::FallingEdge, "B005");
    m_writeHost.m_Declined = { IDS_CONFIRM_LEFT_OUT };
    EXPECT_FALSE(Write());
    EXPECT_EQ(m_writeHost.m_Questions, std::vector<UINT>({ IDS_CONFIRM_LEFT_OUT }));
    EXPECT_EQ(m_writeHost.m_strAskedAbout, "B003, B005");
    // The question has to come before the first frame, so that declining leaves the relay as it
    // was.
    EXPECT_EQ(m_relay.RequestCount(), 0);

    m_writeHost.m_Declined.clear();
    m_writeHost.m_Questions.clear();
    EXPECT_TRUE(Write());
    // Consent to leaving blocks out does not cover the loss of the old program, which is asked
    // about separately.
    EXPECT_EQ(m_writeHost.m_Questions, std::vector<UINT>({ IDS_CONFIRM_LEFT_OUT, IDS_OLD_DATA_LOST }));
}

TEST_F(WriteCommandTest, WhileMonitoringNothingIsAskedAndThePollGoesOn)
{
    m_writeHost.m_bMonitoring = TRUE;
    EXPECT_FALSE(Write());
    EXPECT_EQ(m_writeHost.MessageIds(), std::vector<UINT>({ IDS_WRITE_WHILE_MONITORING }));
    EXPECT_EQ(m_writeHost.m_Timers.count(kPoll), 1u);
    EXPECT_EQ(m_relay.RequestCount(), 0);
}

TEST_F(WriteCommandTest, IncompleteDiagram)
{
    m_writeHost.m_bComplete = FALSE;
    EXPECT_FALSE(Write());
    EXPECT_EQ(m_writeHost.MessageIds(), std::vector<UINT>({ IDS_DIAGRAM_INCOMPLETE }));
    EXPECT_EQ(m_relay.RequestCount(), 0);
}

// Each row: the program, the relay's version (and version text), the
// message that refuses it. Nothing reaches the relay.
TEST_F(WriteCommandTest, FeaturesTheRelaysVersionCannotCarry)
{
    struct Case {
        const char* what;
        float version;
        const char* versionText;
        // Puts the one feature under test into the emptied diagram.
        std::function<void()> build;
        UINT message;
    };
    // The host gives the version as a number and as text, and the checks do not all use the same
    // one. The first three rows keep the number at 3.0 and lower only the text, so a check that
    // looked at the number would let them pass.
    const std::vector<Case> cases = {
        { "clock mode 3 on 1.7", 3.0f, "1.7", [&] { Add<CRTC>(BlockType::Rtc, "B001").m_nMode = 3; },
          IDS_NEEDS_CLOCK_MODE },
        { "Z input on 1.6", 3.0f, "1.6", [&] { Add(BlockType::ZInput, "Z01"); }, IDS_NEEDS_KEY_INPUTS },
        { "V input on 1.6", 3.0f, "1.6", [&] { Add(BlockType::VInput, "V01"); }, IDS_NEEDS_VALUE_INPUTS },
        { "timer mode 7 below 2.0", 1.9f, "1.9", [&] { Add<CTimer>(BlockType::Timer, "B001").m_nMode = 7; },
          IDS_NEEDS_FW20_TIMER },
        { "B100 below 2.6", 2.5f, "2.5", [&] { Add(BlockType::And, "B100"); }, IDS_NEEDS_FW26_BLOCK_NUMBER },
        { "AT input below 2.6", 2.5f, "2.5", [&] { Add(BlockType::AtInput, "AT01"); }, IDS_NEEDS_FW26_BLOCK },
        { "counter mode 8 below 2.6", 2.5f, "2.5",
          [&] {
              auto& counter = Add<CCounter>(BlockType::Counter, "B001");
              counter.m_nMode = 8;
              counter.m_nNumber = 1;
          },
          IDS_NEEDS_FW26_COUNTER_MODE },
        { "comparator mode 6 below 2.6", 2.5f, "2.5",
          [&] {
              auto& compare = Add<CAnalogCompare>(BlockType::AnalogCompare, "B001");
              compare.m_nMode = 6;
              compare.m_nNumber = 1;
          },
          IDS_NEEDS_FW26_COMPARE_MODE },
        { "PWM P02 below 2.6", 2.5f, "2.5", [&] { Add(BlockType::Pwm, "P02"); }, IDS_NEEDS_FW26_PWM_NUMBER },
        { "shift into M below 2.6", 2.5f, "2.5", [&] { Add<CShift>(BlockType::Shift, "S01").m_nFamily = 2; },
          IDS_NEEDS_FW26_SHIFT },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Without this the block of an earlier row would still be there and could raise its own
        // message first.
        ClearItems();
        row.build();
        m_writeHost.m_Messages.clear();
        m_writeHost.m_fFirmware = row.version;
        m_writeHost.m_strFirmwareText = row.versionText;
        EXPECT_FALSE(Write());
        // Exactly one message is expected, so the command must end at the first feature that is
        // refused.
        EXPECT_EQ(m_writeHost.MessageIds(), std::vector<UINT>({ row.message }));
    }
    // Requests are counted over all rows, so a single frame sent by any of them fails here.
    EXPECT_EQ(m_relay.RequestCount(), 0);
}

TEST_F(WriteCommandTest, VersionDigitsRefineTheFirmwareBeforeTheRampCheck)
{
    auto& ramp = Add<CAR>(BlockType::Ramp, "B003");
    ramp.m_nMode = 2;
    ramp.m_nNumber = 4;
    // The host knows only 3.1. The relay's digits "315" refine that to 3.15, and this value must
    // be stored before the ramp is judged.
    m_writeHost.m_fFirmware = 3.1f;
    m_memory.m_strVersion = "315";
    EXPECT_FALSE(Write());
    EXPECT_FLOAT_EQ(m_writeHost.m_fFirmware, 3.15f);
    ASSERT_EQ(m_writeHost.m_Messages.size(), 1u);
    const WriteMessage& message = m_writeHost.m_Messages[0];
    EXPECT_EQ(message.id, UINT(IDS_FIRMWARE_FUNCTION));
    EXPECT_EQ(message.name, CString("B003"));
    EXPECT_EQ(message.kind, CString("AR"));
    EXPECT_EQ(message.number, 4);
    EXPECT_EQ(message.mode, 2);
    // Reading the version is the only exchange. The refusal comes before the model is read and
    // before anything in the relay is changed.
    ExpectExchanges({ "SRV" });
}

TEST_F(WriteCommandTest, AnotherModel)
{
    m_writeHost.m_bModelFits = FALSE;
    EXPECT_FALSE(Write());
    EXPECT_EQ(m_writeHost.MessageIds(), std::vector<UINT>({ IDS_MODEL_MISMATCH }));
    // The model is judged right after the first reply, so a relay of another model receives no
    // further request.
    ExpectExchanges({ "MR" });
}

TEST_F(WriteCommandTest, RunningRelayIsStoppedWithConsentAndNotAskedAgain)
{
    m_memory.m_bRunning = true;
    ASSERT_TRUE(Write());
    // The question about stopping replaces the one about losing the old data, so a running relay
    // leads to one question, not two.
    EXPECT_EQ(m_writeHost.m_Questions, std::vector<UINT>({ IDS_STOP_TO_WRITE }));
    EXPECT_TRUE(m_bStoppedForWrite);
    EXPECT_FALSE(m_relay.Memory().m_bRunning);
    // "ST" comes before the state is read with "SR", so the steps from there on meet a stopped
    // relay.
    ExpectExchanges({ "MR", "ST", "SR", "CL", "SW", "SWM", "SWN", "XW" });
}

// Once Write stopped the relay, every way the user gives up says the relay
// stays stopped; Run! is offered only for a whole program written.
TEST_F(WriteCommandTest, GivingUpAfterTheConsentedStopTellsTheRelayStaysStopped)
{
    struct Case {
        const char* name;
        bool ladderMode;
        std::set<UINT> declined;
        CWriteHost::PasswordAnswer password;
    } const cases[] = {
        { "declined ladder change", true, { IDS_CHANGE_TO_FBD }, CWriteHost::PasswordAnswer::Accepted },
        { "refused password", false, {}, CWriteHost::PasswordAnswer::Refused },
        { "cancelled password", false, {}, CWriteHost::PasswordAnswer::Cancelled },
    };
    // Each row starts with a running relay. The ladder row has no password, so only the declined
    // mode change can end it. The other two hold 0x1234 against the 0x4321 in the settings, which
    // brings up the password dialog with the row's answer.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_memory.m_bRunning = true;
        m_memory.m_bFbdMode = !test.ladderMode;
        m_memory.m_nPassword = test.ladderMode ? 0 : 0x1234;
        m_writeHost.m_Settings.password = 0x4321;
        m_writeHost.m_Declined = test.declined;
        m_writeHost.m_PasswordAnswer = test.password;
        m_writeHost.m_Questions.clear();

        m_writeHost.m_Messages.clear();

        EXPECT_FALSE(Write());
        EXPECT_EQ(m_writeHost.m_Questions.front(), UINT(IDS_STOP_TO_WRITE));
        EXPECT_EQ(std::count(m_writeHost.m_Questions.begin(), m_writeHost.m_Questions.end(), UINT(IDS_RUN_AFTER_WRITE)), 0);
        ASSERT_FALSE(m_writeHost.m_Messages.empty());
        // Only the last message is checked, because a refused password may bring a message of its
        // own before it.
        EXPECT_EQ(m_writeHost.m_Messages.back().id, UINT(IDS_LEFT_STOPPED));
        EXPECT_FALSE(m_relay.Memory().m_bRunning);
        // Giving up must come before the clear, so the relay keeps its old program.
        EXPECT_EQ(m_relay.RequestCount("CL"), 0);
    }
}

TEST_F(WriteCommandTest, LadderRelayLeftUntouchedWhenTheUserDeclines)
{
    m_memory.m_bFbdMode = false;
    m_writeHost.m_Declined = { IDS_CHANGE_TO_FBD };
    EXPECT_FALSE(Write());
    // The mode is known from the reply to "SR", and the question follows before any setting is
    // sent. The empty settings below confirm it.
    ExpectExchanges({ "MR", "SR" });
    EXPECT_TRUE(m_relay.Memory().m_Settings.empty());
}

// A relay leaving ladder mode gets its password and settings first; its
// SWN settings 12, 14 and 15 are never 0.
TEST_F(WriteCommandTest, LadderRelayChangedWithConsent)
{
    m_memory.m_bFbdMode = false;
    m_memory.m_nPassword = 0x1234;
    m_writeHost.m_Settings.password = 0x1234;
    ASSERT_TRUE(Write());
    // The password goes out twice: before the settings that take the relay out of ladder mode, and
    // again before the clear. After the clear the settings are sent once more.
    ExpectExchanges({ "MR", "SR", "PA1234", "SW", "SWM", "SWN", "PA1234", "CL", "SW", "SWM", "SWN", "XW" });
    // Index 11 is setting 12, so 11, 13 and 14 are the three that must not be 0. Their sum of 3
    // means each was raised to 1, and index 12 between them stays untouched.
    const int* settings = m_writeHost.m_Settings.systemSetting;
    EXPECT_EQ(settings[11] + settings[13] + settings[14], 3);
    EXPECT_EQ(settings[12], 0);
}

TEST_F(WriteCommandTest, RefusedPassword)
{
    m_memory.m_nPassword = 0x1234;
    // The relay's password differs from the one in the settings, so the dialog opens. After one
    // refusal the command ends without asking again.
    m_writeHost.m_PasswordAnswer = CWriteHost::PasswordAnswer::Refused;
    EXPECT_FALSE(Write());
    EXPECT_EQ(m_writeHost.m_nPasswordDialogs, 1);
    EXPECT_EQ(m_writeHost.MessageIds(), std::vector<UINT>({ IDS_PASSWORD_ERROR }));
    EXPECT_EQ(m_relay.RequestCount("CL"), 0);
}

TEST_F(WriteCommandTest, DecliningTheOverwriteRestartsThePoll)
{
    m_writeHost.m_Declined = { IDS_OLD_DATA_LOST };
    EXPECT_FALSE(Write());
    // The command must leave the poll running on this way out too, or the link would no longer be
    // watched.
    EXPECT_EQ(m_writeHost.m_Timers.count(kPoll), 1u);
    EXPECT_EQ(m_relay.RequestCount("CL"), 0);
    EXPECT_FALSE(m_writeHost.m_bDownloading);
}

// A refused clear ends the command with the poll running again and no
// download pending.
TEST_F(WriteCommandTest, RefusedClearRestoresThePoll)
{
    m_relay.InjectFault("CL", CTestRelay::Fault::ErrorReply, -1);
    EXPECT_FALSE(Write());
    // The download must not remain marked as pending after a failed clear, and its timer must not
    // run. Otherwise records would be sent into a program that was not cleared.
    EXPECT_FALSE(m_writeHost.m_bDownloading);
    EXPECT_EQ(m_writeHost.m_Timers.count(kPoll), 1u);
    EXPECT_EQ(m_writeHost.m_Timers.count(kDownload), 0u);
}

// Display language 8 reaches a relay before 3.2 only on the brand that had it.
TEST_F(WriteCommandTest, LanguageEightByBrandBefore32)
{
    m_writeHost.m_fFirmware = 3.1f;
    // The digits agree with 3.1, so a refined version still lies below 3.2.
    m_memory.m_strVersion = "310";
    // Set once for both rows. The second row can only send 8 if the first, which sends 0, leaves
    // the user's setting unchanged.
    m_writeHost.m_Settings.panelLanguage = 8;
    for (const char* brand : { "Other", "Pravo" }) {
        SCOPED_TRACE(brand);
        m_writeHost.m_Settings.brandWord = brand;
        ASSERT_TRUE(Write());
        // The language is the single character right after the two letters of the command.
        const std::string language = m_relay.Memory().m_Settings.at("SW").substr(2, 1);
        // The brand is a character pointer, so it is wrapped in CString to compare the text and
        // not the address.
        EXPECT_EQ(language, CString(brand) == "Pravo" ? "8" : "0");
    }
}

}  // namespace
