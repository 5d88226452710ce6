// The right press on the diagram: the selection's menu for what it hits,
// the sheet's menu on empty sheet with Paste Here at the pressed point,
// and no menu at all with a tool armed or while a program runs.
#include "ClipboardFixture.h"

#include "fbd_app_ids.h"
#include "fbd_clipboard_ids.h"

#include "ui/CMenu.h"

namespace {

// Drives right clicks through the backend and records which menu would have come up. SetUp
// replaces the popup with a callback that counts the menus, probes their items and returns
// m_nChoice as the picked command, so a test sets m_nChoice before RightClick and reads the flags
// after it. The flags keep the values of the last menu shown, so a check that no menu appeared has
// to look at m_nMenus.
class ContextMenuTest : public ClipboardFixture {
protected:
    void SetUp() override
    {
        ClipboardFixture::SetUp();
        m_backend.SetPopupMenuAnswer([this](CMenu& menu, CWnd*) {
            ++m_nMenus;
            m_bSheetMenu = menu.GetMenuState(ID_PASTE_HERE, MF_BYCOMMAND) != 0xFFFFFFFF;
            // For an item the menu lacks, the state is 0xFFFFFFFF, which also contains the
            // MF_GRAYED bit. This flag is therefore true for the selection's menu too and means
            // something only together with m_bSheetMenu.
            m_bPasteHereGrey = (menu.GetMenuState(ID_PASTE_HERE, MF_BYCOMMAND) & MF_GRAYED) != 0;
            m_bPropertiesGrey = (menu.GetMenuState(ID_PROPERTIES, MF_BYCOMMAND) & MF_GRAYED) != 0;
            return m_nChoice;
        });
    }
    void RightClick(CPoint at, UINT keys = 0) { m_backend.RightClick(m_view, ClientOf(at), keys); }

    int m_nMenus = 0;
    bool m_bSheetMenu = false;
    bool m_bPasteHereGrey = false;
    bool m_bPropertiesGrey = false;
    UINT m_nChoice = 0;
};

TEST_F(ContextMenuTest, ABlockNotSelectedBecomesTheSelectionAndCopyTakesIt)
{
    Add(BlockType::Input, 100, 100);
    Add(BlockType::And, 300, 100);
    Select({"I01"});
    m_nChoice = ID_EDIT_COPY;
    // The point lies 20 units inside B001's corner at (300, 100), while I01 is the selected block.
    RightClick(CPoint(320, 120));
    EXPECT_EQ(m_nMenus, 1);
    EXPECT_FALSE(m_bSheetMenu);
    EXPECT_EQ(SelectedNames(), std::vector<CString>{"B001"});
    EXPECT_EQ(m_view->m_nSelItemCount, 1);
    ASSERT_EQ(g_ClipItems.size(), 1u);
    EXPECT_EQ(g_ClipItems[0]->m_strName, "B001");
}

TEST_F(ContextMenuTest, InsideAMultipleSelectionTheWholeSelectionStays)
{
    Add(BlockType::Input, 100, 100);
    Add(BlockType::And, 300, 100);
    Select({"I01", "B001"});
    RightClick(CPoint(120, 120));
    EXPECT_FALSE(m_bSheetMenu);
    EXPECT_EQ(m_view->m_nSelItemCount, 2);
}

TEST_F(ContextMenuTest, EmptySheetShowsTheSheetMenuWithPropertiesGrey)
{
    Add(BlockType::Input, 100, 100);
    Add(BlockType::And, 300, 100);
    const int wire = Wire("I01", "B001");
    Select({"I01"});
    // The press goes midway between points 1 and 2, so the route needs at least three points.
    const CWire& w = m_view->m_Wires.m_wires[size_t(wire)];
    // On the wire, which is not selected.
    RightClick(CPoint((w.m_points[1].x + w.m_points[2].x) / 2, (w.m_points[1].y + w.m_points[2].y) / 2));
    EXPECT_TRUE(m_bSheetMenu);
    EXPECT_TRUE(m_bPropertiesGrey);
    // Nothing has been copied yet; the second click, after a copy, finds the item enabled.
    EXPECT_TRUE(m_bPasteHereGrey);
    EXPECT_FALSE(m_view->m_bHasSelection);

    // The click on empty sheet dropped the selection, so the copy needs a new one.
    m_view->OnEditSelectAll();
    m_view->OnEditCopy();
    RightClick(CPoint(600, 500));
    EXPECT_TRUE(m_bSheetMenu);
    EXPECT_FALSE(m_bPasteHereGrey);
}

TEST_F(ContextMenuTest, AnArmedToolIsOnlyDisarmed)
{
    m_view->OnBlockTool(ID_TOOL_INPUT);
    RightClick(CPoint(300, 300));
    EXPECT_EQ(m_nMenus, 0);
    EXPECT_FALSE(m_view->m_bInsertMode);
    m_view->OnCutterTool();
    RightClick(CPoint(300, 300));
    EXPECT_EQ(m_nMenus, 0);
    EXPECT_NE(m_view->m_nCurTool, BlockType::CutterTool);
    // The third click at the same point does open a menu, which shows that the armed tools held
    // back the first two and not the place.
    RightClick(CPoint(300, 300));
    EXPECT_EQ(m_nMenus, 1);
}

TEST_F(ContextMenuTest, NoMenuWhileRunningWithOtherButtonsOrBesideTheSheet)
{
    // Each state is reset before the next click, so every click has a single reason to be refused
    // and one count at the end covers them all.
    m_view->m_bSimulating = 1;
    RightClick(CPoint(300, 300));
    m_view->m_bSimulating = 0;
    m_view->m_bMonitoring = 1;
    RightClick(CPoint(300, 300));
    m_view->m_bMonitoring = 0;
    RightClick(CPoint(300, 300), MK_SHIFT);
    m_view->m_fZoom = 0.25f;
    m_backend.Paint(m_view);
    // Already a client point, so it goes straight to the backend; RightClick would convert it a
    // second time.
    const CPoint beside = ClientOf(CPoint(m_view->m_nPageCellWidth + 100, 10));
    m_backend.RightClick(m_view, beside);
    EXPECT_EQ(m_nMenus, 0);
}

// Paste Here puts the clipboard's top-left corner, blocks and comments
// alike, on the point the menu was opened at.
TEST_F(ContextMenuTest, PasteHereLandsTheTopLeftCornerOnThePressedPoint)
{
    Add(BlockType::Input, 400, 300);
    Add(BlockType::And, 600, 400);
    SelectAllAndCopy();
    m_nChoice = ID_PASTE_HERE;
    RightClick(CPoint(100, 100));
    ASSERT_EQ(SelectedNames(), (std::vector<CString>{"I02", "B002"}));
    // The copied corner (400, 300) moves to (100, 100), a shift of (-300, -200), which takes the
    // gate from (600, 400) to (300, 200).
    EXPECT_EQ(CPoint(Named("I02")->m_nX, Named("I02")->m_nY), CPoint(100, 100));
    EXPECT_EQ(CPoint(Named("B002")->m_nX, Named("B002")->m_nY), CPoint(300, 200));

    m_view->OnEditPaste();
    // The last item is the gate: Paste Here left the buffer's copy at x 300, and the ordinary
    // paste goes 50 on from there.
    EXPECT_EQ(m_view->m_Items.m_items.back()->m_nX, 350);
}

TEST_F(ContextMenuTest, CommentsFurtherLeftOrUpDefineThePastedCorner)
{
    Add(BlockType::Input, 400, 300);
    AddComment(350, 320, "left");
    AddComment(420, 280, "up");
    SelectAllAndCopy();
    // Setting the point by hand and calling the handler leaves the menu out of this test.
    m_view->m_ptContextMenu = CPoint(100, 100);
    m_view->OnPasteHere();
    ASSERT_EQ(m_view->m_Comments.m_nCount, 4);
    // The corner is (350, 280), x from "left" and y from "up", so everything shifts by (-250,
    // -180): "left" goes from (350, 320) to (100, 140).
    EXPECT_EQ(CPoint(m_view->m_Comments.m_comments[2].m_nX, m_view->m_Comments.m_comments[2].m_nY),
              CPoint(100, 140));
    EXPECT_EQ(CPoint(m_view->m_Comments.m_comments[3].m_nX, m_view->m_Comments.m_comments[3].m_nY),
              CPoint(170, 100));
    EXPECT_EQ(CPoint(Named("I02")->m_nX, Named("I02")->m_nY), CPoint(150, 120));
}

TEST_F(ContextMenuTest, PasteHereKeepsTheProgramsOwnCharacters)
{
    Add(BlockType::Input, 400, 300);
    m_view->m_CharPoints[0] = 0x42;
    SelectAllAndCopy();
    // Emptied after the copy, so a merge of the copied characters would show; Paste Here makes
    // none, the ordinary paste does.
    m_view->m_CharPoints[0] = 0;
    m_view->m_ptContextMenu = CPoint(100, 100);
    m_view->OnPasteHere();
    EXPECT_EQ(m_view->m_CharPoints[0], 0);
    m_view->OnEditPaste();
    EXPECT_EQ(m_view->m_CharPoints[0], 0x42);
}

} // namespace
