// Old HMI screens: lines of 12 cells placed into lines of 16, with their
// live-value fields widened by one digit.
#include "blocks/CHMI.h"
#include "document/legacy/OldHmiLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kLineCells = 16;
const int kOldLineCells = COldHmiLines::kOldLineCells;

// Stored glyph codes follow their characters, so that a test sees where
// each cell went.
int StoredGlyph(char c)
{
    return 1000 + (unsigned char)c;
}

// Converts into the screen four old lines of the given texts (padded
// with '.').
void Convert(const std::string lines[4], CHMI& hmi)
{
    char text[COldHmiLines::kOldCells];
    int glyph[COldHmiLines::kOldCells];
    for (int row = 0; row < 4; ++row) {
        const std::string line = (lines[row] + std::string(kOldLineCells, '.')).substr(0, kOldLineCells);
        for (int i = 0; i < kOldLineCells; ++i) {
            text[row * kOldLineCells + i] = line[size_t(i)];
            glyph[row * kOldLineCells + i] = StoredGlyph(line[size_t(i)]);
        }
    }
    hmi.m_chText[5] = 'x';   // every cell is blanked first
    COldHmiLines::TakeOldLines(hmi, text, glyph);
}

// Expected cells: 'o' is an inserted '0' (glyph 295), '#' an inserted '#'
// (glyph 282), '_' a blank cell (glyph 279); any other character is a
// stored cell with its stored glyph.
void ExpectLine(const CHMI& hmi, int row, const std::string& expected)
{
    ASSERT_EQ(expected.size(), size_t(kLineCells));
    for (int i = 0; i < kLineCells; ++i) {
        const int cell = row * kLineCells + i;
        const char e = expected[size_t(i)];
        char text = e;
        int glyph = StoredGlyph(e);
        if (e == 'o') {
            text = '0';
            glyph = 295;
        } else if (e == '#') {
            glyph = 282;
        } else if (e == '_') {
            text = ' ';
            glyph = CHMI::kBlankGlyph;
        }
        EXPECT_EQ(hmi.m_chText[cell], text) << "line " << row << " cell " << i << " of " << expected;
        EXPECT_EQ(hmi.m_nGlyph[cell], glyph) << "line " << row << " cell " << i << " of " << expected;
    }
}

struct LineCase {
    const char* name;
    std::string stored;     // 12 cells
    std::string expected;   // 16 cells
};

const std::string F2 = "\xF2";

const LineCase kLineCases[] = {
    {"plain text is placed unchanged", "Pump running", "Pump running____"},
    {"an input field gains a digit", F2 + "I05 up.....", F2 + "Io05 up.....___"},
    {"a marker field gains a digit", "M:" + F2 + "M1A......", "M:" + F2 + "Mo1A......___"},
    {"two fields in a row each widen at their place", F2 + "I05" + F2 + "M12....",
     F2 + "Io05" + F2 + "Mo12....__"},
    {"a timer field keeps its width", F2 + "T1234......", F2 + "To134......____"},
    {"a counter field keeps its width", "C=" + F2 + "C98......", "C=" + F2 + "Co9......____"},
    {"an analog field gains a digit and a '#'", F2 + "A1xyz......", F2 + "Ao1#yz......___"},
    {"a field after an analog field moves right", F2 + "A1x" + F2 + "X3.....",
     F2 + "Ao1#" + F2 + "Xo3.....__"},
    {"an unknown kind is left as read", F2 + "Q12........", F2 + "Q12........____"},
    {"a field mark in the last cell has no kind", "Level.....:" + F2, "Level.....:" + F2 + "____"},
    {"a field pushed past the line's end is left as read", F2 + "I01" + F2 + "I02ab" + F2 + "A",
     F2 + "Io01" + F2 + "Io02ab" + F2 + "A__"},
    {"a setting line gains a zero at its third cell", "\xF1" "d12345678.Z", "\xF1" "do12345678.Z___"},
    {"a setting line of the other kind too", "\xF0" "d9.........", "\xF0" "do9.........___"},
};

}  // namespace

TEST(OldHmiLinesTest, EachLineIsWidenedAsItsFieldsAsk)
{
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        const std::string lines[4] = {c.stored, "", "", c.stored};
        CHMI hmi;
        Convert(lines, hmi);
        ExpectLine(hmi, 0, c.expected);
        ExpectLine(hmi, 3, c.expected);
    }
}

TEST(OldHmiLinesTest, NoLineWritesIntoTheNextOne)
{
    // Three inserting fields fill the line to its last cell; a fourth
    // field's widening would reach into the next line and is left as read.
    const std::string full = F2 + "I1" + F2 + "M2" + F2 + "X3." + F2 + "T";
    const std::string lines[4] = {full, "Next line", full, "Last line"};
    CHMI hmi;
    Convert(lines, hmi);
    const std::string widened = F2 + "Io1" + F2 + "Mo2" + F2 + "Xo3." + F2 + "T_";
    ExpectLine(hmi, 0, widened);
    ExpectLine(hmi, 1, "Next line...____");
    ExpectLine(hmi, 2, widened);
    ExpectLine(hmi, 3, "Last line...____");
}
