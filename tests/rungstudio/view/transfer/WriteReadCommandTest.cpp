// The Write and Read commands against the test relay on a pseudo-terminal:
// what they ask the relay and the user for each state the relay is in, and
// the timers they leave armed.
#include "TransferFixture.h"

#include "grid/LadderRelaySettings.h"

#include "ui/CCmdUI.h"

#include "rungstudio_ids.h"
#include "rungstudio_transfer_ids.h"

#include <functional>

namespace {

constexpr UINT_PTR kPollTimer = CLinkedView::TIMER_LINK_POLL;

} // namespace

class WriteReadCommand : public TransferFixture {
protected:
    void Write() { m_view->SendMessage(WM_COMMAND, ID_LADDER_WRITE, 0); }
    void Read() { m_view->SendMessage(WM_COMMAND, ID_LADDER_READ, 0); }
};

// The relay's state decides the exchanges and the questions; a write that
// goes through clears the relay's program and arms timers 12 and 6.
TEST_F(WriteReadCommand, WriteByTheRelaysState)
{
    using Requests = std::vector<std::string>;
    const Requests settingsB = { "SW", "SWM", "SWN", "SWU", "CL", "XW" };
    struct Case {
        const char* name;
        bool running;
        bool ladderMode;
        int password;
        std::string typed;
        Requests requests;
        std::vector<UINT> asked;
        bool armed;
    } cases[] = {
        { "stopped, in ladder mode", false, true, -1, "", { "MR", "SRV", "SR" }, { IDS_LADDER_OVERWRITE }, true },
        { "running: stopped first, no overwrite question", true, true, -1, "", { "MR", "ST", "SRV", "SR" },
          { IDS_LADDER_STOP_TO_WRITE }, true },
        { "not in ladder mode: sequence A first", false, false, -1, "",
          { "MR", "SRV", "SR", "SW", "SWM", "SWN", "SWU" }, { IDS_LADDER_TO_LADDER_MODE, IDS_LADDER_OVERWRITE }, true },
        { "password refused, dialog cancelled", false, true, 0x1234, "", { "MR", "SRV", "SR", "PA" }, {}, false },
        { "password refused, the typed one refused too", false, true, 0x1234, "9999",
          { "MR", "SRV", "SR", "PA", "PA" }, {}, false },
        { "password refused, the typed one taken", false, true, 0x1234, "1234",
          { "MR", "SRV", "SR", "PA", "PA" }, { IDS_LADDER_OVERWRITE }, true },
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        RelayIs(c.running, c.ladderMode, "31", "310", c.password);
        m_strTypedPassword = c.typed;
        m_asked.clear();
        m_view->m_nPassword = 0;
        const size_t before = m_relay.Requests().size();
        Write();
        Requests expected = c.requests;
        if (c.armed)
            expected.insert(expected.end(), settingsB.begin(), settingsB.end());
        EXPECT_EQ(Commands(before), expected);
        std::vector<std::string> asked;
        for (UINT id : c.asked)
            asked.push_back(Text(id));
        EXPECT_EQ(m_asked, asked);
        EXPECT_EQ(Timer(kWriteTimer), c.armed ? 400u : 0u);
        EXPECT_EQ(m_view->m_bWriting, c.armed ? TRUE : FALSE);
        EXPECT_EQ(m_view->m_bSkipReadOffer, c.running ? TRUE : FALSE);
        EXPECT_EQ(Timer(kPollTimer), 400u);
        m_view->KillTimer(kWriteTimer);
        m_view->m_bWriting = FALSE;
    }
    EXPECT_EQ(m_view->m_nRelayPassword, 0x1234);
    EXPECT_EQ(m_messages, std::vector<CString>({ Text(IDS_LADDER_PASSWORD_REFUSED).c_str() }));
}

// Sequence B: the daylight-saving values the relay needs set, the settings
// of the program in their fields, the "SW" 'U' write above 3.099 only, and
// the display language as the firmware knows it.
TEST_F(WriteReadCommand, SettingsSentBeforeTheWrite)
{
    CLadderRelaySettings settings(*m_view);
    settings.MarkerClear() = 1;
    settings.SwSetting3() = 2;
    settings.SetXwBits(1, 1);
    settings.XwSelector() = 3;
    settings.SignedValues() = 1;
    int daylight[CLadderRelaySettings::kDaylightSavingValues] = {};
    settings.SetDaylightSaving(daylight);

    struct Case {
        const char* firmware;
        const char* version;
        int language;
        char swLanguage;
        bool valueWrite;
    } const cases[] = {
        { "31", "310", 9, '0', true },
        { "31", "311", 9, '9', true },
        { "30", "300", 2, '2', false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        RelayIs(false, true, c.firmware, c.version);
        m_view->m_nPanelLanguage = c.language;
        const size_t before = m_relay.Requests().size();
        Write();
        EXPECT_EQ(LastOf("SW", before), std::string("SW") + c.swLanguage + "0" + "1200");
        EXPECT_EQ(LastOf("SWM", before).substr(0, 10), "SWM0300001");
        EXPECT_EQ(LastOf("SWU", before).empty(), !c.valueWrite);
        // The 'U' write keeps the language 9 that the plain one sends as 0.
        if (c.valueWrite) {
            EXPECT_EQ(LastOf("SWU", before).substr(3, 2), "09");
        }
        EXPECT_EQ(LastOf("XW", before), "XW33");
        m_view->KillTimer(kWriteTimer);
        m_view->m_bWriting = FALSE;
    }
    settings.GetDaylightSaving(daylight);
    EXPECT_EQ(daylight[11], 1);
    EXPECT_EQ(daylight[13], 1);
    EXPECT_EQ(daylight[14], 1);
    EXPECT_EQ(daylight[12], 0);
}

TEST_F(WriteReadCommand, WriteRefusedOrDeclined)
{
    RelayIs(false, true, "31", "310");
    m_view->m_bMonitoring = TRUE;
    m_view->KillTimer(kPollTimer);
    Write();
    EXPECT_EQ(m_messages, std::vector<CString>({ Text(IDS_LADDER_WRITE_MONITORING).c_str() }));
    EXPECT_EQ(Timer(kPollTimer), 400u);
    EXPECT_EQ(m_relay.RequestCount(), 0);
    m_view->m_bMonitoring = FALSE;

    // Declining the overwrite question starts the poll again and clears nothing.
    m_declined = { Text(IDS_LADDER_OVERWRITE) };
    Write();
    EXPECT_EQ(Timer(kPollTimer), 400u);
    EXPECT_EQ(m_relay.RequestCount("CL"), 0);
    EXPECT_EQ(Timer(kWriteTimer), 0u);

    // 6-cell rows: below 3.51 refused; from 3.51 asked.
    m_declined.clear();
    m_view->m_nRowFormat = 1;
    m_view->SetProgramFormat();
    m_messages.clear();
    RelayIs(false, true, "35", "350");
    Write();
    EXPECT_EQ(m_messages, std::vector<CString>({ Text(IDS_LADDER_ROW_LAYOUT).c_str() }));
    m_asked.clear();
    RelayIs(false, true, "35", "351");
    m_declined = { Text(IDS_LADDER_SIX_CELL_ROWS) };
    Write();
    EXPECT_EQ(m_asked, std::vector<std::string>({ Text(IDS_LADDER_SIX_CELL_ROWS) }));
    EXPECT_EQ(Timer(kWriteTimer), 0u);
    EXPECT_EQ(m_relay.RequestCount("CL"), 0);
    m_view->m_nRowFormat = 0;
    m_view->SetProgramFormat();
}

// The relay's panel settings wait for the relay's program: a read that
// ends early (this relay holds no program it can give) leaves the
// program's own settings as they were.
TEST_F(WriteReadCommand, ReadThatEndsEarlyKeepsTheProgramsSettings)
{
    RelayIs(false, true, "31", "311");
    m_memory = m_relay.Memory();
    m_memory.m_Settings["SW"] = "SW405000";   // language 4, marker clear 5
    m_relay.UseMemory(m_memory);
    m_relay.SetReply("SRU", "U0C0200070000");
    m_view->m_nPanelLanguage = 1;
    CLadderRelaySettings settings(*m_view);
    settings.MarkerClear() = 0;
    settings.CharacterSet() = 0;
    settings.MarkerRange() = 0;
    m_doc->SetModifiedFlag(TRUE);
    m_doc->m_bNoFileName = FALSE;
    Read();
    EXPECT_EQ(Commands(), (std::vector<std::string>{ "SR", "MR", "SRV", "SRU" }));
    EXPECT_EQ(m_asked, std::vector<std::string>({ Text(IDS_LADDER_SAVE_BEFORE_READ) }));
    EXPECT_EQ(Timer(kReadTimer), 200u);
    EXPECT_EQ(Timer(kPollTimer), 400u);
    EXPECT_TRUE(m_view->m_bReading);
    // The program becomes untitled only once the relay's is read whole.
    EXPECT_FALSE(m_doc->m_bNoFileName);

    m_backend.FireTimer(m_view, kReadTimer);
    EXPECT_FALSE(m_view->m_bReading);
    EXPECT_EQ(Timer(kReadTimer), 0u);
    EXPECT_EQ(m_view->m_nPanelLanguage, 1);
    EXPECT_EQ(settings.MarkerClear(), 0);
    EXPECT_EQ(settings.CharacterSet(), 0);
    EXPECT_EQ(settings.MarkerRange(), 0);
    EXPECT_FALSE(m_doc->m_bNoFileName);
}

TEST_F(WriteReadCommand, ReadRefusedOrMonitored)
{
    RelayIs(false, false, "31", "310");
    Read();
    EXPECT_EQ(m_messages, std::vector<CString>({ Text(IDS_LADDER_NOT_LADDER_MODE).c_str() }));
    EXPECT_EQ(Commands(), (std::vector<std::string>{ "SR" }));

    // A running relay is monitored; the monitoring's offer to read first,
    // taken, reads its program.
    RelayIs(true, true, "31", "310");
    const size_t before = m_relay.Requests().size();
    Read();
    EXPECT_EQ(Commands(before), (std::vector<std::string>{ "SR", "MR", "SR", "MR", "SRU" }));
    EXPECT_TRUE(m_view->m_bMonitoring);
    EXPECT_TRUE(m_view->m_bReading);
    EXPECT_EQ(Timer(kReadTimer), 200u);
}

TEST_F(WriteReadCommand, EnabledOnlyWhenLinkedAndIdle)
{
    struct Case {
        BOOL linked, monitoring, reading, writing, enabled;
    } const cases[] = {
        { TRUE, FALSE, FALSE, FALSE, TRUE },  { FALSE, FALSE, FALSE, FALSE, FALSE },
        { TRUE, TRUE, FALSE, FALSE, FALSE },  { TRUE, FALSE, TRUE, FALSE, FALSE },
        { TRUE, FALSE, FALSE, TRUE, FALSE },
    };
    for (const Case& c : cases) {
        m_view->m_bLinked = c.linked;
        m_view->m_bMonitoring = c.monitoring;
        m_view->m_bReading = c.reading;
        m_view->m_bWriting = c.writing;
        for (UINT id : { ID_LADDER_WRITE, ID_LADDER_READ }) {
            CCmdUI state(id);
            m_view->OnUpdateTransfer(&state);
            EXPECT_EQ(state.m_bEnabled, c.enabled) << id;
        }
    }
    m_view->m_bLinked = TRUE;
    m_view->m_bMonitoring = m_view->m_bReading = m_view->m_bWriting = FALSE;
}
