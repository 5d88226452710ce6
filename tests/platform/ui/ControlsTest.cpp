// Controls made in code: report lists with cells edited in place, lists of
// texts, spin buttons with buddies, edits with the clipboard and the caret
// keys, and the focus notices of lists and edits.
#include "UiTestFixture.h"

#include "support/ScopedSystemLanguage.h"

#include "ui/controls/CButton.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"
#include "ui/controls/CListBox.h"
#include "ui/controls/CListCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"
#include "ui/KeyState.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A list that takes the text of a finished cell edit, as an editable list does.
class CCellList : public CListCtrl {
public:
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
        if (item.pszText)
            SetItemText(item.iItem, item.iSubItem, item.pszText);
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCellList, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

class ControlsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.Create("HOST", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    // A text of many lines with the focus, typed as its lines, Enter
    // between them.
    void TypeNotes(CEdit& notes, std::initializer_list<const char*> lines)
    {
        ASSERT_TRUE(notes.Create(WS_CHILD | ES_MULTILINE, CRect(0, 0, 200, 60), &m_host, 6));
        notes.SetFocus();
        bool first = true;
        for (const char* line : lines) {
            if (!first)
                CHeadlessBackend::PressKey(&notes, VK_RETURN);
            CHeadlessBackend::TypeText(&notes, line);
            first = false;
        }
    }
    CWnd m_host;
};

TEST_F(ControlsTest, ReportListLaysOutCellsAndTakesEditsThroughReflection)
{
    CCellList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 20 + 5 * 17), &m_host, 7));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 50);
    list.InsertColumn(1, "Bit", LVCFMT_CENTER, 60);
    list.InsertColumn(2, "Value", LVCFMT_RIGHT, 70);
    for (int row = 0; row < 30; ++row) {
        CString name;
        name.Format("I%.2X", row + 1);
        list.InsertItem(row, name);
        list.SetItemText(row, 1, "0");
    }
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 3);
    EXPECT_EQ(list.GetCountPerPage(), 5);
    EXPECT_EQ(list.GetColumnFormat(2), int(LVCFMT_RIGHT));

    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(2, 1, LVIR_BOUNDS, cell));
    EXPECT_EQ(cell, CRect(50, 20 + 2 * 17, 110, 20 + 3 * 17));
    EXPECT_EQ(list.HitTest(CPoint(55, cell.top + 3)), 2);
    EXPECT_EQ(list.HitTest(CPoint(55, 5)), -1);

    EXPECT_TRUE(list.EnsureVisible(20, FALSE));
    EXPECT_EQ(list.GetTopIndex(), 16);
    EXPECT_FALSE(list.EnsureVisible(30, FALSE));
    ASSERT_TRUE(list.GetSubItemRect(20, 2, LVIR_BOUNDS, cell));
    EXPECT_EQ(cell.top, 20 + 4 * 17);

    // An editor reports the new text to the list's parent, which hands the
    // notification back to the list.
    char text[] = "1";
    NMLVDISPINFO info{};
    info.hdr = NMHDR{nullptr, 1001, LVN_ENDLABELEDIT};
    info.item.iItem = 3;
    info.item.iSubItem = 1;
    info.item.pszText = text;
    info.hdr.hwndFrom = list.m_hWnd;
    m_host.SendMessage(WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(list.GetItemText(3, 1), "1");
}

TEST_F(ControlsTest, ListsOfTextsSortFindAndSelect)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_SORT, CRect(0, 0, 100, 100), &m_host, 1));
    for (const char* text : {"Timer", "and", "Counter", "AND"})
        list.AddString(text);
    CString first;
    list.GetText(0, first);
    EXPECT_EQ(first, "and");
    EXPECT_EQ(list.FindString(-1, "co"), 2);
    EXPECT_EQ(list.FindStringExact(0, "and"), 1);
    EXPECT_EQ(list.SetCurSel(9), LB_ERR);
    EXPECT_EQ(list.DeleteString(0), 3);

    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &m_host, 2));
    combo.AddString("COM1");
    combo.AddString("COM2");
    combo.SetItemData(1, 42);
    EXPECT_EQ(combo.SelectString(-1, "com2"), 1);
    EXPECT_EQ(combo.GetWindowText(), "COM2");
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 42u);
    // An index beyond the choices clears the choice shown.
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.GetWindowText(), "");
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), -1);
}

TEST_F(ControlsTest, SpinWritesItsBuddyAndEditsUseTheClipboard)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 80, 20), &m_host, 3));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | UDS_SETBUDDYINT, CRect(80, 0, 96, 20), &m_host, 4));
    spin.SetBuddy(&edit);
    spin.SetRange32(1, 1000);
    EXPECT_EQ(spin.SetPos(5000), 1);
    EXPECT_EQ(edit.GetWindowText(), "1000");

    edit.SetSel(0, 2);
    edit.Copy();
    edit.SetSel(4, 4);
    edit.Paste();
    EXPECT_EQ(edit.GetWindowText(), "100010");
    edit.SetSel(0, -1);
    edit.Cut();
    EXPECT_EQ(edit.GetWindowText(), "");
    EXPECT_EQ(m_backend.GetClipboardText(), "100010");

    edit.SetReadOnly(TRUE);
    edit.Paste();
    CHeadlessBackend::TypeText(&edit, "7");
    EXPECT_EQ(edit.GetWindowText(), "");
}

// A field of one line keeps one line: a text pasted into it goes in up to
// its first line break, whichever form the break has; a text of many lines
// takes every line.
TEST_F(ControlsTest, APasteIntoAFieldOfOneLineStopsAtItsFirstLineBreak)
{
    CEdit field;
    ASSERT_TRUE(field.Create(WS_CHILD, CRect(0, 0, 200, 20), &m_host, 3));
    CEdit notes;
    TypeNotes(notes, {});
    struct Case {
        CEdit* edit;
        const char* clipboard;
        const char* text;   // pasted at the end of "Lab"
    };
    const Case cases[] = {
        {&field, "Z\r\ndefc1d\r\nQWM", "LabZ"},
        {&field, "Z\ndef", "LabZ"},
        {&field, "Z\rdef", "LabZ"},
        {&field, "\r\nZ", "Lab"},
        {&field, "Z", "LabZ"},
        {&notes, "Z\r\ndef\nQ", "LabZ\r\ndef\nQ"},
    };
    for (const Case& c : cases) {
        c.edit->SetWindowText("Lab");
        c.edit->SetFocus();
        c.edit->SetSel(3, 3);
        m_backend.SetClipboardText(c.clipboard);
        c.edit->SendMessage(WM_PASTE);
        EXPECT_STREQ(c.edit->GetWindowText(), c.text) << c.clipboard;
    }
}

// Keys pressed one after another in an edit, each with the modifiers held
// for it, as the user presses them.
struct HeldKey {
    UINT key;
    UINT held;   // MK_SHIFT, MK_CONTROL
};

void PressHeldKeys(CEdit& edit, std::initializer_list<HeldKey> keys)
{
    for (const HeldKey& key : keys) {
        AfxSetKeyState(VK_SHIFT, (key.held & MK_SHIFT) != 0);
        AfxSetKeyState(VK_CONTROL, (key.held & MK_CONTROL) != 0);
        CHeadlessBackend::PressKey(&edit, key.key);
    }
    AfxSetKeyState(VK_SHIFT, FALSE);
    AfxSetKeyState(VK_CONTROL, FALSE);
}

// Shift+Delete, Ctrl+Insert and Shift+Insert are the clipboard's cut, copy
// and paste, as Ctrl+X, Ctrl+C and Ctrl+V are: a field that is only shown
// copies but takes nothing out and nothing in. Delete alone deletes and
// leaves the clipboard alone.
TEST_F(ControlsTest, ClipboardKeysCutCopyAndPaste)
{
    CEdit field;
    ASSERT_TRUE(field.Create(WS_CHILD, CRect(0, 0, 200, 20), &m_host, 3));
    CEdit shown;
    ASSERT_TRUE(shown.Create(WS_CHILD | ES_READONLY, CRect(0, 30, 200, 50), &m_host, 4));
    struct Case {
        const char* what;
        CEdit* edit;
        int start;   // the selection before, in "abcdef"; the clipboard holds "XY"
        int end;
        HeldKey key;
        const char* text;
        const char* clipboard;
    };
    const Case cases[] = {
        {"Shift+Delete", &field, 1, 3, {VK_DELETE, MK_SHIFT}, "adef", "bc"},
        {"Ctrl+Insert", &field, 1, 3, {VK_INSERT, MK_CONTROL}, "abcdef", "bc"},
        {"Shift+Insert", &field, 1, 3, {VK_INSERT, MK_SHIFT}, "aXYdef", "XY"},
        {"Delete alone", &field, 1, 3, {VK_DELETE, 0}, "adef", "XY"},
        {"Shift+Delete, shown only", &shown, 1, 3, {VK_DELETE, MK_SHIFT}, "abcdef", "bc"},
        {"Ctrl+Insert, shown only", &shown, 1, 3, {VK_INSERT, MK_CONTROL}, "abcdef", "bc"},
        {"Shift+Insert, shown only", &shown, 1, 3, {VK_INSERT, MK_SHIFT}, "abcdef", "XY"},
    };
    for (const Case& c : cases) {
        c.edit->SetWindowText("abcdef");
        c.edit->SetFocus();
        c.edit->SetSel(c.start, c.end);
        m_backend.SetClipboardText("XY");
        PressHeldKeys(*c.edit, {c.key});
        EXPECT_STREQ(c.edit->GetWindowText(), c.text) << c.what;
        EXPECT_STREQ(m_backend.GetClipboardText(), c.clipboard) << c.what;
    }
}

// A text of many lines is moved through by line: Up and Down keep the
// caret's column where the line is long enough, Home and End go to the ends
// of the caret's line and with Ctrl to the ends of the text; Shift extends
// the selection. A text of one line keeps its keys as they were.
// A field of the system's text on a Chinese system: a double-byte
// character is typed whole and is one character to the caret keys,
// Backspace, Delete, the limit and the clipboard, which gives and takes it
// as the system's programs share it.
TEST_F(ControlsTest, ADoubleByteCharacterOfTheSystemsTextIsOneCharacterToTheField)
{
    const ScopedSystemLanguage chinese("zh_CN.UTF-8");
    CEdit field;
    ASSERT_TRUE(field.Create(WS_CHILD, CRect(0, 0, 80, 20), &m_host, 3));
    field.SetTextKind(TextKind::System);
    field.SetFocus();
    CHeadlessBackend::TypeText(&field, "a");
    field.SendMessage(WM_IME_CHAR, 0xD6D0);   // 中
    field.SendMessage(WM_IME_CHAR, 0xCEC4);   // 文
    EXPECT_STREQ(field.GetWindowText(), "a\xD6\xD0\xCE\xC4");
    CHeadlessBackend::PressKey(&field, VK_LEFT);
    EXPECT_EQ(field.GetSel(), MAKELONG(3, 3));
    CHeadlessBackend::PressKey(&field, VK_BACK);
    EXPECT_STREQ(field.GetWindowText(), "a\xCE\xC4");
    field.SetSel(2, 2);   // inside the character: the caret stands after it
    EXPECT_EQ(field.GetSel(), MAKELONG(3, 3));
    field.SetSel(1, 1);
    CHeadlessBackend::PressKey(&field, VK_DELETE);
    EXPECT_STREQ(field.GetWindowText(), "a");

    m_backend.SetClipboardText("\xD6\xD0\xCE\xC4", TextKind::System);
    field.LimitText(4);
    field.Paste();
    EXPECT_STREQ(field.GetWindowText(), "a\xD6\xD0") << "a character the limit would cut goes whole or not at all";
    field.SetSel(0, -1);
    field.Copy();
    EXPECT_STREQ(m_backend.GetClipboardText(), "a") << "a program's text has no character for it";
    EXPECT_STREQ(m_backend.GetClipboardText(TextKind::System), "a\xD6\xD0");
}

TEST_F(ControlsTest, CaretKeysMoveThroughATextOfManyLinesByLine)
{
    CEdit notes;
    TypeNotes(notes, {"line1", "line2"});
    CHeadlessBackend::PressKey(&notes, VK_UP);
    CHeadlessBackend::TypeText(&notes, "X");
    EXPECT_EQ(notes.GetWindowText(), "line1X\r\nline2") << "Up from the end of the second line";

    CEdit field;
    ASSERT_TRUE(field.Create(WS_CHILD, CRect(0, 60, 200, 80), &m_host, 7));
    struct Case {
        CEdit* edit;
        const char* text;
        int caret;
        UINT key;
        UINT held;   // MK_SHIFT, MK_CONTROL
        int start;
        int end;
    };
    // "first line" 0-10, "ab" 12-14, "third" 16-21.
    const char* lines = "first line\r\nab\r\nthird";
    const Case cases[] = {
        {&notes, lines, 8, VK_DOWN, 0, 14, 14},    // to the end of a shorter line
        {&notes, lines, 14, VK_DOWN, 0, 18, 18},   // the same column
        {&notes, lines, 18, VK_UP, 0, 14, 14},
        {&notes, lines, 3, VK_UP, 0, 3, 3},        // the first line has none above
        {&notes, lines, 18, VK_DOWN, 0, 18, 18},   // the last none below
        {&notes, lines, 13, VK_HOME, 0, 12, 12},
        {&notes, lines, 13, VK_END, 0, 14, 14},
        {&notes, lines, 13, VK_HOME, MK_CONTROL, 0, 0},
        {&notes, lines, 13, VK_END, MK_CONTROL, 21, 21},
        {&notes, lines, 13, VK_END, MK_SHIFT, 13, 14},
        {&notes, lines, 13, VK_DOWN, MK_SHIFT, 13, 17},
        {&notes, lines, 13, VK_UP, MK_SHIFT, 1, 13},
        {&notes, lines, 13, VK_HOME, MK_SHIFT | MK_CONTROL, 0, 13},
        {&notes, "a\nbc", 4, VK_UP, 0, 1, 1},   // a lone line feed ends a line too
        {&field, "one line", 4, VK_UP, 0, 4, 4},
        {&field, "one line", 4, VK_DOWN, 0, 4, 4},
        {&field, "one line", 4, VK_HOME, 0, 0, 0},
        {&field, "one line", 4, VK_END, MK_SHIFT, 4, 8},
    };
    for (const Case& c : cases) {
        c.edit->SetWindowText(c.text);
        c.edit->SetSel(c.caret, c.caret);
        PressHeldKeys(*c.edit, {{c.key, c.held}});
        int start = -1, end = -1;
        c.edit->GetSel(start, end);
        EXPECT_EQ(start, c.start) << c.text << " from " << c.caret << " key " << c.key << " held " << c.held;
        EXPECT_EQ(end, c.end) << c.text << " from " << c.caret << " key " << c.key << " held " << c.held;
    }
}

// A line break Enter typed ("\r\n") is one character to the user: Left,
// Right, Backspace and Delete step over it whole, with Shift too, and no
// caret or selection end asked for by the program stands inside it.
TEST_F(ControlsTest, ALineBreakIsOneStepForTheCaret)
{
    CEdit notes;
    TypeNotes(notes, {"ab", "cd"});
    ASSERT_EQ(notes.GetWindowText(), "ab\r\ncd");

    struct Case {
        const char* what;
        int start;   // the selection before, start == end for a caret
        int end;
        UINT key;    // 0: only the selection asked for
        UINT held;
        const char* text;   // after the key
        int selStart;
        int selEnd;
    };
    // "ab" 0-2, the break 2-4, "cd" 4-6.
    const Case cases[] = {
        {"Left from a line's start", 4, 4, VK_LEFT, 0, "ab\r\ncd", 2, 2},
        {"Right from a line's end", 2, 2, VK_RIGHT, 0, "ab\r\ncd", 4, 4},
        {"Shift+Left from a line's start", 4, 4, VK_LEFT, MK_SHIFT, "ab\r\ncd", 2, 4},
        {"Shift+Right from a line's end", 2, 2, VK_RIGHT, MK_SHIFT, "ab\r\ncd", 2, 4},
        {"Shift+Left from a line's end", 2, 2, VK_LEFT, MK_SHIFT, "ab\r\ncd", 1, 2},
        {"Shift+Left past the break", 5, 5, VK_LEFT, MK_SHIFT, "ab\r\ncd", 4, 5},
        {"Backspace at a line's start", 4, 4, VK_BACK, 0, "abcd", 2, 2},
        {"Shift+Backspace at a line's start", 4, 4, VK_BACK, MK_SHIFT, "abcd", 2, 2},
        {"Delete at a line's end", 2, 2, VK_DELETE, 0, "abcd", 2, 2},
        {"a caret asked for inside the break", 3, 3, 0, 0, "ab\r\ncd", 2, 2},
        {"a selection that ends inside the break", 0, 3, 0, 0, "ab\r\ncd", 0, 4},
        {"a selection that starts inside the break", 3, 6, 0, 0, "ab\r\ncd", 2, 6},
        {"the break's first half alone", 2, 3, 0, 0, "ab\r\ncd", 2, 4},
    };
    for (const Case& c : cases) {
        notes.SetWindowText("ab\r\ncd");
        notes.SetSel(c.start, c.end);
        if (c.key)
            PressHeldKeys(notes, {{c.key, c.held}});
        int start = -1, end = -1;
        notes.GetSel(start, end);
        EXPECT_STREQ(notes.GetWindowText(), c.text) << c.what;
        EXPECT_EQ(start, c.selStart) << c.what;
        EXPECT_EQ(end, c.selEnd) << c.what;
    }
}

// Up and Down in a row keep the column the first of them started from,
// through a shorter line and on; any other caret move, a caret set by the
// program, or an edit starts from the caret's own column again.
TEST_F(ControlsTest, UpAndDownKeepTheColumnTheyStartedFrom)
{
    CEdit notes;
    TypeNotes(notes, {});
    const UINT kCaretSetAgain = 0xFFFF;   // not a key: the program sets the caret where it stands
    struct Case {
        const char* what;
        int caret;
        HeldKey keys[3];   // up to the first key 0
        int selStart;
        int selEnd;
    };
    // "first line" 0-10, "ab" 12-14, "third line" 16-26.
    const Case cases[] = {
        {"Down, Down", 8, {{VK_DOWN, 0}, {VK_DOWN, 0}}, 24, 24},
        {"Up, Up", 24, {{VK_UP, 0}, {VK_UP, 0}}, 8, 8},
        {"Down, Up", 8, {{VK_DOWN, 0}, {VK_UP, 0}}, 8, 8},
        {"Shift+Down, Shift+Down", 8, {{VK_DOWN, MK_SHIFT}, {VK_DOWN, MK_SHIFT}}, 8, 24},
        {"Down, Shift pressed, Shift+Down", 8, {{VK_DOWN, 0}, {VK_SHIFT, MK_SHIFT}, {VK_DOWN, MK_SHIFT}}, 14, 24},
        {"Down, Left, Down", 8, {{VK_DOWN, 0}, {VK_LEFT, 0}, {VK_DOWN, 0}}, 17, 17},
        {"Down, End, Down", 8, {{VK_DOWN, 0}, {VK_END, 0}, {VK_DOWN, 0}}, 18, 18},
        {"Down, the caret set, Down", 8, {{VK_DOWN, 0}, {kCaretSetAgain, 0}, {VK_DOWN, 0}}, 18, 18},
        {"Down, a key typed, Down", 8, {{VK_DOWN, 0}, {'X', 0}, {VK_DOWN, 0}}, 20, 20},
    };
    for (const Case& c : cases) {
        notes.SetWindowText("first line\r\nab\r\nthird line");
        notes.SetSel(c.caret, c.caret);
        int start = -1, end = -1;
        for (const HeldKey& key : c.keys) {
            if (key.key == kCaretSetAgain) {
                notes.GetSel(start, end);
                notes.SetSel(start, end);
            } else if (key.key != 0) {
                PressHeldKeys(notes, {key});
            }
        }
        notes.GetSel(start, end);
        EXPECT_EQ(start, c.selStart) << c.what;
        EXPECT_EQ(end, c.selEnd) << c.what;
    }
}

// A button that sees its own clicks first and lets the parent have them
// only while it is not latched.
class CLatchButton : public CButton {
public:
    BOOL m_bLatched = FALSE;
    int m_nClicks = 0;
    BOOL OnClicked()
    {
        ++m_nClicks;
        return m_bLatched;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLatchButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class CClickHost : public CWnd {
public:
    int m_nClicks = 0;
    void OnButton() { ++m_nClicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickHost, CWnd)
    ON_BN_CLICKED(5, OnButton)
END_MESSAGE_MAP()

TEST_F(ControlsTest, AButtonHandlesItsOwnClickBeforeItsParent)
{
    CClickHost host;
    ASSERT_TRUE(host.Create("HOST", "", WS_POPUP, CRect(0, 0, 100, 40), nullptr, 0));
    CLatchButton button;
    ASSERT_TRUE(button.Create("Run", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &host, 5));
    CHeadlessBackend::ClickButton(&host, 5);
    button.m_bLatched = TRUE;
    CHeadlessBackend::ClickButton(&host, 5);
    EXPECT_EQ(button.m_nClicks, 2);
    EXPECT_EQ(host.m_nClicks, 1);
}

// An editor that ends itself when it loses the focus, as cell editors do.
class CCellEditor : public CEdit {
public:
    static int s_nAlive;
    CCellEditor() { ++s_nAlive; }
    ~CCellEditor() override { --s_nAlive; }
    void OnKillFocus(CWnd* pNewWnd)
    {
        CEdit::OnKillFocus(pNewWnd);
        DestroyWindow();
    }
    void OnNcDestroy()
    {
        CEdit::OnNcDestroy();
        delete this;
    }
    DECLARE_MESSAGE_MAP()
};

int CCellEditor::s_nAlive = 0;

BEGIN_MESSAGE_MAP(CCellEditor, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

TEST_F(ControlsTest, AnEditorThatDeletesItselfGoesWhenTheFocusMoves)
{
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD, CRect(0, 30, 80, 50), &m_host, 2));
    CCellEditor* editor = new CCellEditor;
    ASSERT_TRUE(editor->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &m_host, 1001));
    editor->SetFocus();
    EXPECT_EQ(CCellEditor::s_nAlive, 1);
    other.SetFocus();
    EXPECT_EQ(CCellEditor::s_nAlive, 0);
    EXPECT_EQ(m_host.GetDlgItem(1001), nullptr);
    EXPECT_EQ(CWnd::GetFocus(), &other);
}

// Counts the focus notices of its edit (id 6) and its list (id 7).
class CFocusHost : public CWnd {
public:
    std::vector<std::string> m_notices;
    void OnEditFocus() { m_notices.push_back("edit in"); }
    void OnListFocus() { m_notices.push_back("list in"); }
    void OnListBlur() { m_notices.push_back("list out"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFocusHost, CWnd)
    ON_EN_SETFOCUS(6, OnEditFocus)
    ON_CBN_SETFOCUS(7, OnListFocus)
    ON_CBN_KILLFOCUS(7, OnListBlur)
END_MESSAGE_MAP()

TEST_F(ControlsTest, ListsAndEditsTellTheirParentOfTheFocus)
{
    CFocusHost host;
    ASSERT_TRUE(host.Create("HOST", "", WS_POPUP, CRect(0, 0, 100, 40), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 12), &host, 6));
    CComboBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(50, 0, 90, 60), &host, 7));
    list.SetFocus();
    edit.SetFocus();
    EXPECT_EQ(host.m_notices, (std::vector<std::string>{"list in", "list out", "edit in"}));
}

}  // namespace
