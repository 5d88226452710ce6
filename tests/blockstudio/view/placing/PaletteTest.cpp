// The palette: which tools are offered by the model, the limits and the
// run modes, and the three palette bars' shown state and armed tool.
#include "PlacingFixture.h"

#include "blocks/BlockTypes.h"
#include "fbd_app_ids.h"

namespace {

using R = CResourceTable;

// Commands are called on the view directly. What the user would see is read through the update
// handlers, as enabled or checked, and through the state of the frame's three bars.
class PaletteTest : public PlacingFixture {
protected:
    bool Enabled(UINT command, void (CTamblePCView::*update)(CCmdUI*))
    {
        return Update(command, update).m_bEnabled;
    }
    bool Checked(UINT command, void (CTamblePCView::*update)(CCmdUI*))
    {
        return Update(command, update).m_nCheck == 1;
    }
    // True only when all three bars match, both in the frame's own flag and in the window's real
    // visibility, so a flag changed without its window fails as well.
    bool BarsShown(bool constants, bool logic, bool function) const
    {
        CMainFrame* frame = Main();
        return bool(frame->m_bShowBar135) == constants && bool(frame->m_bShowBar137) == logic
            && bool(frame->m_bShowBar139) == function
            && bool(frame->m_wndToolBar135.IsWindowVisible()) == constants
            && bool(frame->m_wndToolBar137.IsWindowVisible()) == logic
            && bool(frame->m_wndToolBar139.IsWindowVisible()) == function;
    }
};

// The tools that model family 1 does not offer.
const UINT kLargeModelTools[] = {ID_TOOL_AT, ID_TOOL_AQ, ID_TOOL_DR, ID_TOOL_AS, ID_TOOL_MD,
                                 ID_TOOL_PID, ID_TOOL_MX, ID_TOOL_AR, ID_TOOL_MU, ID_TOOL_BL};
// Tools whose blocks count towards the block limit. The list below holds tools that stay available
// once the limit is reached.
const UINT kLimitedTools[] = {ID_TOOL_PULSE, ID_TOOL_RS, ID_TOOL_RISING, ID_TOOL_FALLING, ID_TOOL_TIMER,
                              ID_TOOL_COUNTER, ID_TOOL_RTC, ID_TOOL_ACOMPARE, ID_TOOL_AND, ID_TOOL_NOT};
const UINT kUnlimitedTools[] = {ID_TOOL_INPUT, ID_TOOL_OUTPUT, ID_TOOL_MARKER, ID_TOOL_HIGH, ID_TOOL_LOW};

TEST_F(PaletteTest, TheSmallModelFamilyGreysTheLargeModelsTools)
{
    // Each of these families gets a free number, so a grey tool can be put down to the model and
    // not to used-up numbers.
    for (int family : {R::FAMILY_AT, R::FAMILY_AQ, R::FAMILY_DR, R::FAMILY_AS, R::FAMILY_MD, R::FAMILY_PID,
                       R::FAMILY_MX, R::FAMILY_AR, R::FAMILY_MU})
        Family(family).m_nFree = 1;
    for (UINT command : kLargeModelTools) {
        Doc().m_nModelFamily = 0;
        // The answer for family 0 is taken before the switch to family 1. It shows that the same
        // tool was on offer a moment earlier.
        const bool family0 = ToolEnabled(command);
        Doc().m_nModelFamily = 1;
        EXPECT_FALSE(ToolEnabled(command)) << command;
        EXPECT_TRUE(family0) << command;
    }
    // Still in family 1: the small model loses only the tools listed, not the ordinary function
    // blocks.
    EXPECT_TRUE(ToolEnabled(ID_TOOL_TIMER));
}

TEST_F(PaletteTest, AtTheBlockLimitEveryFunctionToolIsGrey)
{
    // One placed block with a limit of 1 puts the program exactly at the limit, where no further
    // function block fits.
    ASSERT_TRUE(Place(ID_TOOL_AND));
    g_nBlockLimit = 1;
    for (UINT command : kLimitedTools)
        EXPECT_FALSE(ToolEnabled(command)) << command;
    for (UINT command : kUnlimitedTools)
        EXPECT_TRUE(ToolEnabled(command)) << command;
}

TEST_F(PaletteTest, ToolsGreyWithoutAFreeNumberAndCheckTheArmedOne)
{
    // Leaves the timer family without a free number. The counter keeps its own, so only the timer
    // tool may turn grey.
    UseAllBut(R::FAMILY_TIMER, 0);
    EXPECT_FALSE(ToolEnabled(ID_TOOL_TIMER));
    EXPECT_TRUE(ToolEnabled(ID_TOOL_COUNTER));
    // Arming a block tool also turns insert mode on, and the check mark must sit on the armed tool
    // alone.
    m_view->OnBlockTool(ID_TOOL_COUNTER);
    EXPECT_TRUE(Update(ID_TOOL_COUNTER, &CTamblePCView::OnUpdateBlockTool).m_nCheck == 1);
    EXPECT_FALSE(Update(ID_TOOL_TIMER, &CTamblePCView::OnUpdateBlockTool).m_nCheck == 1);
    EXPECT_EQ(m_view->m_bInsertMode, 1);
}

TEST_F(PaletteTest, TheCutterNeedsAWireAndAStillDiagram)
{
    const auto cutter = &CTamblePCView::OnUpdateCutterTool;
    EXPECT_FALSE(Enabled(ID_CUTTER_TOOL, cutter));
    // The count is kept apart from the list of wires, so both are set by hand. An empty wire is
    // enough to enable the cutter.
    m_view->m_Wires.m_wires.emplace_back();
    m_view->m_Wires.m_nCount = 1;
    EXPECT_TRUE(Enabled(ID_CUTTER_TOOL, cutter));

    // Simulation greys only the cutter, while monitoring below greys the comment and connect tools
    // too.
    m_view->m_bSimulating = 1;
    EXPECT_FALSE(Enabled(ID_CUTTER_TOOL, cutter));
    EXPECT_TRUE(Enabled(ID_COMMENT_TOOL, &CTamblePCView::OnUpdateCommentTool));
    EXPECT_TRUE(Enabled(ID_CONNECT_TOOL, &CTamblePCView::OnUpdateConnectTool));
    m_view->m_bSimulating = 0;
    m_view->m_bMonitoring = 1;
    EXPECT_FALSE(Enabled(ID_CUTTER_TOOL, cutter));
    EXPECT_FALSE(Enabled(ID_COMMENT_TOOL, &CTamblePCView::OnUpdateCommentTool));
    EXPECT_FALSE(Enabled(ID_CONNECT_TOOL, &CTamblePCView::OnUpdateConnectTool));
    m_view->m_bMonitoring = 0;

    // The cutter is armed without insert mode, as it places no block.
    m_view->OnCutterTool();
    EXPECT_EQ(m_view->m_nCurTool, BlockType::CutterTool);
    EXPECT_EQ(m_view->m_bInsertMode, 0);
    EXPECT_TRUE(Checked(ID_CUTTER_TOOL, cutter));
}

TEST_F(PaletteTest, OneBarAtATimeOrAllThree)
{
    // Showing all bars arms the first bar's tool, Input, and marks the function bar as shown.
    m_view->OnAllPaletteBars();
    EXPECT_TRUE(BarsShown(true, true, true));
    EXPECT_EQ(m_view->m_nCurTool, BlockType::Input);
    EXPECT_TRUE(Checked(ID_BAR_FUNCTION, &CTamblePCView::OnUpdatePaletteBar));

    // Choosing one bar while all three show hides the other two, ends the all-bars state and arms
    // that bar's own tool, And.
    m_view->OnPaletteBar(ID_BAR_LOGIC);
    EXPECT_TRUE(BarsShown(false, true, false));
    EXPECT_EQ(m_view->m_nCurTool, BlockType::And);
    EXPECT_EQ(m_view->m_bAllPaletteBars, 0);
    EXPECT_FALSE(Checked(ID_BAR_FUNCTION, &CTamblePCView::OnUpdatePaletteBar));

    // Choosing the bar that already shows hides it. With no bar left, the tool and insert mode are
    // dropped too.
    m_view->OnPaletteBar(ID_BAR_LOGIC);
    EXPECT_TRUE(BarsShown(false, false, false));
    EXPECT_EQ(m_view->m_nCurTool, BlockType::None);
    EXPECT_EQ(m_view->m_bInsertMode, 0);

    m_view->OnPaletteBar(ID_BAR_FUNCTION);
    EXPECT_EQ(m_view->m_nCurTool, BlockType::Timer);
    // Going from one bar to another needs no hiding first: Constants takes the place of Function
    // and arms Input.
    m_view->OnPaletteBar(ID_BAR_CONSTANTS);
    EXPECT_TRUE(BarsShown(true, false, false));
    EXPECT_EQ(m_view->m_nCurTool, BlockType::Input);

    // The first call adds the two missing bars to Constants and the second hides all three, which
    // leaves Select as the checked tool.
    m_view->OnAllPaletteBars();
    m_view->OnAllPaletteBars();
    EXPECT_TRUE(BarsShown(false, false, false));
    EXPECT_EQ(m_view->m_nCurTool, BlockType::None);
    EXPECT_TRUE(Checked(ID_SELECT_TOOL, &CTamblePCView::OnUpdateSelectTool));
}

TEST_F(PaletteTest, SelectDisarmsTheToolAndKeepsTheSelection)
{
    // Select all needs something on the sheet, or there would be no selection to keep.
    ASSERT_TRUE(Place(ID_TOOL_INPUT));
    m_view->OnEditSelectAll();
    m_view->OnConnectTool();
    EXPECT_EQ(m_view->m_nCurTool, BlockType::ConnectTool);
    m_view->OnSelectTool();
    EXPECT_EQ(m_view->m_nCurTool, BlockType::None);
    EXPECT_EQ(m_view->m_bInsertMode, 0);
    EXPECT_EQ(m_view->m_bHasSelection, 1);
}

// The diagram point the user sees at the middle of the view.
class SheetPlaceTest : public PaletteTest {
protected:
    // The pointer is kept in screen coordinates. A bar that moves the view changes the client
    // point under it, and the sheet has to shift by as much to show the same diagram point.
    // Painting first lets the view settle its layout before the point is converted.
    CPoint DiagramUnderPointer()
    {
        m_backend.Paint(m_view);
        CPoint point = m_pointer;
        m_view->ScreenToClient(&point);
        return m_view->ClientToDiagram(point);
    }
    int ClientHeight() const
    {
        CRect client;
        m_view->GetClientRect(&client);
        return client.Height();
    }
    void AimAtTheMiddle()
    {
        CRect client;
        m_view->GetClientRect(&client);
        m_pointer = client.CenterPoint();
        m_view->ClientToScreen(&m_pointer);
    }
    CPoint m_pointer;
};

TEST_F(SheetPlaceTest, TheSheetStaysUnderThePointerWhileBarsShowOrHide)
{
    // The pointer is aimed once, before any bar shows. Aiming again after a step would follow the
    // view and hide a jump of the sheet.
    AimAtTheMiddle();
    const CPoint seen = DiagramUnderPointer();
    const int fullHeight = ClientHeight();
    // The steps run one after another on the same view, each from the bars the last one left. All
    // are compared with the first point, so small shifts that add up are caught too.
    const struct {
        const char* step;
        std::function<void(CTamblePCView&)> act;
    } steps[] = {
        {"show Constants", [](CTamblePCView& v) { v.OnPaletteBar(ID_BAR_CONSTANTS); }},
        {"swap to Logic", [](CTamblePCView& v) { v.OnPaletteBar(ID_BAR_LOGIC); }},
        {"show all three", [](CTamblePCView& v) { v.OnAllPaletteBars(); }},
        {"hide all three", [](CTamblePCView& v) { v.OnAllPaletteBars(); }},
        {"show Function", [](CTamblePCView& v) { v.OnPaletteBar(ID_BAR_FUNCTION); }},
        {"Connect hides it", [](CTamblePCView& v) { v.OnConnectTool(); }},
    };
    for (const auto& step : steps) {
        step.act(*m_view);
        EXPECT_EQ(DiagramUnderPointer(), seen) << step.step;
    }
    // Connect left no bar showing, so this compares one bar with none. It proves that the steps
    // above really did change the view's size.
    m_view->OnPaletteBar(ID_BAR_CONSTANTS);
    EXPECT_LT(ClientHeight(), fullHeight) << "the bar takes room from the view";
}

// The kept sheet reaches under the bar: scrolling brings its foot back.
TEST_F(SheetPlaceTest, TheSheetsFootStaysWithinReachUnderABar)
{
    // Called only for its painting; the point it returns is not needed.
    DiagramUnderPointer();
    m_view->OnAllPaletteBars();
    DiagramUnderPointer();
    CRect client;
    m_view->GetClientRect(&client);
    const CPoint offset = m_view->GetSheetOffset(client.Size());
    ASSERT_GT(offset.y + m_view->GetSheetSize().cy, client.Height()) << "the bars cover the sheet's foot";
    // The target lies far beyond the sheet, so the view is expected to stop at the end of its
    // scroll range.
    m_view->ScrollToPosition(CPoint(0, 10000));
    const int sheetFoot = m_view->m_nPagesDown * m_view->m_nPageCellHeight;
    // The bottom edge of the view must now show the sheet's foot, pages down times page height in
    // diagram units. Two units are allowed for rounding.
    EXPECT_NEAR(m_view->ClientToDiagram(CPoint(client.CenterPoint().x, client.bottom)).y, sheetFoot, 2);
}

TEST_F(SheetPlaceTest, ResizingTheWindowCentresTheSheetAgain)
{
    AimAtTheMiddle();
    DiagramUnderPointer();
    m_view->OnPaletteBar(ID_BAR_CONSTANTS);
    DiagramUnderPointer();
    CRect frame;
    Main()->GetWindowRect(&frame);
    // The size of the frame changes here and not the bars, and this is what ends the kept
    // position.
    frame.bottom += 100;
    Main()->MoveWindow(&frame);
    CRect client;
    m_view->GetClientRect(&client);
    const CSize sheet = m_view->GetSheetSize();
    // Centred means half the spare height above the sheet: a client 500 high with a sheet of 400
    // gives an offset of 50.
    EXPECT_EQ(m_view->GetSheetOffset(client.Size()).y, (client.Height() - sheet.cy) / 2);
}

} // namespace
