// The screen editing steps both HMI text editors share, on one screen's
// device codes and glyphs: which cells a write at the cursor clears first,
// where a glyph pair may go, and which keys index the character palette.
#include "dialogs/hmi/CHmiScreenEdit.h"

#include "hmi/LcdGlyphCodes.h"

#include "ui/KeyState.h"
#include "ui/WinDefs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Holds a screen of four lines of sixteen cells as two parallel arrays, so cell 16 x line + column
// means the same place in both. The edit object works on these arrays, and the tests read the
// result back from them.
class HmiScreenEditTest : public ::testing::Test {
protected:
    // The loops also call this between cases, so no case sees cells left by the one before.
    void SetUp() override
    {
        std::memset(m_text, ' ', sizeof m_text);
        for (int& glyph : m_glyphs)
            glyph = 1;   // anything but blank, so blanked cells show
    }
    // Writes `bytes` into line `line` from column `column`.
    void Put(int line, int column, const std::string& bytes)
    {
        // Nothing is clipped: bytes past column 15 run into the next line. The glyph array is not
        // touched.
        std::memcpy(m_text + line * 16 + column, bytes.data(), bytes.size());
    }
    std::string Line(int line) const { return std::string(reinterpret_cast<const char*>(m_text) + line * 16, 16); }
    CHmiScreenEdit Edit()
    {
        // C01 is a counter the program knows, six cells wide.
        return CHmiScreenEdit(m_text, m_glyphs, [](char high, char low) { return high == '0' && low == '1' ? 6 : 0; });
    }

    BYTE m_text[64];
    int m_glyphs[64];
};

TEST_F(HmiScreenEditTest, AWriteClearsTheInlineFieldsItWouldCut)
{
    // A field goes as a whole when the write touches one of its cells: the timer fills columns 2
    // to 6, so a write at 4 clears it and one at 7 does not. The counter the program does not know
    // has width 0 and stays. The F2 escape is closed before the C of a counter, because C is a hex
    // digit and would be read as part of it.
    struct Case {
        const char* what;
        int column;          // of the field's marker
        std::string field;   // marker, letter, number, and what the field shows
        int cursor;          // column written at
        int width;
        const char* line;
    } const cases[] = {
        {"timer, third cell", 2, "\xF2T01_", 4, 1, "                "},
        {"timer, just past it", 2, "\xF2T01_", 7, 1, "  \xF2T01_         "},
        {"widest field, last cell", 0, "\xF2W01___", 6, 1, "                "},
        {"pair over a marker", 5, "\xF2I01", 4, 2, "                "},
        {"known counter", 8, "\xF2" "C01__", 13, 1, "                "},
        {"unknown counter", 8, "\xF2" "C02__", 9, 1, "        \xF2" "C02__  "},
        {"field cut at the line end", 14, "\xF2T", 15, 1, "                "},
    };
    for (const Case& c : cases) {
        SetUp();
        Put(1, c.column, c.field);
        Edit().RemoveInlineFieldsAt(16 + c.cursor, c.width);
        EXPECT_EQ(Line(1), c.line) << c.what;
        EXPECT_EQ(Line(0), std::string(16, ' ')) << c.what << ": the line above stays";
        EXPECT_EQ(Line(2), std::string(16, ' ')) << c.what << ": the line below stays";
    }
}

TEST_F(HmiScreenEditTest, AWriteBlanksTheGlyphPairsItWouldSplit)
{
    // A pair at columns 4 and 5 survives a write of width 1 at column 3, but not one of width 2,
    // which reaches column 4.
    struct Case {
        const char* what;
        int pairColumn;
        int cursor;
        int width;
        bool blanked;
    } const cases[] = {
        {"on the pair's first cell", 4, 4, 1, true},
        {"on the pair's second cell", 4, 5, 1, true},
        {"a pair beside the cursor", 4, 3, 1, false},
        {"a pair under a pair's second cell", 4, 3, 2, true},
        {"a lead in the last column", 15, 15, 1, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Put(2, c.pairColumn, c.pairColumn == 15 ? "\xFF" : "\xFF\x05");
        Edit().RemoveSplitGlyphs(32 + c.cursor, c.width);
        EXPECT_EQ(m_text[32 + c.pairColumn] == ' ', c.blanked) << c.what;
        // Text and glyph have to be blanked together; SetUp's glyph value makes a cell that was
        // missed show.
        EXPECT_EQ(m_glyphs[32 + c.pairColumn] == LcdGlyph::Blank, c.blanked) << c.what;
        EXPECT_EQ(Line(3), std::string(16, ' ')) << c.what << ": a lead in the last column keeps the next line";
    }
}

TEST_F(HmiScreenEditTest, AGlyphPairStaysInItsLine)
{
    CHmiScreenEdit edit = Edit();
    EXPECT_TRUE(edit.PutUserGlyph(14, 3));
    EXPECT_EQ(Line(0).substr(14), "\xFE\x08");
    EXPECT_EQ(m_glyphs[14], LcdGlyph::UserWide);
    EXPECT_EQ(m_glyphs[15], 3);
    EXPECT_FALSE(edit.PutBuiltInGlyph(31, 3, 0x05));
    EXPECT_EQ(m_text[31], ' ');
    EXPECT_EQ(m_text[32], ' ');
}

TEST_F(HmiScreenEditTest, RoomForAnInlineFieldTakesSplitPairsAndEveryFieldOfTheLine)
{
    // A field of width 5 at column 3 cuts the pair at 2 and 3; one at column 4 ends at 8 and cuts
    // the pair at 8 and 9, but not one at 9 and 10. Letters under the new field stay, as these two
    // calls only clear pairs and other fields.
    struct Case {
        const char* what;
        std::string before;   // line 1
        int column;           // of the new field
        int width;
        const char* after;
    } const cases[] = {
        {"pair before the first cell", "ab\xFF\x05xyz         ", 3, 5, "ab  xyz         "},
        {"pair from the last cell", "ab      \xFF\x05    xy", 4, 5, "ab          " "  xy"},
        {"pair after the field stays", "         \xFF\x05     ", 4, 5, "         \xFF\x05     "},
        {"field far from the cursor", "\xF2I01 abc        ", 10, 4, "     abc        "},
        {"two fields", "\xF2I01\xF2T01_ text  ", 12, 4, "          text  "},
        {"marker in column 14 stays", "              \xF2T", 0, 4, "              \xF2T"},
    };
    for (const Case& c : cases) {
        SetUp();
        Put(1, 0, c.before);
        CHmiScreenEdit edit = Edit();
        edit.RemoveGlyphsSplitByField(16 + c.column, c.width);
        // Unlike RemoveInlineFieldsAt, this takes no cursor and clears fields anywhere in the
        // line, yet leaves a marker in column 14, which the other call blanks.
        edit.RemoveInlineFieldsOfLine(1);
        EXPECT_EQ(Line(1), c.after) << c.what;
        EXPECT_EQ(Line(0), std::string(16, ' ')) << c.what;
    }
}

TEST_F(HmiScreenEditTest, AWholeLineFieldIsWrittenFromTheLinesFirstCell)
{
    Put(2, 0, "old text here   ");
    // The number is written as two hex digits, 0x1F as "1F", followed by a space and the last
    // argument. That makes six cells, and the old text goes on from the seventh.
    Edit().WriteLineField(2, 0xF0, 'T', 0x1F, '1');
    EXPECT_EQ(Line(2), "\xF0T1F 1xt here   ");
    Edit().WriteLineField(3, 0xF1, 'I', 0x0C, ' ');
    EXPECT_EQ(Line(3), "\xF1I0C            ");
}

TEST_F(HmiScreenEditTest, OnlyPrintableKeysIndexTheCharacterPalette)
{
    using Entries = std::vector<int>;
    // An entry is the character's code less 32, so '0' gives 48 - 32 = 16. A key without a
    // printable character gives an empty list.
    EXPECT_EQ(CHmiScreenEdit::TypedEntries(0x60), Entries{'0' - 32});   // numeric pad 0
    EXPECT_EQ(CHmiScreenEdit::TypedEntries(0x69), Entries{'9' - 32});
    EXPECT_EQ(CHmiScreenEdit::TypedEntries(VK_SPACE), Entries{0});
    EXPECT_EQ(CHmiScreenEdit::TypedEntries(VK_F1), Entries{});
    EXPECT_FALSE(CHmiScreenEdit::IsTypingKey(VK_F1));
    EXPECT_TRUE(CHmiScreenEdit::IsTypingKey(0x65));
    // A dead key's accent that went onto neither character of the key: the
    // accent, then the key's own, each where the palette holds it.
    AfxSetKeyCharacters(0xDC, "^x");
    EXPECT_EQ(CHmiScreenEdit::TypedEntries(0xDC), (Entries{'^' - 32, 'x' - 32}));
    // The accent A8 yields no entry here, so only the key's own character is left.
    AfxSetKeyCharacters(0xDF, "\xA8x");
    EXPECT_EQ(CHmiScreenEdit::TypedEntries(0xDF), Entries{'x' - 32});
    AfxSetKeyCharacters(0, "");
}

} // namespace
