// The Monitor command against the test relay: the start by the relay's
// mode and the read offer, the settings it takes, the timers it arms, and
// the stop.
#include "MonitorFixture.h"

#include "grid/LadderRelaySettings.h"

#include "rungstudio_transfer_ids.h"
#include "rungstudio_view_ids.h"

namespace {

constexpr UINT_PTR kRunTimer = kLadderRunAfterReadTimer;

} // namespace

class MonitorCommand : public MonitorFixture {
protected:
    void DeclineOffer() { m_declined.insert(Text(IDS_LADDER_READ_FIRST)); }
};

TEST_F(MonitorCommand, RelayOutsideLadderModeIsRefusedBeforeItsStatusIsRead)
{
    RelayIs(true, false, "31", "310");
    Monitor();
    EXPECT_EQ(m_messages, std::vector<CString>({ Text(IDS_LADDER_NOT_LADDER_MODE).c_str() }));
    EXPECT_EQ(Commands(), (std::vector<std::string>{ "SR" }));
    EXPECT_FALSE(m_view->m_bMonitoring);
}

// Declined, the relay runs at once; accepted, the read comes first and the
// run waits for timer 13; after a write no offer is made.
TEST_F(MonitorCommand, TheReadOfferDecidesWhenTheRelayRuns)
{
    struct Case {
        const char* name;
        bool decline;
        bool skipOffer;
        std::vector<std::string> commands;
        bool reading;
    };
    const Case cases[] = {
        {"declined", true, false, {"SR", "MR", "SRU", "RU"}, false},
        {"accepted", false, false, {"SR", "MR", "SRU"}, true},
        {"after a write", false, true, {"SR", "MR", "SRU", "RU"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_asked.clear();
        m_declined.clear();
        if (c.decline)
            DeclineOffer();
        m_view->m_bSkipReadOffer = c.skipOffer;
        const size_t before = m_relay.Requests().size();
        Monitor();
        EXPECT_TRUE(m_view->m_bMonitoring);
        EXPECT_EQ(Commands(before), c.commands);
        EXPECT_EQ(m_asked.size(), c.skipOffer ? 0u : 1u);
        EXPECT_FALSE(m_view->m_bSkipReadOffer);
        EXPECT_EQ(m_view->m_bReading, c.reading);
        EXPECT_EQ(m_view->m_bRunPending, c.reading);
        EXPECT_EQ(Timer(kReadTimer), c.reading ? 200u : 0u);
        EXPECT_EQ(Timer(kRunTimer), c.reading ? 400u : 0u);
        EXPECT_EQ(Timer(kLadderMonitorStartTimer), 1000u);
        EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneRunState], Text(IDS_GRID_MODE_MONITORING).c_str());
        Monitor();
        EXPECT_FALSE(m_view->m_bMonitoring);
        EXPECT_EQ(Commands().back(), "ST");
        m_view->m_bReading = FALSE;
        m_view->KillTimer(kReadTimer);
    }
}

// The first cycle starts a second after timer 15 at the earliest, and not
// before the offered read has ended and the deferred run went through.
TEST_F(MonitorCommand, TheFirstCycleWaitsForTimer15TheReadAndTheRun)
{
    Monitor();
    ASSERT_TRUE(m_view->m_bReading);
    EXPECT_EQ(Timer(kPollTimer), 0u);
    m_backend.FireTimer(m_view, kLadderMonitorStartTimer);
    EXPECT_EQ(Timer(kLadderMonitorStartTimer), 0u);
    EXPECT_EQ(Timer(kPollTimer), 100u);
    EXPECT_EQ(Timer(kLadderMonitorRefreshTimer), 800u);
    EXPECT_EQ(Timer(kLadderMonitorValuesTimer), 800u);

    m_backend.FireTimer(m_view, kPollTimer);
    EXPECT_EQ(m_view->m_pMonitorThread, nullptr);
    // The read ends (the relay's program itself is the read's own test's).
    m_view->KillTimer(kReadTimer);
    m_view->m_bReading = FALSE;
    m_backend.FireTimer(m_view, kPollTimer);
    EXPECT_EQ(m_view->m_pMonitorThread, nullptr);
    EXPECT_EQ(Count("RU"), 0);

    m_backend.FireTimer(m_view, kRunTimer);
    EXPECT_EQ(Count("RU"), 1);
    EXPECT_FALSE(m_view->m_bRunPending);
    RunCycle();
    EXPECT_EQ(Count("CRIFF"), 1);
}

// A password the relay holds is given before the read; a refused one ends
// the start with the relay's program not read and monitoring off.
TEST_F(MonitorCommand, TheReadFirstAsksForTheRelaysPassword)
{
    RelayIs(true, true, "31", "310", 0x1234);
    m_view->m_nPassword = 0x1111;
    Monitor();
    EXPECT_EQ(m_nPasswordDialogs, 1);
    EXPECT_FALSE(m_view->m_bMonitoring);
    EXPECT_FALSE(m_view->m_bReading);

    m_strTypedPassword = "1234";
    Monitor();
    EXPECT_TRUE(m_view->m_bMonitoring);
    EXPECT_TRUE(m_view->m_bReading);
    EXPECT_EQ(m_view->m_nPassword, 0x1234);
}

// Up to 3.099 the display language is the "SR" reply's; above, "SRU" gives
// it with the character set and the marker range.
TEST_F(MonitorCommand, PanelSettingsByFirmware)
{
    m_memory = m_relay.Memory();
    m_memory.m_Settings["SW"] = "SW405000";   // language 4, marker clear 5
    m_relay.UseMemory(m_memory);
    m_relay.SetReply("SRU", "U0C0200070000");
    DeclineOffer();

    m_view->m_fFirmwareVersion = 3.099f;
    Monitor();
    EXPECT_EQ(Count("SRU"), 0);
    EXPECT_EQ(m_view->m_nPanelLanguage, 4);
    EXPECT_EQ(CLadderRelaySettings(*m_view).MarkerClear(), 5);
    Monitor();

    m_view->m_fFirmwareVersion = 3.1f;
    Monitor();
    EXPECT_EQ(Count("SRU"), 1);
    CLadderRelaySettings settings(*m_view);
    EXPECT_EQ(m_view->m_nPanelLanguage, 12);
    EXPECT_EQ(settings.CharacterSet(), 2);
    EXPECT_EQ(settings.MarkerRange(), 7);
}

TEST_F(MonitorCommand, StopClearsTheLiveStatesAndStopsTheRelay)
{
    RelayReports({"I01", "Q01", "M01"});
    StartMonitoring();
    RunCycle();
    ASSERT_EQ(m_view->m_IState[0], 1);
    ASSERT_EQ(m_view->m_QState[0], 1);

    Monitor();
    EXPECT_FALSE(m_view->m_bMonitoring);
    EXPECT_EQ(Commands().back(), "ST");
    EXPECT_EQ(m_view->m_IState[0], 0);
    EXPECT_EQ(m_view->m_QState[0], 0);
    EXPECT_EQ(m_view->m_MState[0], 0);
    for (UINT_PTR id : {kPollTimer, UINT_PTR(kLadderMonitorRefreshTimer), UINT_PTR(kLadderMonitorValuesTimer)})
        EXPECT_EQ(Timer(id), 0u) << id;
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneRunState], Text(IDS_LADDER_RUN_STOPPED).c_str());
    EXPECT_TRUE(m_messages.empty());
}
