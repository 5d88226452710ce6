/*
 * Checks the list whose cells are edited in place, together with the small number editor it opens
 * over a cell. EditSubItem creates the editor and gives it the focus. Losing the focus writes the
 * text back, and navigation keys close one editor and open another in the same column. The tests
 * therefore find the current editor through the focus and do not keep the old pointer after a
 * move. The owner window logs what the list and the editor pass on to it, so a test can check both
 * the cell text and the messages.
 */
#include "edits/CEditableListCtrl.h"
#include "edits/CListNumberEdit.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/KeyState.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Both parameters of each message in order of arrival, so their number and content can be
// compared.
typedef std::vector<std::pair<WPARAM, LPARAM>> MessageLog;

// The dialog side of the list: it records what the list and its editor
// send to their owner and parent.
class CListOwner : public CWnd {
public:
    MessageLog clicks, emptied, scrolls, keys, pastes;
    int tabsSeen = 0;

    // Sees keys on their way to a child window before they are dispatched. Returning FALSE lets
    // them go on, so counting does not change the outcome.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB)
            ++tabsSeen;
        return FALSE;
    }

protected:
    LRESULT OnClick(WPARAM w, LPARAM l) { return Log(clicks, w, l); }
    LRESULT OnEmptied(WPARAM w, LPARAM l) { return Log(emptied, w, l); }
    LRESULT OnScroll(WPARAM w, LPARAM l) { return Log(scrolls, w, l); }
    LRESULT OnKey(WPARAM w, LPARAM l) { return Log(keys, w, l); }
    LRESULT OnPasteSeen(WPARAM w, LPARAM l) { return Log(pastes, w, l); }
    DECLARE_MESSAGE_MAP()

private:
    // Returns 0 to mark the message as handled. The base class is not called, so nothing else
    // happens to it in the owner.
    static LRESULT Log(MessageLog& log, WPARAM w, LPARAM l)
    {
        log.emplace_back(w, l);
        return 0;
    }
};

BEGIN_MESSAGE_MAP(CListOwner, CWnd)
    ON_MESSAGE(WM_LBUTTONDOWN, OnClick)
    ON_MESSAGE(WM_LIST_CELL_EMPTIED, OnEmptied)
    ON_MESSAGE(WM_VSCROLL, OnScroll)
    ON_MESSAGE(WM_KEYDOWN, OnKey)
    ON_MESSAGE(WM_PASTE, OnPasteSeen)
END_MESSAGE_MAP()

const int kRows = 10;
const int kRowsPerPage = 5;
// Column 2 is the one most tests edit. Its cells hold 0 in even rows and 1 in odd rows.
const int kBitColumn = 2;

// A list of ten rows, five to a page, with a bit column (2), a column too
// narrow to edit (3) and a right-aligned value column (4).
class ListCellEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(0, "Owner", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        // Exactly the header and five rows, since the page keys move by the number of rows that
        // fit.
        const int height = CListCtrl::kHeaderHeight + kRowsPerPage * CListCtrl::kRowHeight;
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, height), &m_owner, 200));
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 60);
        m_list.InsertColumn(1, "Kind", LVCFMT_LEFT, 60);
        m_list.InsertColumn(2, "Bit", LVCFMT_LEFT, 40);
        m_list.InsertColumn(3, "Narrow", LVCFMT_LEFT, 4);
        m_list.InsertColumn(4, "Value", LVCFMT_RIGHT, 50);
        for (int row = 0; row < kRows; ++row) {
            m_list.InsertItem(row, "I0" + CString(char('1' + row)));
            m_list.SetItemText(row, kBitColumn, row % 2 ? "1" : "0");
        }
    }
    void TearDown() override
    {
        // The key state is shared between tests, and several of them end with Ctrl still down.
        AfxSetKeyState(VK_CONTROL, FALSE);
        m_owner.DestroyWindow();
    }

    // An editor as its owner opens one: limited to one character.
    CListNumberEdit* Open(int row)
    {
        CListNumberEdit* editor = m_list.EditSubItem(row, kBitColumn);
        // A refused cell gives null, which is passed on for the caller to check.
        if (editor)
            editor->LimitText(1);
        return editor;
    }
    static CListNumberEdit* CurrentEditor() { return dynamic_cast<CListNumberEdit*>(CWnd::GetFocus()); }
    // Gives -1 when no editor has the focus, which no real row can equal.
    static int CurrentRow()
    {
        CListNumberEdit* editor = CurrentEditor();
        return editor ? editor->m_nItem : -1;
    }
    // Input as the event loop delivers it; the editor may be gone afterwards.
    static void Deliver(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam = 0)
    {
        // The handle is copied into the message first, so nothing here uses the window again after
        // delivery.
        MSG msg{wnd->m_hWnd, message, wParam, lParam};
        CWnd::DeliverInput(msg);
    }
    static void KeyDown(CWnd* wnd, UINT key) { Deliver(wnd, WM_KEYDOWN, key); }
    static void KeyUp(CWnd* wnd, UINT key) { Deliver(wnd, WM_KEYUP, key); }
    static void Type(CWnd* wnd, const char* text) { CHeadlessBackend::TypeText(wnd, text); }

    // Comes before the windows, so it outlives them when the members are destroyed in reverse
    // order.
    CHeadlessBackend m_backend;
    CListOwner m_owner;
    CEditableListCtrl m_list{"bits"};
};

TEST_F(ListCellEditTest, RefusesCellsThatCannotBeEdited)
{
    // The first two columns are refused although they are 60 pixels wide, so width is not the only
    // condition.
    EXPECT_EQ(m_list.EditSubItem(1, 0), nullptr);
    EXPECT_EQ(m_list.EditSubItem(1, 1), nullptr);
    EXPECT_EQ(m_list.EditSubItem(1, 3), nullptr) << "4 pixels wide";
    EXPECT_EQ(m_list.EditSubItem(kRows, kBitColumn), nullptr) << "past the last row";
    EXPECT_EQ(m_list.EditSubItem(1, 5), nullptr) << "beyond the header";
    EXPECT_EQ(CurrentEditor(), nullptr);
}

TEST_F(ListCellEditTest, EditorOpensOverTheCellWithItsTextSelected)
{
    CListNumberEdit* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(CurrentEditor(), editor);
    CRect rect;
    editor->GetWindowRect(&rect);
    // Brings the screen rectangle into the list's coordinates, in which the cell is expected.
    m_list.ScreenToClient(&rect);
    // The columns before it are 60 + 60 = 120 wide and its own width is 40, giving 120 to 160. Row
    // 1 starts one row height below the header.
    EXPECT_EQ(rect, CRect(120, CListCtrl::kHeaderHeight + CListCtrl::kRowHeight, 160,
                          CListCtrl::kHeaderHeight + 2 * CListCtrl::kRowHeight));
    EXPECT_EQ(editor->GetWindowText(), CString("1"));
    int start = 0, end = 0;
    editor->GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 1));
    EXPECT_EQ(editor->GetStyle() & ES_RIGHT, 0u);
    // Ends the first edit by taking the focus away, before the second editor is opened.
    m_list.SetFocus();
    CListNumberEdit* valueEditor = m_list.EditSubItem(1, 4);
    ASSERT_NE(valueEditor, nullptr);
    EXPECT_NE(valueEditor->GetStyle() & ES_RIGHT, 0u) << "alignment follows the column";
}

TEST_F(ListCellEditTest, OnlyZeroAndOneAreTaken)
{
    CListNumberEdit* editor = Open(0);
    ASSERT_NE(editor, nullptr);
    // All three are refused, the backspace too: the text is selected on opening, so a backspace
    // that worked would have emptied it.
    Type(editor, "2a\b");
    EXPECT_EQ(editor->GetWindowText(), CString("0"));
    // The selected 0 is replaced, so the limit of one character does not stand in the way.
    Type(editor, "1");
    EXPECT_EQ(editor->GetWindowText(), CString("1"));
    m_list.SetFocus();
    EXPECT_EQ(CurrentEditor(), nullptr);
    EXPECT_EQ(m_list.GetItemText(0, kBitColumn), CString("1")) << "written back on losing the focus";
}

TEST_F(ListCellEditTest, NavigationKeysMoveTheEditorInTheColumn)
{
    CListNumberEdit* editor = Open(0);
    Type(editor, "1");
    KeyDown(editor, VK_UP);
    // The same pointer shows that the editor stayed open, not that a new one was opened on the
    // same row.
    EXPECT_EQ(CurrentEditor(), editor) << "nothing above row 0";
    KeyDown(editor, VK_DOWN);
    EXPECT_EQ(CurrentRow(), 1);
    EXPECT_EQ(m_list.GetItemText(0, kBitColumn), CString("1")) << "the old editor committed";
    // The page keys act on release, unlike the arrows, which act on the press. A page is five
    // rows, so row 1 leads to row 6.
    KeyUp(CurrentEditor(), VK_NEXT);
    EXPECT_EQ(CurrentRow(), 6);
    // 6 + 5 would be row 11, so the move stops at row 9.
    KeyUp(CurrentEditor(), VK_NEXT);
    EXPECT_EQ(CurrentRow(), kRows - 1) << "a page down near the end lands on the last row";
    editor = CurrentEditor();
    KeyDown(editor, VK_DOWN);
    EXPECT_EQ(CurrentEditor(), editor) << "nothing below the last row";
    // From row 9 one page up is row 4.
    KeyUp(editor, VK_PRIOR);
    EXPECT_EQ(CurrentRow(), kRows - 1 - kRowsPerPage);
    KeyDown(CurrentEditor(), VK_HOME);
    EXPECT_EQ(CurrentRow(), kRows - 1 - kRowsPerPage) << "Home without Ctrl stays in the editor";
    // Stays down for both keys below and is released in TearDown.
    AfxSetKeyState(VK_CONTROL, TRUE);
    KeyDown(CurrentEditor(), VK_HOME);
    EXPECT_EQ(CurrentRow(), 0);
    KeyDown(CurrentEditor(), VK_END);
    EXPECT_EQ(CurrentRow(), kRows - 1);
    EXPECT_EQ(CurrentEditor()->m_nSubItem, kBitColumn);
}

TEST_F(ListCellEditTest, EnterCommitsAndStaysOnTheCell)
{
    CListNumberEdit* editor = Open(2);
    // The carriage return is Enter, which writes the text back while the editor keeps the focus.
    Type(editor, "1\r");
    EXPECT_EQ(m_list.GetItemText(2, kBitColumn), CString("1"));
    EXPECT_EQ(CurrentEditor(), editor);
}

TEST_F(ListCellEditTest, EscapeLeavesTheCellAsItWas)
{
    CListNumberEdit* editor = Open(2);
    // The typed 1 must be lost, although closing the editor takes the focus away, which otherwise
    // writes the text back.
    Type(editor, "1\x1b");
    EXPECT_EQ(CurrentEditor(), nullptr);
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    EXPECT_EQ(m_list.GetItemText(2, kBitColumn), CString("0"));
    EXPECT_TRUE(m_owner.emptied.empty());
}

TEST_F(ListCellEditTest, EmptiedCellIsReportedToTheParent)
{
    CListNumberEdit* editor = Open(3);
    // The whole text is selected on opening, so one Delete empties the cell.
    KeyDown(editor, VK_DELETE);
    m_list.SetFocus();
    EXPECT_EQ(m_list.GetItemText(3, kBitColumn), CString(""));
    ASSERT_EQ(m_owner.emptied.size(), 1u);
    // The row comes in the first parameter and the column in the second.
    EXPECT_EQ(m_owner.emptied[0], std::make_pair(WPARAM(3), LPARAM(kBitColumn)));
}

TEST_F(ListCellEditTest, ClicksGoToTheOwnerAndSelectNothing)
{
    // x = 130 lies in the bit column, which runs from 120 to 160, and y is 5 pixels into the first
    // row.
    const LPARAM point = MAKELPARAM(130, CListCtrl::kHeaderHeight + 5);
    Deliver(&m_list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ASSERT_EQ(m_owner.clicks.size(), 1u);
    EXPECT_EQ(m_owner.clicks[0], std::make_pair(WPARAM(MK_LBUTTON), point));
    // A list normally selects the row that is clicked, so this shows the click did not reach that
    // handling.
    EXPECT_EQ(m_list.GetSelectedCount(), 0u);
    CListNumberEdit* editor = Open(0);
    Deliver(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ(m_owner.clicks.size(), 2u) << "clicks on the editor too";
}

TEST_F(ListCellEditTest, TabIsSwallowed)
{
    CListNumberEdit* editor = Open(0);
    // Sent once to the editor and once to the list, since each could let it through to the owner.
    KeyDown(editor, VK_TAB);
    KeyDown(&m_list, VK_TAB);
    EXPECT_EQ(m_owner.tabsSeen, 0);
    EXPECT_EQ(CurrentEditor(), editor);
}

TEST_F(ListCellEditTest, CopyPasteKeysAndScrollingReachTheOwner)
{
    CListNumberEdit* editor = Open(0);
    AfxSetKeyState(VK_CONTROL, TRUE);
    KeyDown(editor, 'C');
    KeyDown(editor, 'X');
    // Two keys were sent with Ctrl down and only C is passed on.
    ASSERT_EQ(m_owner.keys.size(), 1u);
    EXPECT_EQ(m_owner.keys[0], std::make_pair(WPARAM('C'), LPARAM(0)));
    // 7 and 9 are arbitrary values that show both parameters arrive unchanged.
    editor->SendMessage(WM_PASTE, 7, 9);
    ASSERT_EQ(m_owner.pastes.size(), 1u);
    EXPECT_EQ(m_owner.pastes[0], std::make_pair(WPARAM(7), LPARAM(9)));
    m_list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    EXPECT_EQ(CurrentEditor(), nullptr) << "scrolling ends the cell edit";
    ASSERT_EQ(m_owner.scrolls.size(), 1u);
    // The low word holds the scroll code. The high word, a position, is left out of the
    // comparison.
    EXPECT_EQ(LOWORD(DWORD(m_owner.scrolls[0].first)), SB_LINEDOWN);
}

TEST_F(ListCellEditTest, HitTestFindsRowAndColumn)
{
    const int rowTop = CListCtrl::kHeaderHeight;
    int column = -1;
    // 130 is between 120 and 160, and the point is 3 pixels into the second row, so the result is
    // row 1.
    EXPECT_EQ(m_list.HitTestCell(CPoint(130, rowTop + CListCtrl::kRowHeight + 3), &column), 1);
    EXPECT_EQ(column, kBitColumn);
    EXPECT_EQ(m_list.HitTestCell(CPoint(10, rowTop + 3), &column), 0);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(m_list.HitTestCell(CPoint(10, 5), &column), -1) << "the header";
    // The columns end at 60 + 60 + 40 + 4 + 50 = 214, so x = 290 is past them. The column pointer
    // may be null when only the row is wanted.
    EXPECT_EQ(m_list.HitTestCell(CPoint(290, rowTop + 3), nullptr), -1) << "right of the last column";
}

TEST_F(ListCellEditTest, EditorGrowsWithItsTextUpToTheListEdge)
{
    // Opened directly and not through Open, whose limit of one character would keep the text from
    // growing.
    CListNumberEdit* editor = m_list.EditSubItem(0, kBitColumn);
    ASSERT_NE(editor, nullptr);
    // Measures the window anew on each call, since the editor resizes while text is typed.
    auto width = [&] {
        CRect rect;
        editor->GetWindowRect(&rect);
        return rect.Width();
    };
    Type(editor, "11111111");
    const int grown = width();
    EXPECT_GT(grown, 40) << "eight digits do not fit the 40-pixel column";
    // Forty more digits, far more than the list can show, so the width has to meet its limit.
    Type(editor, "1010101010101010101010101010101010101010");
    EXPECT_GT(width(), grown);
    // The cell starts at 120 in a list 300 wide, which leaves 180 pixels up to the edge.
    EXPECT_EQ(width(), 300 - 120) << "not beyond the list's client area";
}

}  // namespace
