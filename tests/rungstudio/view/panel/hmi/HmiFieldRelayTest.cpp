// An HMI field committed on the panel reaches the relay on the test relay's
// pseudo-terminal: a marker turned off on a monitored relay is forced there,
// a timer's preset edited on a linked relay is written there, each with one
// frame. The field is reached as the user reaches it: the screen shown,
// key 1 twice, the arrow keys and OK.
#include "rungstudio/view/monitor/MonitorFixture.h"

#include "view/panel/CLadderRelayPanel.h"

#include "hmi/LcdGlyphConversions.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class HmiFieldRelay : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        auto panel = std::make_unique<CLadderRelayPanel>(*m_view);
        m_panel = panel.get();
        m_view->SetPanel(std::move(panel));
        m_view->m_bPanelMode = TRUE;
        for (auto& screen : m_view->m_HmiScreens)
            std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        // H01 is shown while key 1 is held (display mode 1).
        m_view->m_HmiTable.Record(1)[1] = 0x10;
    }
    // Screen H01's line holds the field's bytes.
    void FieldOnLine(int line, const char* bytes)
    {
        std::memcpy(m_view->m_HmiScreens[0] + 16 * line, bytes, std::strlen(bytes));
    }
    // The run display shows H01 as holding key 1 brings it; key 1 then
    // puts the cursor on its first field and takes the field for editing.
    void EditFirstField()
    {
        m_view->m_nPanelMode = 1;
        m_panel->SelectHmiMessage(1, 1);
        m_view->m_bHmiShown = 1;
        m_panel->PickHmiField();
        m_panel->PickHmiField();
    }
    // The LCD's text from the cell on, the cursor cell showing its glyph.
    std::string Lcd(int first, int count) const
    {
        std::string text;
        for (int cell = first; cell < first + count; ++cell)
            text += GlyphToChar(cell == m_view->m_nLcdCursor ? m_view->m_nCursorGlyph : m_view->m_anLcdGlyph[cell]);
        return text;
    }

    CLadderRelayPanel* m_panel = nullptr;
};

TEST_F(HmiFieldRelay, AMarkerTurnedOffOnAMonitoredRelayIsForcedWithOneFrame)
{
    FieldOnLine(1, "\xF1M05");
    StartMonitoring();
    RelayReports({"M05"});
    RunCycle();
    ASSERT_EQ(m_view->m_MState[4], 1);
    EditFirstField();
    ASSERT_EQ(m_view->m_bHmiValueEdit, 1);
    EXPECT_EQ(m_view->m_nLcdCursor, 21);
    EXPECT_EQ(Lcd(21, 3), "ON ");

    const size_t before = m_relay.Requests().size();
    m_panel->PanelKeyUp();
    EXPECT_EQ(Lcd(21, 3), "OFF");
    m_panel->PanelKeyOk();
    EXPECT_EQ(Payloads(before), (Strings{"CWM050"}));
    EXPECT_EQ(m_view->m_MState[4], 0);
    EXPECT_EQ(m_relay.Memory().m_Live.m_OnOperands.count("M05"), 0u);
    EXPECT_EQ(m_view->m_bHmiValueEdit, 0);
    EXPECT_EQ(Lcd(21, 3), "OFF");
}

TEST_F(HmiFieldRelay, ATimersPresetEditedOnALinkedRelayIsWrittenWithOneFrame)
{
    // T01: on-delay, 0.01 s steps, preset 12.33.
    const BYTE timer[] = {0x81, 0x11, 0x12, 0x33, 0, 0, 0x56};
    std::memcpy(m_view->m_TimerTable.Record(1), timer, sizeof timer);
    FieldOnLine(1, "\xF0T01 1");
    EditFirstField();
    ASSERT_EQ(m_view->m_bHmiValueEdit, 1);
    EXPECT_EQ(Lcd(21, 5), "12.33");

    for (int k = 0; k < 3; ++k)
        m_panel->PanelKeyRight();
    EXPECT_EQ(m_view->m_nLcdCursor, 25) << "past the point onto the last digit";
    const size_t before = m_relay.Requests().size();
    m_panel->PanelKeyUp();
    EXPECT_EQ(Lcd(21, 5), "12.34");
    m_panel->PanelKeyOk();
    const BYTE* record = m_view->m_TimerTable.Record(1);
    EXPECT_EQ((std::vector<int>{record[2], record[3], record[6]}), (std::vector<int>{0x12, 0x34, 0x00}));
    EXPECT_EQ(Payloads(before), (Strings{"PWT0101234"}));
    EXPECT_EQ(m_relay.Memory().m_Ladder.m_Program["PWT01"], "PWT0101234");
    EXPECT_TRUE(m_doc->IsModified());
}

} // namespace
