// The editor's screen commands (clear, display, short-text screen) and the
// digits a value field previews.
#include "HmiEditorBench.h"

#include "dialogs/CConfirmDlg.h"

#include "fbd_hmi_dialog_ids.h"

#include <vector>

namespace {

// One row of the table: a block type, a mode and a value, with the digits expected from them. The
// length of digits decides how many outputs are compared, so a four-digit timer row says nothing
// about out[4] and out[5].
struct DigitCase {
    const char* what;
    int type;
    int mode;
    float value;
    std::vector<int> digits;   // -1: the minus glyph, -2: blank
};

// Digits past the mode's resolution are dropped: 12.34 in tenths becomes 123, padded to 0123.
// Digits that do not fit are lost from the left, so 12345 in a four-digit timer field shows 2345.
// Register rows put the sign position first, blank when positive, then five digits.
const DigitCase kDigitCases[] = {
    {"timer in tenths", BlockType::Timer, 2, 12.34f, {0, 1, 2, 3}},
    {"timer in hundredths", BlockType::Timer, 1, 1.5f, {0, 1, 5, 0}},
    {"timer in whole units", BlockType::Timer, 3, 42.0f, {0, 0, 4, 2}},
    {"counter in hundredths", BlockType::Counter, 1, 0.07f, {0, 0, 0, 7}},
    {"counter count", BlockType::Counter, 2, 123456.0f, {1, 2, 3, 4, 5, 6}},
    {"comparator", BlockType::AnalogCompare, 1, 3.21f, {0, 3, 2, 1}},
    {"negative register", BlockType::DataRegister, 0, -5.0f, {-1, 0, 0, 0, 0, 5}},
    {"positive register", BlockType::DataRegister, 0, 31000.0f, {-2, 3, 1, 0, 0, 0}},
    {"timer past four digits", BlockType::Timer, 3, 12345.0f, {2, 3, 4, 5}},
};

// Turns the table's shorthand into glyph codes; the digit glyphs are consecutive, so 7 becomes
// FirstDigit + 7.
int Spelt(int digit)
{
    return digit == -1 ? LcdGlyph::Minus : digit == -2 ? LcdGlyph::Blank : LcdGlyph::FirstDigit + digit;
}

TEST(HmiFieldDigits, ValuesBecomeTheDigitGlyphsOfTheirKind)
{
    for (const DigitCase& c : kDigitCases) {
        SCOPED_TRACE(c.what);
        int out[6] = {0, 0, 0, 0, 0, 0};
        CHmiTextDlg::ValueToDigitGlyphs(out, c.type, c.mode, c.value);
        for (size_t k = 0; k < c.digits.size(); ++k)
            EXPECT_EQ(out[k], Spelt(c.digits[k])) << k;
    }
    // The leading letter of the name is skipped and zeros are kept: "B042" gives 0, 4, 2.
    int split[3];
    CHmiTextDlg::SplitNumber3(split, "B042");
    EXPECT_EQ(std::vector<int>(split, split + 3), (std::vector<int>{0, 4, 2}));
}

TEST_F(HmiEditorTest, ClearScreenActsOnlyAfterItsConfirmation)
{
    m_bench.Screen(1, {"text", RowField(kCurrent, "T01")});
    for (int answer : {IDCANCEL, IDOK}) {
        // The answer has to be registered before the click below, which opens the confirmation.
        m_bench.m_backend.OnDialog(CConfirmDlg::IDD,
                                   [answer](CDialog& shown) { CHeadlessBackend::ClickButton(&shown, answer); });
        Edit([&](CHmiTextDlg& editor) {
            // Set by hand so that clearing has a flag to reset; after Cancel it must still be 1.
            editor.m_Screens[0].m_anRowFlag[2] = 1;
            CHeadlessBackend::ClickButton(&editor, IDC_HMI_CLEAR_SCREEN);
            const bool cleared = answer == IDOK;
            EXPECT_EQ(Row(editor, 0), cleared ? std::string(16, ' ') : "text" + std::string(12, ' '));
            EXPECT_EQ(editor.m_Screens[0].m_anRowFlag[2], cleared ? 0 : 1);
            EXPECT_EQ(editor.m_bModified, cleared ? 1 : 0);
        });
    }
}

TEST_F(HmiEditorTest, DisplayAndShortTextBoxesChangeTheScreenNotTheModifiedState)
{
    m_bench.Screen(1, {"abc"});
    Edit([&](CHmiTextDlg& editor) {
        CHeadlessBackend::ClickButton(&editor, IDC_HMI_EDIT_DISPLAY);
        EXPECT_EQ(editor.m_Screens[0].m_nDisplayMode, 1);
        CHeadlessBackend::ClickButton(&editor, IDC_HMI_SHORT_SCREEN);
        // The marker takes column 0 and the remaining 15 columns go blank, so "abc" is gone.
        EXPECT_EQ(Row(editor, 0), "\xF3" + std::string(15, ' '));
        EXPECT_TRUE(editor.GetDlgItem(IDC_HMI_SHORT_TEXT_BUTTON)->IsWindowEnabled());
        // A second click turns the short text off again, which removes the marker and disables its
        // button.
        CHeadlessBackend::ClickButton(&editor, IDC_HMI_SHORT_SCREEN);
        EXPECT_EQ(Row(editor, 0)[0], ' ');
        EXPECT_FALSE(editor.GetDlgItem(IDC_HMI_SHORT_TEXT_BUTTON)->IsWindowEnabled());
        EXPECT_EQ(editor.m_bModified, 0);
    });
}

} // namespace
