// The ladder editor's own lists: the editable list of the operand list
// window with its cell editor and paint modes, and the multi-select list of
// the find dialog and the hit list.
#include "edits/CLadderEditableListCtrl.h"
#include "edits/CLadderListEdit.h"
#include "edits/CMultiSelectListCtrl.h"

#include "backend/headless/CHeadlessBackend.h"
#include "support/TestPictures.h"
#include "ui/KeyState.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Runs the two list controls inside real window chains on the headless backend and checks cell
// texts, focus, messages and drawn pixels. The base fixture creates an owner window, a dialog
// owned by it, and helpers that fill the editable list and open its cell editor. The multi-select
// fixture extends it with a second list of 30 rows on the same dialog. Input goes through the
// backend or straight to the focused control, and paint tests must invalidate and paint before
// reading the surface.
const int kLadderListId = 320;

COLORREF PixelAt(cairo_surface_t* surface, int x, int y)
{
    // Pending drawing has to be flushed before the pixel memory is read directly. The stride
    // counts bytes, so the row is found on the byte pointer before the cast to 32-bit pixels.
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    // The pixel holds red in bits 16 to 23 and blue in the lowest byte, while a COLORREF has red
    // lowest, so the channels are taken apart and packed again.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

BOOL IsDark(COLORREF color)
{
    // Compares the sum of the channels with 384, that is, an average below 128. The grey 220, 220,
    // 220 sums to 660 and counts as light.
    return GetRValue(color) + GetGValue(color) + GetBValue(color) < 3 * 128;
}

// A window that records what reaches it: the lists' parents and owners.
class CRecordingWnd : public CWnd {
public:
    std::vector<UINT> messages;
    std::vector<WPARAM> killFocusIds;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Recorded before the base class handles it, so a message counts as having arrived
        // whatever happens to it afterwards.
        if (message == WM_KEYDOWN || message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK
            || message == WM_RBUTTONDOWN)
            messages.push_back(message);
        // The tests expect the list's control id in wParam here, so it is kept as a plain number.
        if (message == WM_KILLFOCUS)
            killFocusIds.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class LadderListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The owner must exist first, because the dialog is created with it as parent. The asserts
        // keep a test from running on windows that failed to open.
        ASSERT_TRUE(m_owner.CreateEx(0, "Owner", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(m_parent.CreateEx(0, "Dialog", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 450, 350), &m_owner, 0));
    }
    void TearDown() override
    {
        // The key state is set through a global function and would outlast this fixture, so Shift
        // is released for the next test.
        AfxSetKeyState(VK_SHIFT, FALSE);
        m_parent.DestroyWindow();
        m_owner.DestroyWindow();
    }
    // Rows start out empty. The editor helper opens column 2, so tests that use it need at least
    // three widths.
    void MakeEditableList(int rows, const std::vector<int>& widths)
    {
        ASSERT_TRUE(m_editable.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 360, 200), &m_parent, kLadderListId));
        for (size_t column = 0; column < widths.size(); ++column)
            m_editable.InsertColumn(int(column), "", LVCFMT_LEFT, widths[column]);
        for (int row = 0; row < rows; ++row)
            m_editable.InsertItem(row, "");
    }
    CLadderListEdit* OpenEditor(int row, int align, int limit)
    {
        // Gives null when the list refuses the edit or opens another kind of editor, so callers
        // must check it. Mode and limit are set on the open editor, so they have to be given again
        // for each edit.
        auto* editor = dynamic_cast<CLadderListEdit*>(m_editable.EditSubItem(row, 2));
        if (editor) {
            editor->m_nAlign = align;
            editor->LimitText(limit);
        }
        return editor;
    }

    // Declared ahead of the windows, so it is constructed before them and destroyed after them.
    CHeadlessBackend m_backend;
    CRecordingWnd m_owner;
    CRecordingWnd m_parent;
    CLadderEditableListCtrl m_editable{"Operands"};
};

TEST_F(LadderListTest, EditorPadsItsTextToTheLimitAsItsModeSays)
{
    MakeEditableList(3, {40, 40, 120});
    // Mode 1 pads on the right, 2 on the left and 3 on both sides, with the odd blank in front:
    // "ABC" in 10 leaves 7 blanks, 4 before and 3 after. Modes 1 and 2 first drop the blanks typed
    // round the text, while 0 and 4 write it as typed.
    const struct {
        int mode;
        const char* typed;
        const char* written;
    } cases[] = {
        {1, "AB", "AB        "},  {2, "AB", "        AB"}, {3, "AB", "    AB    "},
        {3, "ABC", "    ABC   "}, {1, " AB ", "AB        "}, {2, " AB ", "        AB"},
        {0, " AB ", " AB "},      {4, " AB", " AB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CLadderListEdit* editor = OpenEditor(1, c.mode, 10);
        ASSERT_NE(editor, nullptr);
        editor->SetWindowText(c.typed);
        // Taking the focus away ends the edit and writes the cell, so this has to come before the
        // cell is read.
        m_editable.SetFocus();
        EXPECT_EQ(m_editable.GetItemText(1, 2), CString(c.written));
    }
    // Comparing the whole vector also proves there is exactly one notice per edit, 8 for the 8
    // cases.
    EXPECT_EQ(m_parent.killFocusIds, std::vector<WPARAM>(std::size(cases), WPARAM(kLadderListId)))
        << "each end tells the parent with the list's id";
}

TEST_F(LadderListTest, EditorKeysMoveOrEndTheEdit)
{
    MakeEditableList(3, {40, 40, 120});
    m_editable.SetItemText(0, 2, "keep");

    CLadderListEdit* editor = OpenEditor(0, 0, 10);
    ASSERT_NE(editor, nullptr);
    AfxSetKeyState(VK_SHIFT, TRUE);
    CHeadlessBackend::TypeText(editor, "\t");
    AfxSetKeyState(VK_SHIFT, FALSE);
    EXPECT_EQ(CWnd::GetFocus(), editor) << "Shift+Tab in row 0 does nothing";

    // Something is typed first, so that Esc has a changed text to throw away.
    CHeadlessBackend::TypeText(editor, "x");
    CHeadlessBackend::TypeText(editor, "\x1b");
    EXPECT_EQ(CWnd::GetFocus(), &m_editable);
    EXPECT_EQ(m_editable.GetItemText(0, 2), CString("keep")) << "Esc keeps the cell";

    editor = OpenEditor(0, 0, 10);
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText("tab");
    // Without Shift, Tab writes the cell before it tries to move on, so the text is kept even
    // though no new editor opens.
    CHeadlessBackend::TypeText(editor, "\t");
    EXPECT_EQ(CWnd::GetFocus(), &m_editable) << "the next row's column 0 is refused, so the edit ends";
    EXPECT_EQ(m_editable.GetItemText(0, 2), CString("tab"));

    // Row 2 is the last of the three, so Enter is shown to write the cell and end the edit with no
    // row below.
    editor = OpenEditor(2, 0, 10);
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText("enter");
    CHeadlessBackend::TypeText(editor, "\r");
    EXPECT_EQ(CWnd::GetFocus(), &m_editable);
    EXPECT_EQ(m_editable.GetItemText(2, 2), CString("enter"));
}

TEST_F(LadderListTest, EditorWidensWithItsTextUpToTheClientArea)
{
    MakeEditableList(2, {40, 40, 60});
    // The limit of 0 does not cut the text: the 11 characters typed next all arrive.
    CLadderListEdit* editor = OpenEditor(0, 0, 0);
    ASSERT_NE(editor, nullptr);
    CRect before;
    editor->GetWindowRect(&before);
    CHeadlessBackend::TypeText(editor, "%ABCDEFGHIJ");
    EXPECT_EQ(editor->GetWindowText(), CString("%ABCDEFGHIJ")) << "any character is taken";
    CRect wider;
    editor->GetWindowRect(&wider);
    EXPECT_GT(wider.Width(), before.Width());
    CHeadlessBackend::TypeText(editor, "KLMNOPQRSTUVWXYZKLMNOPQRSTUVWXYZKLMNOPQRSTUVWXYZ");
    CRect widest, client;
    editor->GetWindowRect(&widest);
    // The window rectangle comes in screen coordinates and the client rectangle does not, so it is
    // converted before the right edges are compared. The widths above need no such step.
    m_editable.ScreenToClient(&widest);
    m_editable.GetClientRect(&client);
    EXPECT_EQ(widest.right, client.right);
}

TEST_F(LadderListTest, PaintModesRedrawTheirCells)
{
    // Column 2 is only 30 wide, too narrow for six W's, so the text has to be either cut or drawn
    // beyond it. Columns 7 and 8 exist for the second paint mode.
    MakeEditableList(6, {20, 20, 30, 20, 20, 20, 20, 40, 40});
    for (int row = 0; row < 6; ++row)
        m_editable.SetItemText(row, 2, "WWWWWW");

    m_editable.m_nPaintMode = 2;
    m_editable.Invalidate();
    m_backend.Paint(&m_editable);
    EXPECT_TRUE(m_backend.WritePNG(&m_editable, TestPicturePath("ladder-editable-list-mode2.png")));
    cairo_surface_t* surface = m_backend.GetSurface(&m_editable);
    ASSERT_NE(surface, nullptr);
    CRect cell;
    m_editable.GetSubItemRect(1, 2, LVIR_BOUNDS, cell);
    int darkPastTheColumn = 0;
    // Scans 40 pixels to the right of the cell at mid height. One dark pixel is enough, since the
    // gaps between letters are light.
    for (int x = cell.right; x < cell.right + 40; ++x)
        darkPastTheColumn += IsDark(PixelAt(surface, x, cell.CenterPoint().y)) ? 1 : 0;
    EXPECT_GT(darkPastTheColumn, 0) << "the text runs on past its column";
    EXPECT_EQ(PixelAt(surface, cell.left + 3, cell.top + 1), RGB(255, 255, 255));

    m_editable.m_nPaintMode = 1;
    m_editable.Invalidate();
    m_backend.Paint(&m_editable);
    EXPECT_TRUE(m_backend.WritePNG(&m_editable, TestPicturePath("ladder-editable-list-mode1.png")));
    // Fetched again after the second paint, so the checks read what that paint left.
    surface = m_backend.GetSurface(&m_editable);
    for (int row = 0; row < 6; ++row) {
        for (int column = 7; column <= 8; ++column) {
            m_editable.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
            // Columns 7 and 8 are grey in every row but row 2, which must show the same colour as
            // the left edge of its own row.
            const COLORREF expected = row == 2 ? PixelAt(surface, 5, cell.top + 1) : RGB(220, 220, 220);
            EXPECT_EQ(PixelAt(surface, cell.left, cell.CenterPoint().y), expected) << row << "," << column;
        }
    }
}

// The list is 400 high and holds 30 rows, of which 20 lie above the bottom edge, so rows further
// down can only be reached by scrolling. Column 0 carries no text and is where the colour markers
// are sampled.
class MultiSelectListTest : public LadderListTest {
protected:
    void SetUp() override
    {
        LadderListTest::SetUp();
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 400), &m_parent, kLadderListId));
        m_list.InsertColumn(0, "", LVCFMT_LEFT, 60);
        m_list.InsertColumn(1, "Cell", LVCFMT_LEFT, 80);
        m_list.InsertColumn(2, "Operand", LVCFMT_LEFT, 80);
        for (int row = 0; row < 30; ++row) {
            m_list.InsertItem(row, "");
            m_list.SetItemText(row, 1, "Row");
        }
    }
    CPoint RowPoint(int row)
    {
        CRect bounds;
        m_list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        // With a first column 60 wide, x = 100 falls in column 1, clear of the markers. The row
        // must be in view for the point to hit it.
        return CPoint(100, bounds.CenterPoint().y);
    }
    // Only moves the pointer with the left button reported down. No press comes first, so a test
    // must set the anchor row itself.
    void DragTo(int row) { m_backend.MoveMouse(&m_list, RowPoint(row), MK_LBUTTON); }
    std::vector<int> DragRows() const { return m_list.m_DragRows; }

    CMultiSelectListCtrl m_list{"Hits"};
};

TEST_F(MultiSelectListTest, DragTakesTheRowsFromTheAnchorInDragOrder)
{
    m_list.m_bDragSelect = TRUE;
    m_list.m_nAnchorRow = 3;
    DragTo(6);
    EXPECT_EQ(DragRows(), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(m_list.m_nHoverRow, 6);
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    // The rows are rebuilt from the anchor on each move, not added to: going from row 6 to row 1
    // drops 4, 5 and 6 and leaves 3, 2, 1.
    DragTo(1);
    EXPECT_EQ(DragRows(), (std::vector<int>{3, 2, 1}));

    m_backend.MoveMouse(&m_list, RowPoint(5), MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(DragRows(), (std::vector<int>{3, 2, 1})) << "no drag with Shift held";
    m_list.m_bDragSelect = FALSE;
    DragTo(5);
    EXPECT_EQ(DragRows(), (std::vector<int>{3, 2, 1})) << "no drag unless the owner allows it";
}

TEST_F(MultiSelectListTest, NearTheBottomEdgeTheDragIsNotRebuiltUpwards)
{
    m_list.m_bDragSelect = TRUE;
    m_list.m_nAnchorRow = 19;
    DragTo(19);
    EXPECT_TRUE(m_list.m_bScrollDown) << "row 19 lies within 50 pixels of the 20th row's bottom";
    EXPECT_TRUE(DragRows().empty());
    // Away from the edge the rows are built again, from 19 up to 12, which makes 19 - 12 + 1 = 8.
    DragTo(12);
    EXPECT_FALSE(m_list.m_bScrollDown);
    EXPECT_EQ(DragRows().size(), 8u);
    m_backend.ReleaseMouse(&m_list, RowPoint(12));
    EXPECT_FALSE(m_list.m_bScrollDown);
    EXPECT_FALSE(m_list.m_bScrollUp);
}

TEST_F(MultiSelectListTest, KeysAndClicksReachTheOwnersFirst)
{
    // The dialog becomes the list's owner and itself belongs to the outer window, so a key can be
    // seen at both levels.
    m_list.SetOwner(&m_parent);
    m_list.SetFocus();
    CHeadlessBackend::PressKey(&m_list, VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    EXPECT_TRUE(m_parent.messages.empty()) << "Tab is swallowed";

    CHeadlessBackend::PressKey(&m_list, VK_DOWN);
    EXPECT_EQ(m_owner.messages, std::vector<UINT>{WM_KEYDOWN});
    EXPECT_EQ(m_parent.messages, std::vector<UINT>{WM_KEYDOWN});

    // The key messages are cleared so that only the double-click is counted. It must reach the
    // direct owner once and go no further.
    m_owner.messages.clear();
    m_parent.messages.clear();
    m_backend.DoubleClick(&m_list, RowPoint(2));
    EXPECT_EQ(std::count(m_parent.messages.begin(), m_parent.messages.end(), UINT(WM_LBUTTONDBLCLK)), 1);
    EXPECT_EQ(std::count(m_owner.messages.begin(), m_owner.messages.end(), UINT(WM_LBUTTONDBLCLK)), 0);
}

TEST_F(MultiSelectListTest, ClickSelectsTheRowUnderThePointer)
{
    m_backend.PressMouse(&m_list, RowPoint(4));
    m_backend.ReleaseMouse(&m_list, RowPoint(4));
    // Starting from -1 searches from the top, so the answer 4 also shows that no row above is
    // selected.
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), 4);
    EXPECT_FALSE(m_list.m_bClickInProgress);
}

TEST_F(MultiSelectListTest, MarkersAndTheFirstSelectedRowAreDrawn)
{
    m_list.m_MarkColors = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};
    m_list.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
    m_list.Invalidate();
    m_backend.Paint(&m_list);
    EXPECT_TRUE(m_backend.WritePNG(&m_list, TestPicturePath("ladder-multi-select-list.png")));
    cairo_surface_t* surface = m_backend.GetSurface(&m_list);
    ASSERT_NE(surface, nullptr);
    for (int row = 0; row < 4; ++row) {
        CRect cell;
        m_list.GetSubItemRect(row, 0, LVIR_BOUNDS, cell);
        // Three colours serve rows 0 to 2. Row 3 has none and must stay white, and the test keeps
        // the index within the vector.
        const COLORREF expected = row < 3 ? m_list.m_MarkColors[size_t(row)] : RGB(255, 255, 255);
        EXPECT_EQ(PixelAt(surface, cell.CenterPoint().x, cell.CenterPoint().y), expected) << "row " << row;
    }
    CRect selected;
    m_list.GetItemRect(5, &selected, LVIR_BOUNDS);
    // The selected row is outlined, not filled: its top and bottom lines are blue and a point just
    // inside is white. The rectangle's bottom is exclusive, hence the minus 1.
    EXPECT_EQ(PixelAt(surface, selected.left + 100, selected.top), RGB(10, 33, 192));
    EXPECT_EQ(PixelAt(surface, selected.left + 100, selected.bottom - 1), RGB(10, 33, 192));
    EXPECT_EQ(PixelAt(surface, selected.left + 2, selected.top + 2), RGB(255, 255, 255));
}

}  // namespace
