// One poll cycle against the test relay: the family reads by firmware and
// model, the states decoded into the run state's tables, a failed exchange
// and a stopped relay.
#include "MonitorFixture.h"

#include "ui/CCmdUI.h"

#include "document/CLadderStatusPanes.h"

namespace {

struct RequestCase {
    const char* name;
    const char* firmware;   // the "MR" digits
    const char* version;    // the "SRV" digits
    int modelCode;
    std::vector<std::string> payloads;
};

const RequestCase kRequestCases[] = {
    {"newer, plain model", "32", "320", 0x00,
     {"MR", "CRIFF", "CRQFF", "CRMFF", "CRNFF", "CRHFF", "CRTFF", "CRCFF", "CRGFF", "CRRFF", "CRSFF", "CRXFF",
      "CRZFF", "CRYFF"}},
    {"newer, PWM and data link", "32", "320", 0x24,
     {"MR", "CRIFF", "CRQFF", "CRMFF", "CRNFF", "CRHFF", "CRTFF", "CRCFF", "CRGFF", "CRRFF", "CRSFF", "CRPFF",
      "CRXFF", "CRZFF", "CRYFF", "CRLFF"}},
    {"older, PWM", "23", "230", 0x04,
     {"MR", "CRIFF", "CRQFF", "CRMFF", "CRHFF", "CRTFF", "CRCFF", "CRGFF", "CRRFF", "CRPFF", "BRP01", "CRXFF",
      "CRZFF", "CRYFF"}},
    {"older, data link", "23", "230", 0x20,
     {"MR", "CRIFF", "CRQFF", "CRMFF", "CRHFF", "CRTFF", "CRCFF", "CRGFF", "CRRFF", "CRXFF", "CRZFF", "CRYFF",
      "CRLFF"}},
    {"firmware text 1.6: no keys", "16", "160", 0x00,
     {"MR", "CRIFF", "CRQFF", "CRMFF", "CRHFF", "CRTFF", "CRCFF", "CRGFF", "CRRFF", "CRXFF", "CRYFF"}},
};

const std::vector<std::string> kNewerValuePolls = {"MR", "BRG01", "HRAQ0104", "HRDRD004", "HRDRD404", "HRDRD804",
                                                   "HRDRDC04", "HRDRE004", "HRDRE404", "HRDRE804", "HRDREC04",
                                                   "HRAT0104"};
const std::vector<std::string> kOlderValuePolls = {"MR", "BRG01"};

const std::set<std::string> kEveryFamilyOn = {"I01", "I0C", "Q08", "M0F", "M3F", "N01", "H02", "T0F", "T1F",
                                              "C01", "G0F", "R01", "X01", "Y0C", "Z04", "L08", "P01"};

} // namespace

class PollCycle : public MonitorFixture {
protected:
    void StartOn(const char* firmware, const char* version, int modelCode)
    {
        RelayIs(true, true, firmware, version);
        StartMonitoring();
        m_doc->m_nModelCode = modelCode;
    }
};

TEST_F(PollCycle, RequestsByFirmwareAndModel)
{
    for (const RequestCase& c : kRequestCases) {
        SCOPED_TRACE(c.name);
        StartOn(c.firmware, c.version, c.modelCode);
        const size_t before = m_relay.Requests().size();
        RunCycle();
        // The value polls follow the states (no elements on screen here).
        std::vector<std::string> expected = c.payloads;
        const std::vector<std::string>& values = std::atoi(c.version) > 250 ? kNewerValuePolls : kOlderValuePolls;
        expected.insert(expected.end(), values.begin(), values.end());
        EXPECT_EQ(Payloads(before), expected);
        EXPECT_EQ(m_prompts.m_nEndPosts, 0);
        Monitor();
    }
}

TEST_F(PollCycle, NewerFirmwareDecodesEveryFamily)
{
    StartOn("32", "320", 0x24);
    RelayReports(kEveryFamilyOn);
    RunCycle();
    const CQM5LADDERView& v = *m_view;
    EXPECT_EQ(std::vector<int>({v.m_IState[0], v.m_IState[1], v.m_IState[11]}), std::vector<int>({1, 0, 1}));
    EXPECT_EQ(std::vector<int>({v.m_QState[7], v.m_LOutput[7], v.m_XState[0], v.m_YState[11], v.m_ZState[3]}),
              std::vector<int>({1, 1, 1, 1, 1}));
    EXPECT_EQ(std::vector<int>({v.m_MState[14], v.m_MState[62], v.m_NState[0], v.m_HState[1]}),
              std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(std::vector<int>({v.m_TOutput[30], v.m_COutput[0], v.m_GOutput[14], v.m_ROutput[0], v.m_POutput[0]}),
              std::vector<int>({1, 1, 1, 1, 1}));
    EXPECT_EQ(v.m_HPrevState[1], 0);

    // A screen that goes off keeps its last state as the previous one.
    RelayReports({});
    RunCycle();
    EXPECT_EQ(v.m_HState[1], 0);
    EXPECT_EQ(v.m_HPrevState[1], 1);
    EXPECT_EQ(v.m_IState[0], 0);
}

// Older relays have 15 markers and elements, no N: N reads off, and past
// the fifteenth nothing is decoded; P01's step comes from "BRP01".
TEST_F(PollCycle, OlderFirmwareDecodesFifteenOfEach)
{
    StartOn("23", "230", 0x04);
    m_view->m_NState[0] = 1;
    m_view->m_TOutput[30] = 1;
    RelayReports(kEveryFamilyOn);
    m_memory.m_Live.m_Pulses[0].setting = '3';
    m_relay.UseMemory(m_memory);
    RunCycle();
    const CQM5LADDERView& v = *m_view;
    EXPECT_EQ(std::vector<int>({v.m_MState[14], v.m_MState[62], v.m_NState[0], v.m_TOutput[14], v.m_TOutput[30]}),
              std::vector<int>({1, 0, 0, 1, 1}));
    EXPECT_EQ(std::vector<int>({v.m_GOutput[14], v.m_HState[1], v.m_POutput[0], v.m_ZState[3]}),
              std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(v.m_PwmState[0].nSelectedPair, 3);
}

// The relay falls silent in the middle of a cycle: the states stay as the
// last whole cycle left them, the end of monitoring is posted once, later
// ticks start cycles that ask nothing, and the stop sends no "ST" and says
// once that the relay was lost.
TEST_F(PollCycle, SilenceKeepsTheStatesAndEndsMonitoringOnce)
{
    StartOn("32", "320", 0x00);
    RelayReports({"I01", "Q01"});
    RunCycle();
    ASSERT_EQ(m_view->m_IState[0], 1);

    RelayReports({});
    g_LinkPort.SetupReadTimer(kBaud, 150);
    m_relay.InjectFault("CRYFF", CTestRelay::Fault::Silence, -1);
    RunCycle();
    EXPECT_EQ(m_view->m_IState[0], 1);
    EXPECT_EQ(m_view->m_QState[0], 1);
    EXPECT_EQ(m_prompts.m_nEndPosts, 1);
    EXPECT_TRUE(m_view->m_bMonitorAborted);
    const int reads = Count("MR");
    RunCycle();
    EXPECT_EQ(Count("MR"), reads);

    Monitor();   // as the main window's end of monitoring runs it
    EXPECT_FALSE(m_view->m_bMonitoring);
    EXPECT_EQ(Count("ST"), 0);
    EXPECT_EQ(m_messages, std::vector<CString>({ Text(IDS_LADDER_MONITOR_ERROR).c_str() }));
    EXPECT_EQ(m_view->m_IState[0], 0);
    // The relay took the link with it: the port is closed, the program is
    // no longer linked (a later read drops its comments), and the status
    // bar says so.
    EXPECT_FALSE(g_LinkPort.IsOpen());
    EXPECT_FALSE(m_view->m_bLinked);
    EXPECT_TRUE(m_view->m_bLinkFailed);
    EXPECT_EQ(Timer(kPollTimer), 0u);
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneLink], Text(IDS_LADDER_NOT_LINKED).c_str());
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneFirmware], "x.x");
    // Nobody read the relay's run state since: the pane says none, and
    // the Relay menu marks neither Run nor Stop.
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneRunState], "");
    for (UINT id : {ID_LADDER_RUN, ID_LADDER_STOP}) {
        CCmdUI state(id);
        state.DoUpdate(m_view, FALSE);
        EXPECT_EQ(state.m_nCheck, 0) << id;
    }
}

// Stopped at its keys, the relay ends monitoring by its "MR" reply; the
// stop then stops it as usual.
TEST_F(PollCycle, RelayInStopModeEndsMonitoringWithAStop)
{
    StartOn("32", "320", 0x00);
    m_memory = m_relay.Memory();
    m_memory.m_bRunning = false;
    m_relay.UseMemory(m_memory);
    const size_t before = m_relay.Requests().size();
    RunCycle();
    EXPECT_EQ(Payloads(before), std::vector<std::string>({ "MR" }));
    EXPECT_EQ(m_prompts.m_nEndPosts, 1);
    Monitor();
    EXPECT_EQ(Commands().back(), "ST");
    EXPECT_TRUE(m_messages.empty());
}

// The I/O tool's forcing: one "CW" frame of 14 bytes, the relay's answer
// not examined.
TEST_F(PollCycle, ForcingSendsOneFrame)
{
    const size_t before = m_relay.Requests().size();
    m_view->ForceOutputCoil("Q01 (lamp)", 1);
    m_view->ForceOutputCoil("I0A", 0);
    const std::vector<std::string> requests = m_relay.Requests();
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(requests[before].size(), 14u);
    EXPECT_EQ(Payloads(before), std::vector<std::string>({ "CWQ011", "CWI0A0" }));
    EXPECT_EQ(m_relay.Memory().m_Live.m_OnOperands, std::set<std::string>({ "Q01" }));
}
