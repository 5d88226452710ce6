// The right button: a tool put down, the grid's menu with its item states
// at the clicked line, no menu outside the grid, and the relay panel's
// second-function mode.
#include "ViewCommandFixture.h"

#include "ui/CMenu.h"

#include <map>

namespace {

// Sends right clicks through the backend and checks what they open and change. SetUp installs a
// popup handler that stands in for the user: it counts the menu, records the states of six items
// and answers with m_nChoice. A test therefore sets m_nChoice before RightClick and reads
// m_nMenus, Greyed or m_states after it. The recorded states are those of the latest menu, so a
// click that opens none leaves the earlier ones in place.
class GridContextMenu : public ViewCommandFixture {
protected:
    void SetUp() override
    {
        ViewCommandFixture::SetUp();
        m_backend.SetPopupMenuAnswer([this](CMenu& menu, CWnd*) {
            ++m_nMenus;
            m_states.clear();
            for (UINT id : {ID_LADDER_MARK_BLOCK_START, ID_LADDER_MARK_BLOCK_END, ID_LADDER_BLOCK_COPY,
                            ID_LADDER_BLOCK_CUT, ID_LADDER_BLOCK_PASTE, ID_LADDER_HEX_DISPLAY})
                m_states[id] = menu.GetMenuState(id, MF_BYCOMMAND);
            return m_nChoice;
        });
    }
    // at() throws when the item has no recorded state, so a menu must have opened before this is
    // asked.
    BOOL Greyed(UINT id) const { return (m_states.at(id) & MF_GRAYED) != 0; }
    void RightClick(CPoint point) { m_backend.RightClick(m_view, point); }

    int m_nMenus = 0;
    UINT m_nChoice = 0;
    std::map<UINT, UINT> m_states;
};

TEST_F(GridContextMenu, AfterAToolTheFirstRightClickOnlyReturnsToSelectMode)
{
    Arm(ID_TOOL_I);
    RightClick(At(0, 1));
    EXPECT_EQ(m_nMenus, 0);
    EXPECT_EQ(m_view->m_nTool, 0);
    EXPECT_TRUE(m_view->m_bSelectMode);
    EXPECT_EQ(Shown(), Resource(IDC_LADDER_SELECT));
    RightClick(At(0, 1));
    EXPECT_EQ(m_nMenus, 1);
}

TEST_F(GridContextMenu, TheMenusItemsFollowTheMarksTheClipboardAndTheRun)
{
    RightClick(At(2, 3));
    ASSERT_EQ(m_nMenus, 1);
    EXPECT_FALSE(Greyed(ID_LADDER_MARK_BLOCK_START));
    EXPECT_TRUE(Greyed(ID_LADDER_BLOCK_COPY));
    EXPECT_TRUE(Greyed(ID_LADDER_BLOCK_CUT));
    EXPECT_TRUE(Greyed(ID_LADDER_BLOCK_PASTE));

    m_view->MarkBlockStartAt(2);
    // Copy fills the clipboard and uses up the start mark, so the end mark set next is what
    // enables Copy again, while Paste is enabled by the clipboard.
    m_view->OnBlockCopy();
    m_view->MarkBlockEndAt(1);
    RightClick(At(2, 3));
    EXPECT_FALSE(Greyed(ID_LADDER_BLOCK_COPY));
    EXPECT_FALSE(Greyed(ID_LADDER_BLOCK_PASTE));
    EXPECT_EQ(m_states[ID_LADDER_HEX_DISPLAY] & MF_CHECKED, 0u);

    // Running: the five block items grey, the hexadecimal switch works.
    m_view->m_bSimulating = TRUE;
    // The handler records the states before its answer is carried out. The check mark of this
    // choice therefore shows only in the next menu, which the last click opens.
    m_nChoice = ID_LADDER_HEX_DISPLAY;
    RightClick(At(2, 3));
    for (UINT id : {ID_LADDER_MARK_BLOCK_START, ID_LADDER_MARK_BLOCK_END, ID_LADDER_BLOCK_COPY,
                    ID_LADDER_BLOCK_CUT, ID_LADDER_BLOCK_PASTE})
        EXPECT_TRUE(Greyed(id)) << id;
    EXPECT_FALSE(Greyed(ID_LADDER_HEX_DISPLAY));
    EXPECT_TRUE(m_view->m_bHexDisplay);
    m_view->m_bSimulating = FALSE;
    m_nChoice = 0;
    RightClick(At(2, 3));
    EXPECT_NE(m_states[ID_LADDER_HEX_DISPLAY] & MF_CHECKED, 0u);
}

TEST_F(GridContextMenu, BlockStartFromTheMenuMarksTheClickedLineNotTheCursors)
{
    m_view->SetCursor(0, 0);
    m_nChoice = ID_LADDER_MARK_BLOCK_START;
    RightClick(At(4, 5));
    EXPECT_TRUE(m_view->m_bBlockStartSet);
    EXPECT_EQ(m_view->m_nBlockStart, 5);
    EXPECT_EQ(m_view->m_CursorMap[0][0], 1);
}

TEST_F(GridContextMenu, NoMenuOutsideTheGridsArea)
{
    const CPoint outside[] = {
        CPoint(400 - 25, 100),   // left of the grid
        CPoint(400 + 420, 100),  // right of the four cells
        CPoint(450, 10),         // the header
    };
    for (const CPoint& point : outside) {
        RightClick(point);
        EXPECT_EQ(m_nMenus, 0) << point.x << "," << point.y;
    }
    // The six-cell grid reaches further right.
    UseSixCells();
    const int x0 = m_view->GridOriginX();
    // With four cells a point 420 to the right was already outside; with six cells 600 is still
    // inside and gets the first menu.
    RightClick(CPoint(x0 + 600, 100));
    EXPECT_EQ(m_nMenus, 1);
}

TEST_F(GridContextMenu, OverThePanelTheRightButtonSwitchesTheSecondFunctionMode)
{
    struct EscapeCounter : CLadderPanelStandIn {
        explicit EscapeCounter(int& n) : escapes(n) {}
        void PanelEscapeKey() override { ++escapes; }
        // A reference to the test's own counter, because the panel itself is moved into the view
        // and can't be read directly afterwards.
        int& escapes;
    };
    int escapes = 0;
    m_view->SetPanel(std::make_unique<EscapeCounter>(escapes));
    m_view->m_bPanelMode = TRUE;
    struct Case {
        int mode;
        int page;
        int edit;
        bool toggles;
        int escapes;
    } const cases[] = {
        {1, 0, -1, true, 0}, {2, 1, 1, true, 1}, {2, 2, 4, true, 0}, {2, 8, 0, true, 0},
        {2, 5, 0, true, 0},  {2, 5, 1, false, 0}, {2, 3, 3, true, 0}, {2, 3, 0, false, 0},
        {2, 4, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " page " << c.page << " edit " << c.edit);
        m_view->m_nPanelMode = c.mode;
        m_view->m_nPanelPage = c.page;
        m_view->m_nPanelEdit = c.edit;
        m_view->m_bPanelShift = 0;
        escapes = 0;
        ::SetCursor(nullptr);
        RightClick(At(2, 2));
        EXPECT_EQ(m_view->m_bPanelShift, c.toggles ? 1 : 0);
        EXPECT_EQ(escapes, c.escapes);
        // The pointer was cleared before the click, so a shift pointer left by the previous row
        // can't satisfy this one.
        EXPECT_EQ(Shown() == Resource(IDC_LADDER_PANEL_SHIFT), c.toggles);
    }
    EXPECT_EQ(m_nMenus, 0);
}

} // namespace
