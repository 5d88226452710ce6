// The data register list: the kind choice over a cell, the value editor's
// check of each character, and what an edit writes into the records.
#include "edits/CCellComboBox.h"
#include "edits/CLadderCellEdit.h"
#include "edits/CLadderGridListCtrl.h"
#include "edits/DataRegisterValues.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/KeyState.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Drives a data register list, with its pop-up kind choice and value editor, through window
// messages on a headless backend. The fixture puts the list inside a small dialog that logs what
// reaches it, and its helpers set a row's record, open a choice or an editor and read the record
// back. The tests then compare three things that must agree after each step: the record bytes, the
// cell texts and the beeps or messages sent. An edit or choice has to end, by Enter, Esc or a
// change of focus, before its outcome is checked in the cell.
const int kListId = 310;
const int kRows = 6;
// Column 0 is inserted with zero width and blank texts, so the columns in use start at 1.
enum { kNameColumn = 1, kKindColumn = 2, kValueColumn = 3, kRangeColumn = 4 };

// The dialog that owns the list: it hears of emptied cells and clicks.
class CRegisterDialog : public CWnd {
public:
    struct Emptied {
        WPARAM item;
        LPARAM column;
    };
    std::vector<Emptied> emptied;
    // The list's click flag as it stood while each button press was being handled. It has to be
    // sampled inside the handler, because the flag is down again once the click is over.
    std::vector<BOOL> clickFlags;
    // Not owned. It must be set before the first click, since OnLButtonDown follows it without a
    // check.
    CLadderGridListCtrl* list = nullptr;

protected:
    LRESULT OnCellEmptied(WPARAM w, LPARAM l)
    {
        emptied.push_back({w, l});
        return 0;
    }
    void OnLButtonDown(UINT, CPoint) { clickFlags.push_back(list->m_bClickInProgress); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRegisterDialog, CWnd)
    ON_MESSAGE(WM_DATAREG_CELL_EMPTIED, OnCellEmptied)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

using Bytes = std::array<int, 3>;

class DataRegisterListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateEx(0, "Dialog", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        m_dialog.list = &m_list;
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_dialog, kListId));
        // The widths add up to 280, so all columns fit the 300 pixel wide list until a test widens
        // one.
        const int widths[] = {0, 50, 50, 70, 110};
        for (int column = 0; column < 5; ++column)
            m_list.InsertColumn(column, "", LVCFMT_LEFT, widths[column]);
        for (int row = 0; row < kRows; ++row) {
            CString name;
            // The register number is the row plus one in two hex digits: row 0 is DR01 and row 5
            // is DR06.
            name.Format("DR%.2X", row + 1);
            m_list.InsertItem(row, "");
            m_list.SetItemText(row, kNameColumn, name);
        }
    }
    // Destroying the dialog window takes the child list window with it while both C++ objects
    // still exist.
    void TearDown() override { m_dialog.DestroyWindow(); }

    // Writes record bytes 1 to 3 from array places 0 to 2; byte 0 of the record is left alone and
    // RecordOf does not report it.
    void SetRecord(int row, Bytes bytes)
    {
        for (int i = 0; i < 3; ++i)
            m_list.Record(row)[i + 1] = BYTE(bytes[size_t(i)]);
    }
    Bytes RecordOf(int row) { return {m_list.Record(row)[1], m_list.Record(row)[2], m_list.Record(row)[3]}; }
    // Returns null when the list opens no choice for the cell. Otherwise the choice is still open
    // on return, and the caller ends it by moving the focus.
    CCellComboBox* ChooseKind(int row, int kind)
    {
        CCellComboBox* combo = m_list.ComboSubItem(row, kKindColumn);
        if (!combo)
            return nullptr;
        for (const char* name : kDataRegKindNames)
            combo->AddString(name);
        combo->SetCurSel(kind);
        // SetCurSel sends no notification of its own, so the CBN_SELCHANGE a user's choice would
        // cause is sent by hand.
        m_list.SendMessage(WM_COMMAND, MAKEWPARAM(combo->GetDlgCtrlID(), CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(combo->m_hWnd));
        return combo;
    }
    // Opens the value editor of a row holding a kind byte with a text.
    CLadderCellEdit* OpenValue(int row, BYTE kind, const char* text)
    {
        // The kind has to be in the record before typing starts, because the same character may be
        // allowed for one kind and refused for another. Bytes 2 and 3 keep what they held.
        m_list.Record(row)[1] = kind;
        m_list.SetItemText(row, kValueColumn, text);
        // The cast gives null both when no editor opens and when it is of another type, so callers
        // assert on the result.
        return dynamic_cast<CLadderCellEdit*>(m_list.EditSubItem(row, kValueColumn));
    }

    // Declared first, so it is constructed before the dialog and the list and destroyed after
    // them.
    CHeadlessBackend m_backend;
    CRegisterDialog m_dialog;
    CLadderGridListCtrl m_list{"DataRegs"};
};

// Entry 0 is the constant, kind byte 0x00; an entry n from 1 on has the byte (n + 1) * 0x10, so
// entry 7 gives 0x80. The value 0x10 is passed over because it marks a negative constant.
// Constants start at 0 and operands at 1, and the signed setting changes only the constant's range
// here.
TEST_F(DataRegisterListTest, ChoosingAKindSetsTheRecordValueAndRange)
{
    const struct {
        int kind;
        BOOL signedRegs;
        Bytes bytes;
        const char* value;
        const char* range;
    } cases[] = {
        {0, TRUE, {0x00, 0, 0}, "00000", "-32768~32767"}, {0, FALSE, {0x00, 0, 0}, "00000", "0~65535"},
        {1, FALSE, {0x20, 1, 0}, "01", "01~08"},  {2, FALSE, {0x30, 1, 0}, "01", "01~08"},
        {3, FALSE, {0x40, 1, 0}, "01", "01~1F"},  {4, FALSE, {0x50, 1, 0}, "01", "01~1F"},
        {5, FALSE, {0x60, 1, 0}, "01", "01~04"},  {6, FALSE, {0x70, 1, 0}, "01", "01~04"},
        {7, FALSE, {0x80, 1, 0}, "01", "01~F0"},  {8, FALSE, {0x90, 1, 0}, "01", "01~1F"},
        {9, FALSE, {0xA0, 1, 0}, "01", "01~1F"},  {10, FALSE, {0xB0, 1, 0}, "01", "01~0F"},
        {11, FALSE, {0xC0, 1, 0}, "01", "01~0F"}, {12, FALSE, {0xD0, 1, 0}, "01", "01~0F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kDataRegKindNames[c.kind]);
        m_list.m_bSignedDataRegs = c.signedRegs;
        // Starts from a constant with all three bytes nonzero, so a byte the choice failed to
        // reset would show.
        SetRecord(2, {0x15, 0x43, 0x21});
        ASSERT_NE(ChooseKind(2, c.kind), nullptr);
        EXPECT_EQ(RecordOf(2), c.bytes);
        EXPECT_EQ(m_list.GetItemText(2, kValueColumn), CString(c.value));
        EXPECT_EQ(m_list.GetItemText(2, kRangeColumn), CString(c.range));
        EXPECT_EQ(DataRegKindEntry(BYTE(c.bytes[0])), c.kind) << "the record shows the kind chosen";
        // Also closes the choice, so the next case opens its own on the same cell.
        m_list.SetFocus();
        EXPECT_EQ(m_list.GetItemText(2, kKindColumn), CString(kDataRegKindNames[c.kind]))
            << "losing the focus ends the choice and the cell shows it";
        EXPECT_EQ(m_list.m_pCombo, nullptr);
    }
}

TEST_F(DataRegisterListTest, KindChoiceLiesOverItsCellClippedToTheList)
{
    // The column starts at 50 + 50 + 70 = 170 and now ends at 370, past the right edge of the
    // list, which forces the clipping.
    m_list.SetColumnWidth(kRangeColumn, 200);
    CCellComboBox* combo = m_list.ComboSubItem(1, kRangeColumn);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetDlgCtrlID(), 1000);
    EXPECT_EQ(CWnd::GetFocus(), combo);
    CRect cell, client, rect;
    m_list.GetSubItemRect(1, kRangeColumn, LVIR_BOUNDS, cell);
    m_list.GetClientRect(&client);
    combo->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, while the cell and client rectangles are
    // relative to the list.
    m_list.ScreenToClient(&rect);
    // The left and top come from the cell and the right from the client area. The extra 150 pixels
    // below the cell are the room for the dropped list.
    EXPECT_EQ(rect, CRect(cell.left, cell.top, client.right, cell.bottom + 150));
    EXPECT_EQ(m_list.m_pCombo, combo);

    EXPECT_EQ(m_list.ComboSubItem(1, 5), nullptr) << "no column beyond the header";
    m_list.SetColumnWidth(kKindColumn, 4);
    EXPECT_EQ(m_list.ComboSubItem(1, kKindColumn), nullptr) << "no column 4 pixels wide";
    EXPECT_EQ(m_list.ComboSubItem(kRows, kRangeColumn), nullptr) << "no row past the last";
}

// The check applies to the text as it would read after the key, not to the key alone. With "6553",
// a 5 gives 65535 and is taken, while a 6 gives 65536 and is refused. Length counts as well:
// "00012" plus 3 is only 123 but has six digits, whereas "-32768" may have six characters because
// one is the sign.
TEST_F(DataRegisterListTest, ValueEditorTakesOnlyWhatTheKindAllows)
{
    const struct {
        const char* name;
        BYTE kind;
        BOOL signedRegs;
        const char* text;
        // Equal start and end place the caret; different ones select text that the typed character
        // replaces.
        int selStart;
        int selEnd;
        char typed;
        bool taken;
    } cases[] = {
        {"unsigned past 65535", 0x00, FALSE, "6553", 4, 4, '6', false},
        {"unsigned 65535", 0x00, FALSE, "6553", 4, 4, '5', true},
        {"unsigned sign", 0x00, FALSE, "", 0, 0, '-', false},
        {"signed below -32768", 0x10, TRUE, "-3276", 5, 5, '9', false},
        {"signed -32768", 0x10, TRUE, "-3276", 5, 5, '8', true},
        {"signed past 32767", 0x00, TRUE, "3276", 4, 4, '8', false},
        {"sign with the selection at 0", 0x00, TRUE, "123", 0, 0, '-', true},
        {"sign inside the text", 0x00, TRUE, "123", 1, 1, '-', false},
        {"sixth character after five digits", 0x00, TRUE, "00012", 5, 5, '3', false},
        {"V takes 8", 0x20, FALSE, "0", 1, 1, '8', true},
        {"V refuses 9", 0x20, FALSE, "0", 1, 1, '9', false},
        {"A refuses 10", 0x30, FALSE, "1", 1, 1, '0', false},
        {"AT refuses 5", 0x60, FALSE, "0", 1, 1, '5', false},
        {"AQ takes 4", 0x70, FALSE, "0", 1, 1, '4', true},
        {"DR takes F0", 0x80, FALSE, "F", 1, 1, '0', true},
        {"DR refuses F1", 0x80, FALSE, "F", 1, 1, '1', false},
        {"DR takes lower case", 0x80, FALSE, "", 0, 0, 'e', true},
        {"PI refuses 10", 0xB0, FALSE, "1", 1, 1, '0', false},
        {"AR takes 0F", 0xD0, FALSE, "0", 1, 1, 'F', true},
        {"T refuses 20", 0x40, FALSE, "2", 1, 1, '0', false},
        {"MD takes 1F", 0xA0, FALSE, "1", 1, 1, 'F', true},
        {"C refuses a letter past F", 0x50, FALSE, "", 0, 0, 'G', false},
        {"selection replaced before the check", 0x00, FALSE, "99999", 0, 5, '7', true},
        {"kind E0 takes anything", 0xE0, FALSE, "x", 1, 1, '%', true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_list.m_bSignedDataRegs = c.signedRegs;
        CLadderCellEdit* editor = OpenValue(0, c.kind, c.text);
        ASSERT_NE(editor, nullptr);
        editor->SetSel(c.selStart, c.selEnd);
        const int beeps = m_backend.GetBeepCount();
        const char typed[] = {c.typed, '\0'};
        CHeadlessBackend::TypeText(editor, typed);
        const CString text(c.text);
        // Builds the text an accepted key must leave: what precedes the selection, the key, then
        // what follows. For "99999" selected from 0 to 5 and a 7, that is "7".
        const CString entered = text.Left(c.selStart) + typed + text.Mid(c.selEnd);
        EXPECT_EQ(editor->GetWindowText(), c.taken ? entered : text);
        EXPECT_EQ(m_backend.GetBeepCount() - beeps, c.taken ? 0 : 1);
        // The kind byte is back at 0 before Esc closes the editor, so no case leaves its kind in
        // row 0.
        m_list.Record(0)[1] = 0;
        CHeadlessBackend::TypeText(editor, "\x1b");
    }
}

// However it comes, the field's menu, Ctrl+V or Shift+Insert, a paste puts
// in only what typing its characters one after another would: any other
// paste beeps and leaves the text, and with it what the edit's end
// writes, as it was.
TEST_F(DataRegisterListTest, APasteIsHeldToWhatTypingTakes)
{
    enum class Way { Menu, CtrlV, ShiftInsert };
    const struct {
        const char* name;
        Way way;
        BYTE kind;
        BOOL signedRegs;
        const char* text;   // all of it selected
        // The euro sign case is split into two literals because a hex escape would otherwise
        // swallow the digit 3 after it.
        const char* clipboard;
        const char* shown;
        // A constant is stored one decimal digit per nibble, with the fifth digit in the low half
        // of the kind byte: 65535 becomes 06 55 35. An operand's number is read as hex into the
        // second byte, so "e0" becomes E0.
        Bytes bytes;
    } cases[] = {
        {"letters", Way::Menu, 0x00, FALSE, "4321", "abc", "4321", {0x00, 0x43, 0x21}},
        {"digits with a euro sign between", Way::CtrlV, 0x00, FALSE, "4321", "12\x80" "3", "4321", {0x00, 0x43, 0x21}},
        {"past 65535", Way::ShiftInsert, 0x00, FALSE, "4321", "70000", "4321", {0x00, 0x43, 0x21}},
        {"a sign unsigned", Way::Menu, 0x00, FALSE, "4321", "-5", "4321", {0x00, 0x43, 0x21}},
        {"a number", Way::Menu, 0x00, FALSE, "4321", "777", "777", {0x00, 0x07, 0x77}},
        {"a number by Ctrl+V", Way::CtrlV, 0x00, FALSE, "4321", "65535", "65535", {0x06, 0x55, 0x35}},
        {"a number by Shift+Insert", Way::ShiftInsert, 0x00, FALSE, "4321", "42", "42", {0x00, 0x00, 0x42}},
        {"a line of a table", Way::Menu, 0x00, FALSE, "4321", "42\r\n7", "42", {0x00, 0x00, 0x42}},
        {"a negative number signed", Way::CtrlV, 0x00, TRUE, "4321", "-123", "-123", {0x10, 0x01, 0x23}},
        {"below -32768", Way::ShiftInsert, 0x00, TRUE, "4321", "-32769", "4321", {0x00, 0x43, 0x21}},
        {"a register past F0", Way::Menu, 0x80, FALSE, "05", "F1", "05", {0x80, 0x05, 0x00}},
        {"a register", Way::ShiftInsert, 0x80, FALSE, "05", "e0", "e0", {0x80, 0xE0, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_list.m_bSignedDataRegs = c.signedRegs;
        // The value bytes start at zero, so the 43 21 expected after a refused paste can only come
        // from the editor's text when the edit ends.
        SetRecord(1, {c.kind, 0x00, 0x00});
        CLadderCellEdit* editor = OpenValue(1, c.kind, c.text);
        ASSERT_NE(editor, nullptr);
        editor->SetSel(0, -1);
        m_backend.SetClipboardText(c.clipboard);
        const int beeps = m_backend.GetBeepCount();
        switch (c.way) {
        case Way::Menu: editor->SendMessage(WM_PASTE); break;
        case Way::CtrlV: CHeadlessBackend::TypeText(editor, "\x16"); break;
        case Way::ShiftInsert:
            AfxSetKeyState(VK_SHIFT, TRUE);
            CHeadlessBackend::PressKey(editor, VK_INSERT);
            // Shift must be released again, or the later keys and cases would run with it held.
            AfxSetKeyState(VK_SHIFT, FALSE);
            break;
        }
        EXPECT_EQ(editor->GetWindowText(), CString(c.shown));
        // A refusal is recognised by the text staying the same, so no case may paste exactly the
        // text already there.
        EXPECT_EQ(m_backend.GetBeepCount() - beeps, CString(c.shown) == c.text ? 1 : 0);
        CHeadlessBackend::TypeText(editor, "\r");
        EXPECT_EQ(RecordOf(1), c.bytes);
    }
}

// The sign is taken from the text, not from the old kind: "123" over kind 0x10 stores 0x00. An
// operand number of 0 or an empty operand becomes 1 and the cell shows "01", while other texts
// stay as entered, even "7" and "f0".
TEST_F(DataRegisterListTest, EndOfAnEditWritesTheRecord)
{
    const struct {
        const char* name;
        BYTE kind;
        BOOL signedRegs;
        const char* text;
        Bytes bytes;
        const char* shown;
    } cases[] = {
        {"signed negative", 0x00, TRUE, "-123", {0x10, 0x01, 0x23}, "-123"},
        {"positive", 0x10, TRUE, "123", {0x00, 0x01, 0x23}, "123"},
        {"largest unsigned", 0x00, FALSE, "65535", {0x06, 0x55, 0x35}, "65535"},
        {"operand number 0 becomes 1", 0x80, FALSE, "00", {0x80, 0x01, 0x00}, "01"},
        {"empty operand becomes 1", 0x40, FALSE, "", {0x40, 0x01, 0x00}, "01"},
        {"operand number", 0x80, FALSE, "f0", {0x80, 0xF0, 0x00}, "f0"},
        {"one digit operand", 0x20, FALSE, "7", {0x20, 0x07, 0x00}, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_list.m_bSignedDataRegs = c.signedRegs;
        SetRecord(3, {c.kind, 0x00, 0x00});
        CLadderCellEdit* editor = OpenValue(3, c.kind, "");
        ASSERT_NE(editor, nullptr);
        // Sets the text directly, without typing it, so the case concerns only what the end of the
        // edit makes of it.
        editor->SetWindowText(c.text);
        CHeadlessBackend::TypeText(editor, "\r");
        EXPECT_EQ(CWnd::GetFocus(), &m_list) << "Enter ends the edit";
        EXPECT_EQ(m_list.m_pCellEdit, nullptr);
        EXPECT_EQ(RecordOf(3), c.bytes);
        EXPECT_EQ(m_list.GetItemText(3, kValueColumn), CString(c.shown));
    }
    // Holds for the emptied operand too: it is replaced by 1 and the dialog is not told.
    EXPECT_TRUE(m_dialog.emptied.empty());
}

TEST_F(DataRegisterListTest, EmptiedConstantIsStoredAsZeroAndReported)
{
    // The bytes 03 21 45 hold the constant 32145, matching the text the editor opens with.
    SetRecord(4, {0x03, 0x21, 0x45});
    CLadderCellEdit* editor = OpenValue(4, 0x03, "32145");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(m_list.m_pCellEdit, editor);
    editor->SetWindowText("");
    // Losing the focus ends the edit and stores the value, as Enter does.
    m_list.SetFocus();
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(RecordOf(4), (Bytes{0, 0, 0}));
    ASSERT_EQ(m_dialog.emptied.size(), 1u);
    EXPECT_EQ(m_dialog.emptied[0].item, WPARAM(4));
    EXPECT_EQ(m_dialog.emptied[0].column, LPARAM(kValueColumn));
}

TEST_F(DataRegisterListTest, EscLeavesRecordAndCellAsTheyWere)
{
    SetRecord(5, {0x01, 0x23, 0x45});
    CLadderCellEdit* editor = OpenValue(5, 0x01, "12345");
    ASSERT_NE(editor, nullptr);
    // If this text were stored, the record would end in 09 and the cell would show "9".
    editor->SetWindowText("9");
    CHeadlessBackend::TypeText(editor, "\x1b");
    EXPECT_EQ(CWnd::GetFocus(), &m_list);
    EXPECT_EQ(RecordOf(5), (Bytes{0x01, 0x23, 0x45}));
    EXPECT_EQ(m_list.GetItemText(5, kValueColumn), CString("12345"));
    EXPECT_TRUE(m_dialog.emptied.empty());
}

TEST_F(DataRegisterListTest, ClicksGoToTheDialogWhileTheListMarksThem)
{
    // Row 1 is selected and row 3 is clicked, so a list that acted on the click itself would move
    // the selection.
    m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    CRect cell;
    m_list.GetSubItemRect(3, kValueColumn, LVIR_BOUNDS, cell);
    m_backend.PressMouse(&m_list, cell.CenterPoint());
    m_backend.ReleaseMouse(&m_list, cell.CenterPoint());
    ASSERT_EQ(m_dialog.clickFlags.size(), 1u);
    EXPECT_TRUE(m_dialog.clickFlags[0]);
    EXPECT_FALSE(m_list.m_bClickInProgress);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), 1) << "the list itself does nothing with the click";
}

}  // namespace
