// The system and analog settings pages' reads from a linked relay: the test
// relay on a pseudo-terminal records the requests and answers from its
// memory, refusing where a test injects a fault.
#include "rungstudio/view/transfer/TransferFixture.h"

#include "view/panel/CLadderRelayPanel.h"

#include <memory>
#include <utility>

namespace {

// Presses OK on the system and analog lines of the stopped menu and checks which requests reach
// the test relay and what the view keeps of the answers. RelayIs sets the relay's firmware first;
// OkOnStopMenuLine then rebuilds the menu, notes the request count in m_first and presses the key.
// Commands and LastOf start at m_first, so they cover the latest press only. The relay's refusals
// are injected before the press, and the records are filled with known values to show which were
// overwritten.
class MenuRelayReads : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        m_panel = std::make_unique<CLadderRelayPanel>(*m_view);
    }
    void TearDown() override
    {
        // The panel holds a reference to the view, so it has to go before the base fixture takes
        // the view down.
        m_panel.reset();
        TransferFixture::TearDown();
    }
    void OkOnStopMenuLine(int line)
    {
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = 0;
        m_view->m_nPanelEdit = 0;
        m_view->m_bRunMenu = 0;
        m_panel->RefreshLcdPage();
        m_view->m_nLcdCursor = 16 * line;
        // Counted right before the key, so requests from earlier cases stay out of the comparison.
        m_first = m_relay.Requests().size();
        m_panel->PanelKeyOk();
    }
    void SetRecord(int j, BYTE hundreds, BYTE tensOnes, BYTE sign, BYTE offset)
    {
        // Same layout as on the analog page. Byte 0 is neither set here nor compared by Record.
        BYTE* record = m_view->m_AnalogInTable.Record(j);
        record[1] = hundreds, record[2] = tensOnes, record[3] = sign, record[4] = offset;
    }
    std::vector<BYTE> Record(int j) const
    {
        const BYTE* record = m_view->m_AnalogInTable.Record(j);
        return {record[1], record[2], record[3], record[4]};
    }

    // The view's transfer bar: its position and the top of its range.
    std::pair<int, int> ProgressBar() const
    {
        // Only the top of the range is returned. Position and top are equal when the bar is full.
        const CProgressCtrl& bar = m_view->m_pProgressDlg->m_Progress;
        int low = 0, high = 0;
        bar.GetRange(low, high);
        return {bar.GetPos(), high};
    }

    std::unique_ptr<CLadderRelayPanel> m_panel;
    size_t m_first = 0;
};

TEST_F(MenuRelayReads, SystemPageReadsTheSettingsAndTheUValueAboveFirmwareThreeSeven)
{
    struct Case {
        const char* firmware;
        const char* version;
        std::vector<std::string> commands;
    };
    // The two versions lie on either side of the limit: 37 sends four requests, 38 adds SRU as the
    // last.
    const Case cases[] = {
        {"37", "370", {"IR", "SR", "SRM", "XR"}},
        {"38", "380", {"IR", "SR", "SRM", "XR", "SRU"}},
    };
    for (const Case& c : cases) {
        RelayIs(false, true, c.firmware, c.version);
        OkOnStopMenuLine(8);
        EXPECT_EQ(Commands(m_first), c.commands) << c.firmware;
        EXPECT_EQ(m_view->m_nPanelPage, 9);
        EXPECT_EQ(m_view->m_nLcdCursor, 14);
        EXPECT_EQ(m_view->GetDocument()->m_nStationNo, kStation);
    }
}

TEST_F(MenuRelayReads, RefusedSystemReadKeepsItsValuesAndTheOthersGoOn)
{
    RelayIs(false, true, "31", "310");
    m_view->m_RelaySettings[0] = 7;
    // The refusal, and again at each of the exchange's tries.
    m_relay.InjectFault("SR", CTestRelay::Fault::ErrorReply, 3);
    OkOnStopMenuLine(8);
    // How often SR was repeated is left open: the list must start with IR and end with SRM and XR,
    // which shows that the reads went on after the refused one.
    const std::vector<std::string> commands = Commands(m_first);
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(commands.front(), "IR");
    EXPECT_EQ(std::vector<std::string>(commands.end() - 2, commands.end()), (std::vector<std::string>{"SRM", "XR"}));
    EXPECT_EQ(m_view->m_RelaySettings[0], 7);
    EXPECT_EQ(m_view->m_nPanelPage, 9);
}

TEST_F(MenuRelayReads, AnalogPageReadsFourRecordsUpToFirmwareOneSix)
{
    struct Case {
        const char* firmware;
        const char* version;
        size_t frames;
    };
    // Firmware 16 asks for records 1 to 4, firmware 17 for all 8. The records are filled with 9s
    // in each round, so an untouched one can be told from one that was read or reset; at firmware
    // 16 record 5 is not read but ends as 0, 0x10, 0, 0.
    for (const Case& c : {Case{"16", "160", 4}, Case{"17", "170", 8}}) {
        RelayIs(false, true, c.firmware, c.version);
        for (int j = 1; j <= 8; ++j)
            SetRecord(j, 9, 0x99, 0, 0x99);
        OkOnStopMenuLine(10);
        EXPECT_EQ(Commands(m_first).size(), c.frames) << c.firmware;
        EXPECT_EQ(LastOf("AR", m_first), "AR" + std::to_string(c.frames));
        if (c.frames == 4)
            EXPECT_EQ(Record(5), (std::vector<BYTE>{0, 0x10, 0, 0}));
        else
            EXPECT_NE(Record(5), (std::vector<BYTE>{9, 0x99, 0, 0x99})) << "read from the relay";
        EXPECT_EQ(m_view->m_nPanelPage, 11);
        EXPECT_EQ(m_view->m_nLcdCursor, 11);
        EXPECT_EQ(ProgressBar(), (std::pair<int, int>(int(c.frames), int(c.frames)))) << "the bar full at the last";
    }
}

TEST_F(MenuRelayReads, ARequestCarriesTheStationBrandAndSum)
{
    RelayIs(false, true, "31", "310");
    OkOnStopMenuLine(10);
    const std::string frame = m_relay.Requests().at(m_first);
    // One character after a fixed '0', which works only for a station number below 10.
    const char station[] = {'0', char('0' + kStation)};
    const std::string head = std::string("\x02?") + station[0] + station[1] + g_strBrandCode.str() + "AR1";
    ASSERT_EQ(frame.size(), 11u);
    EXPECT_EQ(frame.substr(0, 8), head);
    // The sum covers the head from the start byte through "AR1", but neither itself nor the end
    // byte. It is taken modulo 256, so two hex digits are always enough. The eleven bytes are the
    // head's eight, these two and the closing 0x03.
    int sum = 0;
    for (char c : head)
        sum += BYTE(c);
    char expected[3];
    std::snprintf(expected, sizeof expected, "%02X", sum % 256);
    EXPECT_EQ(frame.substr(8, 2), expected);
    EXPECT_EQ(frame[10], '\x03');
}

TEST_F(MenuRelayReads, ThirdRefusedAnalogReadLeavesTheMenuAndTheLaterRecords)
{
    RelayIs(false, true, "31", "310");
    for (int j = 1; j <= 8; ++j)
        SetRecord(j, 9, 0x99, 0, 0x99);
    m_relay.InjectFaultAfter("AR", 2, CTestRelay::Fault::ErrorReply, -1);
    OkOnStopMenuLine(10);
    EXPECT_EQ(LastOf("AR", m_first), "AR3") << "none after the refused one";
    EXPECT_EQ(ProgressBar(), (std::pair<int, int>(3, 8))) << "the bar stops at the refused record";
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 160);
    EXPECT_NE(Record(1), (std::vector<BYTE>{9, 0x99, 0, 0x99}));
    for (int j = 3; j <= 8; ++j)
        EXPECT_EQ(Record(j), (std::vector<BYTE>{9, 0x99, 0, 0x99})) << j;
}

TEST_F(MenuRelayReads, UnlinkedPagesOpenWithoutAFrame)
{
    // The pages open here on the values the view already holds.
    m_view->m_bLinked = FALSE;
    OkOnStopMenuLine(8);
    EXPECT_EQ(m_view->m_nPanelPage, 9);
    OkOnStopMenuLine(10);
    EXPECT_EQ(m_view->m_nPanelPage, 11);
    EXPECT_EQ(m_relay.Requests().size(), m_first);
}

} // namespace
