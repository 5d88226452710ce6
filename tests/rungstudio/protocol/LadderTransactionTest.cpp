// The ladder editor's checked exchange against the test relay, over a
// pseudo-terminal and over TCP on 127.0.0.1: what each failure leaves on
// the linked view, what the user sees and what reaches the main window.
#include "LadderLinkFixture.h"

#include "protocol/LadderCommandTable.h"
#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using Payloads = std::vector<std::string>;

namespace {

class LadderFaultRows;

using Arrange = std::function<void(LadderFaultRows&)>;

struct FaultRow {
    const char* name;
    Arrange arrange;      // faults and view state before one "MR" exchange
    int result;
    UINT shown;           // text id of the message dialog, 0 none
    UINT posted;          // text id posted to the main window, 0 none
    Payloads requests;
    BOOL linked;          // still linked, poll timer running, port open
    int station;          // the document's station afterwards
};

void PrintTo(const FaultRow& row, std::ostream* out)
{
    *out << row.name;
}

class LadderFaultRows : public LadderLinkTest, public testing::WithParamInterface<std::tuple<Transport, FaultRow>> {
public:
    void InjectIntoMR(CTestRelay::Fault fault, char code = '7') { m_relay.InjectFault("MR", fault, 3, code); }
    void RelayAnswersAt(int station)
    {
        m_memory.m_Ladder.m_nStation = station;
        m_relay.UseMemory(m_memory);
        m_relay.SetStation(station);
    }
    void RelayStaysSilent()
    {
        ExpectSilence();
        m_relay.InjectFault("", CTestRelay::Fault::Silence, -1);
    }
    void SilentUntilSought() { ExpectSilenceUntilTheRelayIsSought(); }
    void WriteUnderWay()
    {
        m_view->m_bWriting = TRUE;
        m_view->SetTimer(CLinkedView::TIMER_DOWNLOAD_STEP, 400, nullptr);
        Progress().ShowWindow(SW_SHOW);
    }
    void AnswerConfirmWith(BOOL ok) { m_bConfirm = ok; }

protected:
    Transport LinkTransport() const override { return std::get<0>(GetParam()); }
};

const FaultRow kFaultRows[] = {
    { "BadChecksumThriceThenFoundAtItsStation",
      [](LadderFaultRows& t) { t.InjectIntoMR(CTestRelay::Fault::BadChecksum); },
      3, 0, 0, { "MR", "MR", "MR", "IR", "MR" }, TRUE, 3 },
    { "RefusalWhileWritingStopsTheWrite",
      [](LadderFaultRows& t) {
          t.InjectIntoMR(CTestRelay::Fault::ErrorReply, '3');
          t.WriteUnderWay();
      },
      0, 61577, 0, { "MR", "MR", "MR" }, TRUE, 3 },
    { "RefusalCode9", [](LadderFaultRows& t) { t.InjectIntoMR(CTestRelay::Fault::ErrorReply, '9'); },
      0, IDS_LADDER_MONITOR_ERROR, 0, { "MR", "MR", "MR" }, TRUE, 3 },
    { "SilenceAtTheDocumentsStationIsRepeatedThere",
      [](LadderFaultRows& t) {
          t.SilentUntilSought();
          t.InjectIntoMR(CTestRelay::Fault::Silence);
      },
      3, 0, 0, { "MR", "MR", "MR", "IR", "MR" }, TRUE, 3 },
    { "AnotherStationAdopted",
      [](LadderFaultRows& t) {
          t.SilentUntilSought();
          t.RelayAnswersAt(12);
      },
      3, 0, 0, { "MR", "MR", "MR", "IR", "MR" }, TRUE, 12 },
    { "AnotherStationRefusedUnlinks",
      [](LadderFaultRows& t) {
          t.SilentUntilSought();
          t.RelayAnswersAt(12);
          t.AnswerConfirmWith(FALSE);
      },
      0, 0, 0, { "MR", "MR", "MR", "IR" }, FALSE, 3 },
    { "NoStationReplyUnlinks", [](LadderFaultRows& t) { t.RelayStaysSilent(); },
      0, IDS_LADDER_MONITOR_ERROR, 0, { "MR", "MR", "MR", "IR", "IR", "IR" }, FALSE, 3 },
};

std::string RowName(const testing::TestParamInfo<std::tuple<Transport, FaultRow>>& info)
{
    return std::string(std::get<1>(info.param).name) + (std::get<0>(info.param) == Transport::Pty ? "Pty" : "Tcp");
}

TEST_P(LadderFaultRows, LeaveTheViewAndTheUserAsTheyShould)
{
    const FaultRow& row = std::get<1>(GetParam());
    row.arrange(*this);

    EXPECT_EQ(Exchange("MR", LADDER_CMD_READ_MODE), row.result);
    m_relay.WaitForRequests(row.requests.size());
    EXPECT_EQ(RequestPayloads(), row.requests);
    m_backend.PumpMessages();
    EXPECT_EQ(m_messages, row.shown ? std::vector<CString> { Text(row.shown).c_str() } : std::vector<CString> {});
    EXPECT_EQ(m_mainFrame.m_Posted, row.posted ? Payloads { Text(row.posted) } : Payloads {});
    EXPECT_EQ(m_mainFrame.m_nEndMonitoring, 0);
    EXPECT_EQ(m_view->m_bLinked, row.linked);
    EXPECT_EQ(m_view->m_bLinkFailed, !row.linked);
    EXPECT_EQ(HasTimer(CLinkedView::TIMER_LINK_POLL), row.linked);
    EXPECT_EQ(g_LinkPort.IsOpen(), row.linked);
    EXPECT_EQ(m_doc->m_nStationNo, row.station);
    EXPECT_FALSE(m_view->m_bWriting);
    EXPECT_FALSE(HasTimer(CLinkedView::TIMER_DOWNLOAD_STEP));
    EXPECT_FALSE(Progress().IsWindowVisible());
    // Another thread exchanges at once: the link's lock is free.
    EXPECT_TRUE(LockIsFree(g_LinkPort));
}

INSTANTIATE_TEST_SUITE_P(Faults, LadderFaultRows,
                         testing::Combine(testing::Values(Transport::Pty, Transport::Tcp),
                                          testing::ValuesIn(kFaultRows)),
                         RowName);

class LadderLinkOnRelay : public LadderLinkTest, public testing::WithParamInterface<Transport> {
protected:
    Transport LinkTransport() const override { return GetParam(); }
};

// The adopted number is the document's and the frames' from then on, shows
// in the status bar, and gives the sending data links their link words.
TEST_P(LadderLinkOnRelay, AnAdoptedStationMovesTheDataLinks)
{
    m_doc->m_nModelCode = 0x34;
    m_view->m_LinkTable.Record(1)[1] = 0x11; // sends
    m_view->m_LinkTable.Record(2)[1] = 0x12; // receives
    m_view->m_LinkTable.Record(2)[4] = 0x01;
    ExpectSilenceUntilTheRelayIsSought();
    m_memory.m_Ladder.m_nStation = 12;
    m_relay.UseMemory(m_memory);
    m_relay.SetStation(12);

    EXPECT_EQ(Exchange("MR", LADDER_CMD_READ_MODE), 3);
    EXPECT_EQ(m_asked, std::vector<std::string> { Text(IDS_LADDER_REPLACE_STATION) });
    EXPECT_EQ(g_nStationNumber, 12);
    EXPECT_EQ(m_mainFrame.m_Panes[CLadderStatusPanes::kPaneStation], CString("12"));
    EXPECT_EQ(m_view->m_LinkTable.Record(1)[4], 0x33); // (12 mod 8) x 8 + 1, in BCD
    EXPECT_EQ(m_view->m_LinkTable.Record(2)[4], 0x01);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, CLinkedView::TIMER_LINK_POLL), CLinkedView::LINK_POLL_PERIOD);
}

// While monitoring the worker's failures show nothing: monitoring ends
// through one WM_USER+1 to the main window, which the flags explain.
TEST_P(LadderLinkOnRelay, MonitoringGivesUpWithoutADialog)
{
    m_view->m_bMonitoring = TRUE;
    ExpectSilence();
    m_relay.InjectFault("", CTestRelay::Fault::Silence, -1);

    EXPECT_EQ(Exchange("MR", LADDER_CMD_READ_MODE), 0);
    EXPECT_EQ(Exchange("MR", LADDER_CMD_READ_MODE), 0);
    m_backend.PumpMessages();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(m_asked.empty());
    EXPECT_TRUE(m_mainFrame.m_Posted.empty());
    EXPECT_EQ(m_mainFrame.m_nEndMonitoring, 1);
    EXPECT_TRUE(g_bMonitorCommError);
    EXPECT_TRUE(m_view->m_bMonitorAborted);
    EXPECT_TRUE(LockIsFree(g_LinkPort));
}

// A refusal while monitoring is posted for the main window to show.
TEST_P(LadderLinkOnRelay, MonitoringPostsARefusalsText)
{
    m_view->m_bMonitoring = TRUE;
    m_relay.InjectFault("MR", CTestRelay::Fault::ErrorReply, 3, '2');

    EXPECT_EQ(Exchange("MR", LADDER_CMD_READ_MODE), 0);
    m_backend.PumpMessages();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_mainFrame.m_Posted, Payloads { Text(61576) });
    EXPECT_EQ(m_mainFrame.m_nEndMonitoring, 1);
}

INSTANTIATE_TEST_SUITE_P(Transports, LadderLinkOnRelay, testing::Values(Transport::Pty, Transport::Tcp), TransportName);

}  // namespace
