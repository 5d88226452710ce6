// Operand fields in the HMI text screen editor over a ladder program: which
// of the program's operands the combos offer, what each item writes at the
// cursor and draws, and how the screens look when the editor opens.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "grid/LadderCoilRows.h"

#include "hmi/LcdGlyphCodes.h"

#include "rungstudio_hmi_ids.h"
#include "BlankScreenLine.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Checks how the operands of a ladder program reach the HMI screens as fields. The tests write
// coil cells into the ladder text and set-up bytes into the operand tables, then open the editor,
// whose combos offer what they find there. Choose picks an item as a user would, the editor writes
// the field at its cursor, and the result is read back as stored bytes with Line and as drawn
// cells with Glyphs. The program must be in place before Edit, since the editor is constructed
// inside it and gone when it returns.
const int P = LcdGlyph::Placeholder;

// Glyph number of a plain character: '0' is 48 and gives 295. The cast to BYTE keeps a code above
// 127 from counting as negative where char is signed.
int G(char c)
{
    return BYTE(c) + 247;
}

class LadderHmiFieldTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
    }
    // The coil cell of a program row: first character, kind letter, number.
    void Coil(int row, const char* cell)
    {
        // Copies exactly four characters into the view's own ladder text, without a terminator, so
        // a cell string must not be shorter than that.
        std::memcpy(const_cast<char*>(CoilCellOfRow(m_view->m_Text, {g_RowWidth, g_RowCount}, row)), cell, 4);
    }
    // The text is one run of up to 64 bytes, so a caller has to pad each line but the last to 16
    // itself.
    void Screen(int number, const std::string& text)
    {
        BYTE* screen = m_view->m_HmiScreens[number - 1];
        std::memset(screen, ' ', 64);
        std::memcpy(screen, text.data(), std::min<size_t>(text.size(), 64));
    }
    // The dialog closes with IDABORT whatever the steps did, and the editor is a local, so
    // expectations on it belong inside the steps.
    void Edit(const std::function<void(CLadderHmiTextDlg&)>& steps)
    {
        m_backend.OnDialog(CLadderHmiTextDlg::IDD, [&steps](CDialog& shown) {
            auto& editor = static_cast<CLadderHmiTextDlg&>(shown);
            steps(editor);
            editor.EndDialog(IDABORT);
        });
        CLadderHmiTextDlg editor(m_view);
        editor.DoModal();
    }
    static void Choose(CLadderHmiTextDlg& editor, CComboBox& combo, int item)
    {
        // Setting the selection from code sends no notification. The message that a user's choice
        // would cause is therefore sent by hand, with the control id in the low word and the
        // notification code in the high word.
        combo.SetCurSel(item);
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(combo.GetDlgCtrlID(), CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(combo.m_hWnd));
    }
    static std::vector<std::string> Items(const CComboBox& combo)
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            items.emplace_back(text);
        }
        return items;
    }
    static std::string Line(const CLadderHmiTextDlg& editor, int line)
    {
        return std::string(reinterpret_cast<const char*>(editor.m_abText[editor.m_nScreen]) + 16 * line, 16);
    }
    // The range is not checked, so first + count has to stay within the cells of the shown screen.
    static std::vector<int> Glyphs(const CLadderHmiTextDlg& editor, int first, int count)
    {
        const int* cells = editor.m_anCellGlyph[editor.m_nScreen];
        return std::vector<int>(cells + first, cells + first + count);
    }
    // A program of the operands the tests choose from.
    void UsualProgram()
    {
        // The tests choose items by position, and the set-up bytes decide how many each operand
        // gives. T05 has items 0 to 2, C02 with 0x80 has five (0 to 4), C03 with 0x30 has three (5
        // to 7), R01 two and G01 three. After the last operand comes the blank item that removes a
        // field, so changing a byte here shifts the numbers used below.
        Coil(0, " T05");
        m_view->m_TimerTable.Record(5)[1] = 0x11;
        Coil(1, " C02");
        m_view->m_CounterTable.Record(2)[1] = 0x80;
        Coil(2, " C03");
        m_view->m_CounterTable.Record(3)[1] = 0x30;
        Coil(3, " R01");
        m_view->m_RtcTable.Record(1)[1] = 0x20;
        Coil(4, " G01");
        m_view->m_CompareTable.Record(1)[1] = 0x10;
    }
};

TEST_F(LadderHmiFieldTest, TheCombosOfferTheProgramsOperandsThatAreSetUp)
{
    Coil(0, " T04");
    m_view->m_TimerTable.Record(4)[1] = 0x02;   // mode 0: not set up
    m_view->m_TimerTable.Record(7)[1] = 0x10;   // set up, but not a coil
    Coil(1, "PT05");
    m_view->m_TimerTable.Record(5)[1] = 0x10;
    Coil(2, "PT1F");
    m_view->m_TimerTable.Record(31)[1] = 0x10;
    Coil(3, "AT06");
    m_view->m_TimerTable.Record(6)[1] = 0x10;
    Coil(4, " C02");
    m_view->m_CounterTable.Record(2)[1] = 0x80;
    Coil(5, " C03");
    m_view->m_CounterTable.Record(3)[1] = 0x30;
    Coil(6, " C04");
    m_view->m_CounterTable.Record(4)[1] = 0x0F;   // not above 15
    Coil(7, " R01");
    Coil(8, "AR02");
    Coil(9, "DR03");
    for (int n = 1; n <= 3; ++n)
        m_view->m_RtcTable.Record(n)[1] = 0x20;
    // Thirty-five coils of the same comparator. Repeats count separately and the list stops at 31,
    // so the combo holds 31 times three items and the blank one, 94 in all.
    for (int row = 10; row < 45; ++row)
        Coil(row, " G01");
    m_view->m_CompareTable.Record(1)[1] = 0x10;

    Edit([&](CLadderHmiTextDlg& editor) {
        const std::vector<std::string> timers = Items(editor.m_TimerCombo);
        // T05, T06 and T1F give three items each, and the blank one makes 10. They follow their
        // numbers and not the rows: T06 from row 3 stands before T1F from row 2.
        ASSERT_EQ(timers.size(), 10u);
        EXPECT_EQ(timers[0], "T05 set value");
        EXPECT_EQ(timers[3], "T06 set value");
        EXPECT_EQ(timers[8], "T1F value");
        EXPECT_EQ(timers[9], " ");
        EXPECT_EQ(editor.m_anTimerList[3], -1) << "no T20 after a pulse timer T1F";

        const std::vector<std::string> counters = Items(editor.m_CounterCombo);
        EXPECT_EQ(counters, (std::vector<std::string>{"C02 setting 1 value", "C02 setting 2 value",
                                                      "C02 setting 3 value", "C02 current value", "C02 value",
                                                      "C03 set value", "C03 current value", "C03 value", " "}));
        // R02 and R03 are set up like R01, but their coils begin with A and D and are not offered.
        EXPECT_EQ(Items(editor.m_ClockCombo), (std::vector<std::string>{"R01 setting", "R01 value", " "}));
        EXPECT_EQ(editor.m_CompareCombo.GetCount(), 31 * 3 + 1) << "a list holds 31 entries at most";
        EXPECT_EQ(Items(editor.m_CompareCombo)[0], "G01 compare value");
        EXPECT_EQ(Items(editor.m_CompareCombo)[1], "G01 Ax");

        // Inputs, markers and keys are offered although the program has no coil of them. Each has
        // a whole-line and an inline item, and the blank one ends the list: 12 inputs give 25.
        EXPECT_EQ(editor.m_InputCombo.GetCount(), 12 * 2 + 1);
        EXPECT_EQ(Items(editor.m_InputCombo)[0], "I01 value");
        EXPECT_EQ(Items(editor.m_InputCombo)[1], "I01");
        EXPECT_EQ(editor.m_MarkerCombo.GetCount(), 63 * 2 + 1);
        EXPECT_EQ(editor.m_KeyCombo.GetCount(), 4 * 2 + 1);

        EXPECT_EQ(editor.m_AnalogFamilyCombo.GetCurSel(), 0);
        EXPECT_EQ(editor.m_AnalogCombo.GetCount(), 17);
        EXPECT_EQ(editor.m_AnalogCombo.GetCurSel(), 16);
        // A change of family refills the analog combo and selects its last, blank item: index 12
        // of 13 here, 8 of 9 for the family chosen next.
        Choose(editor, editor.m_AnalogFamilyCombo, 2);
        const std::vector<std::string> outputs = Items(editor.m_AnalogCombo);
        ASSERT_EQ(outputs.size(), 13u);
        EXPECT_EQ(outputs[0], "AQ01set value");
        EXPECT_EQ(outputs[2], "AQ01");
        EXPECT_EQ(editor.m_AnalogCombo.GetCurSel(), 12);
        Choose(editor, editor.m_AnalogFamilyCombo, 1);
        EXPECT_EQ(editor.m_AnalogCombo.GetCount(), 9);
        EXPECT_EQ(editor.m_AnalogCombo.GetCurSel(), 8);
    });
}

// A new field clears what it would break: an older inline field on the same line, a whole-line
// field, or the first half of a glyph pair. The blank item removes the field at the cursor, and
// for a clock setting it blanks all three of its lines even when the cursor is on the middle one.
TEST_F(LadderHmiFieldTest, EachItemWritesItsFieldAndMovesTheCursor)
{
    UsualProgram();
    // The values up to kInput index the combos array below, and kTemperature the analog combo at
    // its end, so both must keep the same order.
    enum Combo { kTimer, kCounter, kClock, kCompare, kInput, kTemperature };
    // An inline field has to fit on its line. T05 takes five cells, so column 11 fits and 12 is
    // refused; C03 takes six, so column 10 fits and 11 is refused; C02 and I01 take four. The
    // temperature input takes seven cells but writes five bytes, which is why "op" survives after
    // column 9. A refused timer or temperature input still moves the cursor to the next line,
    // while a refused counter leaves it where it was.
    struct Case {
        const char* what;
        std::vector<std::string> before;   // lines 1 to 4
        int cursor;
        Combo combo;
        int item;
        std::vector<std::string> after;
        int cursorAfter;
    } const cases[] = {
        {"timer set value", {"", "hello"}, 18, kTimer, 0, {"", "\xF0T05 1          "}, 32},
        {"timer current value", {"", "hello"}, 18, kTimer, 1, {"", "\xF1T05 1          "}, 32},
        {"inline timer, column 11", {"abcdefghijklmnop"}, 11, kTimer, 2, {"abcdefghijk\xF2T05#"}, 16},
        {"inline timer, column 12", {"abcdefghijklmnop"}, 12, kTimer, 2, {"abcdefghijklmnop"}, 16},
        {"inline counter, column 10", {"abcdefghijklmnop"}, 10, kCounter, 7, {"abcdefghij\xF2" "C03##"}, 16},
        {"inline counter, column 11", {"abcdefghijklmnop"}, 11, kCounter, 7, {"abcdefghijklmnop"}, 11},
        {"gate counter item 4", {"abcdefghijklmnop"}, 12, kCounter, 3, {"\xF1" "C02 1          "}, 16},
        {"gate counter item 5", {"abcdefghijklmnop"}, 12, kCounter, 4, {"abcdefghijkl\xF2" "C02"}, 16},
        {"gate counter set value 2", {"x"}, 0, kCounter, 1, {"\xF0" "C02 2          "}, 16},
        {"clock on line 2",
         {"", "a", "b", "c"}, 20, kClock, 0,
         {"", "\xF0R01 1          ", "\xF0R01 2          ", "\xF0R01 3          "}, 0},
        {"clock on line 3", {"", "", "b", "c"}, 33, kClock, 0, {"", "", "b", "c"}, 33},
        {"clock current value", {}, 48, kClock, 1, {"", "", "", "\xF1R01 1          "}, 0},
        {"comparator item 1", {}, 0, kCompare, 0, {"\xF0G01 3          "}, 16},
        {"comparator item 2", {}, 0, kCompare, 1, {"\xF0G01 1          "}, 16},
        {"comparator item 3", {}, 0, kCompare, 2, {"\xF0G01 2          "}, 16},
        {"input current value", {"abc"}, 5, kInput, 0, {"\xF1I01           "}, 16},
        {"inline input, column 12", {"abcdefghijklmnop"}, 12, kInput, 1, {"abcdefghijkl\xF2I01"}, 16},
        {"inline input, column 3", {"abcdefghijklmnop"}, 3, kInput, 1, {"abc\xF2I01hijklmnop"}, 7},
        {"inline field replaces the line's older one",
         {"\xF2I01 text"}, 10, kTimer, 2, {"     text \xF2T05# "}, 15},
        {"inline field over a whole-line field", {"\xF1T05 1"}, 2, kTimer, 2, {"  \xF2T05#         "}, 7},
        {"inline field blanks the glyph pair it splits", {"ab\xFF\x07xyz"}, 3, kTimer, 2, {"ab \xF2T05#       "}, 8},
        {"temperature input inline, column 9", {"abcdefghijklmnop"}, 9, kTemperature, 3,
         {"abcdefghi\xF2W02#op"}, 16},
        {"temperature input inline, column 10", {"abcdefghijklmnop"}, 10, kTemperature, 3, {"abcdefghijklmnop"}, 16},
        {"removal item", {"", "hello"}, 20, kTimer, 3, {"", kBlankLine}, 32},
        {"removal item on a clock field", {"\xF0R01 1", "\xF0R01 2", "\xF0R01 3", "d"}, 16, kClock, 2,
         {kBlankLine, kBlankLine, kBlankLine, "d"}, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each line is padded to 16 so that line n, counted from 0, starts at byte 16 * n of the
        // screen.
        std::string text;
        for (const std::string& line : c.before)
            text += (line + kBlankLine).substr(0, 16);
        Screen(1, text);
        Edit([&](CLadderHmiTextDlg& editor) {
            editor.m_nCursor = c.cursor;
            CComboBox* combos[] = {&editor.m_TimerCombo, &editor.m_CounterCombo, &editor.m_ClockCombo,
                                   &editor.m_CompareCombo, &editor.m_InputCombo, &editor.m_AnalogCombo};
            // The family has to come first, because that choice fills the analog combo with the
            // temperature inputs. With two items to an input, item 3 is the inline one of the
            // second input.
            if (c.combo == kTemperature)
                Choose(editor, editor.m_AnalogFamilyCombo, 1);
            Choose(editor, *combos[c.combo], c.item);
            // Only the lines listed in after are compared; a case that lists fewer than four
            // leaves the rest unchecked.
            for (size_t line = 0; line < c.after.size(); ++line)
                EXPECT_EQ(Line(editor, int(line)), (c.after[line] + kBlankLine).substr(0, 16)) << "line " << line;
            EXPECT_EQ(editor.m_nCursor, c.cursorAfter);
            // This compares the strings as spelled in the case, without padding, so a case in
            // which nothing is written has to repeat its before lines exactly.
            EXPECT_EQ(editor.m_bModified, c.after != c.before) << "modified only by what is written";
        });
    }
}

TEST_F(LadderHmiFieldTest, TheFieldsDrawnAsTheyAreWritten)
{
    UsualProgram();
    m_view->m_CompareTable.Record(1)[6] = 0x12;   // Ax: 1.23
    m_view->m_CompareTable.Record(1)[4] = 0x30;
    Edit([&](CLadderHmiTextDlg& editor) {
        Choose(editor, editor.m_AnalogFamilyCombo, 1);
        editor.m_nCursor = 9;
        Choose(editor, editor.m_AnalogCombo, 3);
        // The field stored as W02 is drawn with the two letters AT. The marker, four cells of name
        // and two placeholders make seven cells.
        EXPECT_EQ(Glyphs(editor, 9, 7), (std::vector<int>{P, G('A'), G('T'), G('0'), G('2'), P, P}));

        editor.m_nCursor = 16;
        Choose(editor, editor.m_CompareCombo, 1);
        // A whole-line field's marker is drawn blank, while an inline field's is a placeholder.
        // The 308 follows the rule of G as well: 61 + 247, the equals sign.
        EXPECT_EQ(Glyphs(editor, 16, 5), (std::vector<int>{LcdGlyph::Blank, G('G'), G('0'), G('1'), 308}));
        EXPECT_EQ(editor.m_anCellGlyph[0][16 + 12], 367) << "Ax mark";

        Choose(editor, editor.m_AnalogFamilyCombo, 2);
        Choose(editor, editor.m_AnalogCombo, 1);   // AQ01 current value on line 3
        // Two placeholders, the point and two more stand for the value. By the rule of G the last
        // two cells are V (86 + 247 = 333) and a space (32 + 247 = 279).
        EXPECT_EQ(Glyphs(editor, 32, 13), (std::vector<int>{LcdGlyph::Blank, G('A'), G('Q'), G('0'), G('1'), 308, P,
                                                            P, LcdGlyph::Point, P, P, 333, 279}));
        editor.m_nCursor = 48;
        Choose(editor, editor.m_CounterCombo, 7);   // inline C03: six cells
        // The seventh cell is read as well, to show that the field ends after six.
        EXPECT_EQ(Glyphs(editor, 48, 7), (std::vector<int>{P, G('C'), G('0'), G('3'), P, P, LcdGlyph::Blank}));
    });
}

TEST_F(LadderHmiFieldTest, OpeningDrawsEveryScreenWithItsFields)
{
    UsualProgram();
    // Four lines in one string: the first three are written out to 16 bytes, and the last is left
    // short for Screen to pad.
    Screen(2, std::string("\xF1T05 1          ") + "ab\xF2I01xy        " + "\xF1O01 1          " + "\xF0T40 1");
    // The marker has a literal of its own because the C and the digits after it would be read as
    // part of the hex escape.
    Screen(31, "\xF2" "C02z");
    Edit([&](CLadderHmiTextDlg& editor) {
        // Screen 2 is checked while the editor still shows screen 1, so its cells must be filled
        // at opening and not when its tab is chosen. In the timer line the last three numbers are
        // S, e and c by the rule of G: 83, 101 and 99 plus 247.
        const int* shown = editor.m_anCellGlyph[1];
        // Timer T05 counts in 10 ms: two digits, the point, two digits, seconds.
        EXPECT_EQ(std::vector<int>(shown, shown + 13),
                  (std::vector<int>{LcdGlyph::Blank, G('T'), G('0'), G('5'), 308, P, P, LcdGlyph::Point, P, P, 330,
                                    348, 346}));
        // The inline marker becomes a placeholder, and the letters on both sides of the field keep
        // their own glyphs.
        EXPECT_EQ(std::vector<int>(shown + 16, shown + 24),
                  (std::vector<int>{editor.GlyphForCode('a'), editor.GlyphForCode('b'), P, G('I'), G('0'), G('1'),
                                    editor.GlyphForCode('x'), editor.GlyphForCode('y')}));
        // The stored O01 is drawn as AQ01, one cell longer than its bytes, so the equals sign
        // stands in cell 37 and not in 36.
        EXPECT_EQ(shown[33], G('A'));
        EXPECT_EQ(shown[34], G('Q'));
        EXPECT_EQ(shown[37], 308);
        // A timer outside the table shows its name and nothing it would read.
        EXPECT_EQ(shown[48 + 4], 308);
        EXPECT_EQ(shown[48 + 5], LcdGlyph::Blank);
        // The inline field of C02 ends after four cells, so the z in cell 4 keeps its glyph.
        const int* last = editor.m_anCellGlyph[30];
        EXPECT_EQ(std::vector<int>(last, last + 5), (std::vector<int>{P, G('C'), G('0'), G('2'), editor.GlyphForCode('z')}));
    });
}

} // namespace
