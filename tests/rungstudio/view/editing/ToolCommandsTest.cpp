// The tool commands: what each arms, when each is greyed, and the panel
// that takes the mouse while it is shown.
#include "GridEditFixture.h"

#include "ui/CCmdUI.h"

namespace {

using ToolCommands = GridEditFixture;

// Table test: each row sets model code, capacity mode and running flag, then checks both the
// greying and the tool that gets armed. ID_TOOL_P is enabled under code 0x04 and greyed under
// 0x20, ID_TOOL_L the other way round, and ID_TOOL_MU needs 0x20 together with capacity mode 0.
// Arming is expected on the greyed rows too: ID_TOOL_N has no enabled row, yet must leave 26 in
// m_nTool.
TEST_F(ToolCommands, EachCommandArmsItsToolAndIsGreyedByItsRule)
{
    struct Case {
        UINT command;
        int tool;
        int modelCode;
        int capacityMode;
        BOOL running;
        BOOL enabled;
    };
    const Case cases[] = {
        {ID_TOOL_T, 7, 0x00, 0, FALSE, TRUE},      {ID_TOOL_T, 7, 0x00, 0, TRUE, FALSE},
        {ID_TOOL_VERTICAL_LINK, 16, 0x00, 1, FALSE, TRUE},
        {ID_TOOL_P, 13, 0x04, 0, FALSE, TRUE},     {ID_TOOL_P, 13, 0x20, 0, FALSE, FALSE},
        {ID_TOOL_L, 14, 0x20, 0, FALSE, TRUE},     {ID_TOOL_L, 14, 0x04, 0, FALSE, FALSE},
        {ID_TOOL_AS, 20, 0x00, 0, FALSE, TRUE},    {ID_TOOL_AS, 20, 0x00, 1, FALSE, FALSE},
        {ID_TOOL_N, 26, 0x00, 1, FALSE, FALSE},    {ID_TOOL_DR, 31, 0x00, 0, TRUE, FALSE},
        {ID_TOOL_MU, 34, 0x20, 0, FALSE, TRUE},    {ID_TOOL_MU, 34, 0x20, 1, FALSE, FALSE},
        {ID_TOOL_MU, 34, 0x00, 0, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " code " << c.modelCode << " capacity " << c.capacityMode);
        m_doc->m_nModelCode = c.modelCode;
        m_view->m_nCapacityMode = c.capacityMode;
        m_view->m_bSimulating = c.running;
        CCmdUI state(c.command);
        m_view->OnUpdateToolCommand(&state);
        EXPECT_EQ(state.m_bEnabled, c.enabled);
        // Set again on each pass; otherwise the flag would already be clear from the row before
        // and the last check would prove nothing.
        m_view->m_bSelectMode = TRUE;
        Arm(c.command);
        EXPECT_EQ(m_view->m_nTool, c.tool);
        EXPECT_FALSE(m_view->m_bSelectMode);
    }
}

// A tool armed before the simulation started stays armed but changes the
// program only once the run has ended.
TEST_F(ToolCommands, AnArmedToolWaitsForTheRunToEnd)
{
    Arm(ID_TOOL_WIRE);
    const std::string before = Cell(0, 0);
    m_view->m_bSimulating = TRUE;
    Click(0, 0);
    EXPECT_EQ(Cell(0, 0), before);
    m_view->m_bSimulating = FALSE;
    // The tool is not armed again before this click, so the wire it draws comes from the arming
    // done before the run.
    Click(0, 0);
    EXPECT_EQ(Cell(0, 0), "----");
}

TEST_F(ToolCommands, WhileThePanelShowsTheMouseGoesToThePanel)
{
    // The view takes ownership of the panel, so the log is a string of the test, reached by
    // reference.
    struct RecordingPanel : CLadderPanelStandIn {
        void PanelMouseMove(UINT, CPoint) override { calls += "move "; }
        void PanelLButtonDown(UINT, CPoint) override { calls += "down "; }
        void PanelLButtonUp(UINT, CPoint) override { calls += "up "; }
        std::string& calls;
        explicit RecordingPanel(std::string& c) : calls(c) {}
    };
    std::string calls;
    m_view->SetPanel(std::make_unique<RecordingPanel>(calls));
    m_view->m_bPanelMode = TRUE;
    Arm(ID_TOOL_WIRE);
    // A drag, then a click, with the wire tool armed: had the grid seen them, cell (0, 0) would
    // hold "----" instead of three blanks and no connector.
    Move(At(0, 0), MK_LBUTTON);
    Click(0, 0);
    EXPECT_EQ(calls, "move down up ");
    EXPECT_EQ(Cell(0, 0), std::string("   ") + kConnectorNone);
    EXPECT_EQ(m_view->m_CursorMap[0][0], 1);
    EXPECT_EQ(m_view->m_nDownLine, -1);
}

} // namespace
