// Editing screens in the HMI/Text editor with the mouse and the keys: where
// characters and glyphs land, and which pairs and value fields a write
// removes so that nothing is left half.
#include "HmiEditorBench.h"

#include "blocks/function/CCounter.h"

#include "ui/Afx.h"
#include "ui/KeyState.h"
#include "ui/MouseCapture.h"

#include "fbd_hmi_dialog_ids.h"

namespace {

// A row has 16 cells and a screen four rows, numbered 0 to 63 from the top left.
const std::string kBlankRow(16, ' ');

// Sixteen keys fill cells 0 to 15 and the g goes to cell 16, which leaves the cursor on 17. A key
// typed on cell 63, the last one, sends it back to 0.
TEST_F(HmiEditorTest, TypedCharactersFillRowsAndTheCursorWraps)
{
    m_bench.Screen(1, {});
    Edit([&](CHmiTextDlg& editor) {
        Type(editor, "0123456789abcdefg");
        EXPECT_EQ(Row(editor, 0), "0123456789abcdef");
        EXPECT_EQ(Row(editor, 1), "g" + kBlankRow.substr(1));
        EXPECT_EQ(Glyph(editor, 16), 'g' + 247);
        EXPECT_EQ(editor.m_nCursor, 17);
        Click(editor, LcdPoint(63));
        Type(editor, "z");
        EXPECT_EQ(Row(editor, 3).back(), 'z');
        EXPECT_EQ(editor.m_nCursor, 0);
        EXPECT_EQ(editor.m_bModified, 1);
    });
}

TEST_F(HmiEditorTest, ShiftAndTheNumericPadGiveTheirCharacters)
{
    m_bench.Screen(1, {});
    Edit([&](CHmiTextDlg& editor) {
        AfxSetKeyState(VK_SHIFT, TRUE);
        Type(editor, "a1");
        // The key state holds until it is cleared, so Shift is released before the pad key is
        // pressed.
        AfxSetKeyState(VK_SHIFT, FALSE);
        CHeadlessBackend::PressKey(&editor, 0x67);   // numeric pad 7
        EXPECT_EQ(Row(editor, 0).substr(0, 3), "A!7");
    });
}

// With Caps Lock on a letter key types the capital, and with Shift too
// the small letter, as a keyboard does; digits keep their own characters.
TEST_F(HmiEditorTest, CapsLockChoosesTheLetterCaseWithShift)
{
    m_bench.Screen(1, {});
    Edit([&](CHmiTextDlg& editor) {
        CHeadlessBackend::SetCapsLock(TRUE);
        Type(editor, "a1");
        AfxSetKeyState(VK_SHIFT, TRUE);
        Type(editor, "a1");
        AfxSetKeyState(VK_SHIFT, FALSE);
        CHeadlessBackend::SetCapsLock(FALSE);
        Type(editor, "a");
        EXPECT_EQ(Row(editor, 0).substr(0, 5), "A1a!a");
    });
}

// A key pressed with either modifier must leave the text, the cursor and the modified flag alone,
// and releasing the modifier must bring typing back.
TEST_F(HmiEditorTest, ALetterOrDigitWithCtrlOrAltTypesNothing)
{
    m_bench.Screen(1, {});
    Edit([&](CHmiTextDlg& editor) {
        for (const int modifier : {VK_CONTROL, VK_MENU}) {
            AfxSetKeyState(modifier, TRUE);
            Type(editor, "a1");
            AfxSetKeyState(modifier, FALSE);
            EXPECT_EQ(Row(editor, 0), kBlankRow) << "modifier " << modifier;
            EXPECT_EQ(editor.m_nCursor, 0) << "modifier " << modifier;
        }
        EXPECT_EQ(editor.m_bModified, 0);
        Type(editor, "a");
        EXPECT_EQ(Row(editor, 0).substr(0, 2), "a ") << "the key alone types again";
    });
}

TEST_F(HmiEditorTest, BuiltInGlyphInTheLastColumnWritesNothingButAdvances)
{
    m_bench.Screen(1, {});
    Edit([&](CHmiTextDlg& editor) {
        ChoosePalette(editor, IDC_HMI_PALETTE_WIDE);
        ASSERT_EQ(editor.m_nPaletteSize, 85);
        Click(editor, LcdPoint(15));
        // A built-in glyph takes two cells. Column 15 has room for only one, so nothing is written
        // and the cursor goes on to 16; the next click fills cells 16 and 17 and moves it to 18.
        Click(editor, WidePoint(3));
        const HCURSOR hand = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDCUR_HMI_HAND));
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(m_bench.m_backend.GetShownCursor(), hand);
        EXPECT_EQ(Row(editor, 0), kBlankRow);
        EXPECT_EQ(editor.m_nCursor, 16);
        Click(editor, WidePoint(3));
        EXPECT_EQ(Glyph(editor, 16), LcdGlyph::BuiltInWide);
        // Palette entry 3 is stored as number 5: the position in the palette is not the stored
        // number.
        EXPECT_EQ(Glyph(editor, 17), 5);
        EXPECT_EQ(Row(editor, 1).substr(0, 2), "\xFF\x05");
        EXPECT_EQ(editor.m_nCursor, 18);
    });
}

// The pair sits in cells 2 and 3. Replacing only cell 3 would leave the 0xFF in cell 2 with q as
// its second half, so cell 2 is blanked too.
TEST_F(HmiEditorTest, CharacterOverTheSecondHalfOfAGlyphBlanksThePair)
{
    m_bench.Screen(1, {"ab\xFF\x07xy"});
    Edit([&](CHmiTextDlg& editor) {
        Click(editor, LcdPoint(3));
        Type(editor, "q");
        EXPECT_EQ(Row(editor, 0).substr(0, 6), "ab qxy");
        EXPECT_EQ(Glyph(editor, 2), LcdGlyph::Blank);
    });
}

TEST_F(HmiEditorTest, AGlyphMarkerInTheLastCellStaysInsideTheScreen)
{
    // A damaged file may hold a pair's first byte in the very last cell.
    CHMI& screen = m_bench.Screen(1, {"", "", "", std::string(15, 'k') + "\xFF"});
    screen.m_nShowFlag = 1;
    Edit([&](CHmiTextDlg& editor) {
        ChoosePalette(editor, IDC_HMI_PALETTE_WIDE);
        // The new pair covers cells 62 and 63. Cell 63 held a first byte whose partner would be
        // cell 64, past the end, so blanking that partner would write outside the text. The checks
        // of row 0 and of the display mode watch for this.
        Click(editor, LcdPoint(62));
        Click(editor, WidePoint(0));
        // The length is given because the glyph number is 0, which would otherwise end the string
        // early.
        EXPECT_EQ(Row(editor, 3).substr(13), std::string("k\xFF\0", 3));
        EXPECT_EQ(Row(editor, 0), kBlankRow);
        EXPECT_EQ(Glyph(editor, 0), LcdGlyph::Blank);
        EXPECT_EQ(editor.m_Screens[0].m_nDisplayMode, 1);
        EXPECT_EQ(editor.m_nCursor, 0);
    });
}

struct FieldCase {
    const char* what;
    std::string row;
    int counterMode;   // -1: no counter in the program
    int cursor;
    std::string after;
};

// The field's width decides what is erased: 5 cells for 'T', 4 for 'I', 7 for 'W'. A 'C' field has
// 4 cells with its counter in mode 7 and 6 in mode 2, so it depends on the counter, and without
// one the field is left as it is. The literals are split before C because the hex escape would
// take it as another digit.
const FieldCase kFieldCases[] = {
    {"timer field three cells left", "ab\xF2T01#xyz", -1, 5, "ab   q xyz"},
    {"timer field six cells left", "\xF2T01#ab    xyz", -1, 6, "\xF2T01#aq    xyz"},
    {"counter field in interval mode", "\xF2" "C01##abcd", 7, 2, "  q ##abcd"},
    {"counter field in another mode", "\xF2" "C01##abcd", 2, 2, "  q   abcd"},
    {"counter field without its counter", "\xF2" "C01##abcd", -1, 2, "\xF2" "Cq1##abcd"},
    {"field starting under the cursor", "ab\xF2I01xyz", -1, 2, "abq   xyz"},
    {"last of the seven cells of a 'W' field", "\xF2W01###ab", -1, 6, "      qab"},
};

TEST_F(HmiEditorTest, TypingErasesTheInlineFieldsItWouldDamage)
{
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(c.what);
        HmiScreenBench& bench = m_bench;
        ClearDiagram();
        bench.Screen(1, {c.row});
        if (c.counterMode >= 0) {
            auto& counter = bench.Add<CCounter>(BlockType::Counter, "B001");
            counter.m_nNumber = 1;
            counter.m_nMode = c.counterMode;
        }
        Edit([&](CHmiTextDlg& editor) {
            Click(editor, LcdPoint(c.cursor));
            Type(editor, "q");
            std::string expected = c.after;
            expected.resize(16, ' ');
            EXPECT_EQ(Row(editor, 0), expected);
        });
    }
}

// Cell 20 is column 4 of row 1. Unlike an inline field this one owns its row, so the whole row is
// blanked before the 7 goes in.
TEST_F(HmiEditorTest, TypingIntoAValueFieldRowRemovesTheField)
{
    m_bench.Screen(1, {"", RowField(kParameter, "T01")});
    Edit([&](CHmiTextDlg& editor) {
        Click(editor, LcdPoint(20));
        Type(editor, "7");
        EXPECT_EQ(Row(editor, 1), "    7           ");
    });
}

TEST_F(HmiEditorTest, ShortTextScreenTakesOnlyDigitsInItsFirstRow)
{
    m_bench.Screen(1, {"\xF3"});
    Edit([&](CHmiTextDlg& editor) {
        ASSERT_EQ(editor.m_bShortText, 1);
        Type(editor, "a");
        EXPECT_EQ(Row(editor, 0), "\xF3" + kBlankRow.substr(1));
        EXPECT_EQ(editor.m_nCursor, 2);
        Click(editor, LcdPoint(0));
        // Cell 0 keeps the 0xF3 that marks the screen as short text, so a digit typed after a
        // click there goes to cell 1.
        Type(editor, "5");
        EXPECT_EQ(Row(editor, 0).substr(0, 3), "\xF3" "5 ");
        Click(editor, LcdPoint(20));
        // Palette entries count from the space, code 32, so 91 is code 123 and 33 is code 65. The
        // refused click leaves the cursor on 20.
        Click(editor, CharacterPoint(91));   // '{' lies past what such a screen shows
        EXPECT_EQ(Row(editor, 1), kBlankRow);
        EXPECT_EQ(editor.m_nCursor, 20);
        Click(editor, CharacterPoint(33));   // 'A'
        EXPECT_EQ(Row(editor, 1).substr(4, 1), "A");
    });
}

} // namespace
