// Where the screen reader finds each field, glyph pair and character of an
// HMI screen, and that nothing it reads leaves its row.
#include "hmi/CHmiScreenReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A screen of blanks with the bytes placed at a cell.
struct Screen {
    // Four rows of 16 cells without a terminating zero, so it must not be read as a C string.
    char text[64];
    Screen() { std::fill(std::begin(text), std::end(text), ' '); }
    // Bytes beyond cell 63 are dropped. Returning the screen lets several records be placed in one
    // expression.
    Screen& Put(int cell, const std::string& bytes)
    {
        for (size_t i = 0; i < bytes.size() && cell + int(i) < 64; ++i)
            text[cell + int(i)] = bytes[i];
        return *this;
    }
};

// Kept as strings of their own because a hexadecimal escape takes in every hex digit that follows:
// "\xF2A03" would be read as one oversized character.
const std::string F0 = "\xF0", F1 = "\xF1", F2 = "\xF2", FF = "\xFF";

struct ElementCase {
    const char* what;
    int cell;
    std::string bytes;
    std::map<int, int> counterWidths;   // counter number -> its field's width
    HmiElement::Kind kind;             // of the element that starts at `cell`
    int width;
};

// Cell 16 is the start of row 1. A record that begins in its row but is too wide is cut at the
// row's end: seven cells from cell 28 would reach past 31, so four remain. A field whose marker,
// letter and two digits do not fit is no field at all: from cell 29 they would need cell 32, so
// the marker reads as a plain character.
const ElementCase kElementCases[] = {
    {"analog input", 16, F2 + "A03#", {}, HmiElement::InlineField, 5},
    {"input", 16, F2 + "I01", {}, HmiElement::InlineField, 4},
    {"X input", 16, F2 + "X0A", {}, HmiElement::InlineField, 4},
    {"marker", 16, F2 + "M1F", {}, HmiElement::InlineField, 4},
    {"N marker", 16, F2 + "N02", {}, HmiElement::InlineField, 4},
    {"key", 16, F2 + "Z04", {}, HmiElement::InlineField, 4},
    {"timer", 16, F2 + "T01#", {}, HmiElement::InlineField, 5},
    {"counter gone, placeholders", 16, F2 + "C01##", {}, HmiElement::InlineField, 6},
    {"counter gone, written narrow", 16, F2 + "C01AB", {}, HmiElement::InlineField, 4},
    {"narrow counter", 16, F2 + "C01##", {{1, 4}}, HmiElement::InlineField, 4},
    {"wide counter", 16, F2 + "C01AB", {{1, 6}}, HmiElement::InlineField, 6},
    {"data register", 16, F2 + "D01##", {}, HmiElement::InlineField, 6},
    {"analog output", 16, F2 + "O01##", {}, HmiElement::InlineField, 6},
    {"temperature", 16, F2 + "W01##x", {}, HmiElement::InlineField, 7},
    {"temperature at column 9", 25, F2 + "W01##x", {}, HmiElement::InlineField, 7},
    {"unknown letter", 16, F2 + "Q01", {}, HmiElement::Character, 1},
    {"row marker mid-row", 21, F1 + "T01 1", {}, HmiElement::Character, 1},
    {"glyph pair", 16, FF + "\x05", {}, HmiElement::BuiltInWide, 2},
    {"user glyph pair", 16, "\xFE\x07", {}, HmiElement::UserWide, 2},
    // Records that do not fit their row: cut at its end, or plain bytes.
    {"temperature at column 12", 28, F2 + "W01##x", {}, HmiElement::InlineField, 4},
    {"counter at column 11", 27, F2 + "C01##", {{1, 6}}, HmiElement::InlineField, 5},
    {"timer head past the row", 29, F2 + "T01", {}, HmiElement::Character, 1},
    {"pair marker in column 15", 31, FF + "\x05", {}, HmiElement::Character, 1},
    {"pair marker in cell 63", 63, FF, {}, HmiElement::Character, 1},
    {"field marker in cell 63", 63, F2, {}, HmiElement::Character, 1},
};

// The function returned holds its own copy of the map, so it may outlive the argument. It answers
// -1 for a counter that is not there, and the width then follows from the bytes: six cells with
// "##" behind the number, four otherwise.
CHmiScreenReader::CounterWidthOf Widths(const std::map<int, int>& widths)
{
    return [widths](int number) {
        const auto found = widths.find(number);
        return found == widths.end() ? -1 : found->second;
    };
}

TEST(ScreenReader, FindsEachRecordWithItsWidthAndKeepsItInItsRow)
{
    for (const ElementCase& c : kElementCases) {
        SCOPED_TRACE(c.what);
        const Screen screen = Screen().Put(c.cell, c.bytes);
        const std::vector<HmiElement> elements = CHmiScreenReader(screen.text, Widths(c.counterWidths)).ReadScreen();
        int next = 0;
        const HmiElement* found = nullptr;
        for (const HmiElement& element : elements) {
            EXPECT_EQ(element.cell, next);   // the elements tile the screen
            // Computed from the element's last cell, so one that ran over into the next row would
            // show. A timer of five cells at 16 ends in cell 20, which is row 1.
            EXPECT_EQ(element.Row(), (element.cell + element.width - 1) / 16);
            next = element.cell + element.width;
            if (element.cell == c.cell)
                found = &element;
        }
        // Together with the check in the loop this rules out gaps, overlaps and cells left over at
        // the end.
        EXPECT_EQ(next, 64);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->kind, c.kind);
        EXPECT_EQ(found->width, c.width);
    }
}

TEST(ScreenReader, RowFieldsFillTheirRowAndShortTextMarksOnlyARowStart)
{
    const Screen screen = Screen()
                              .Put(0, "\xF3" "HELLO")
                              .Put(16, F0 + "R02 3")
                              .Put(32, F1 + "M1F")
                              .Put(48, "AB" + F0);
    // No counter appears on this screen, so no width lookup is passed.
    const CHmiScreenReader reader(screen.text, nullptr);

    const std::vector<HmiElement> first = reader.ReadRow(0);
    // The marker takes a single cell, and the letters behind it are read as separate characters.
    EXPECT_EQ(first[0].kind, HmiElement::ShortText);
    EXPECT_EQ(first[1].kind, HmiElement::Character);
    EXPECT_EQ(first[1].byte, 'H');

    // The field's parts stand at fixed places behind the marker: letter, two digits, a blank and
    // the sub-number. The one element covers all 16 cells, though only six were written.
    const std::vector<HmiElement> second = reader.ReadRow(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].kind, HmiElement::RowField);
    EXPECT_TRUE(second[0].IsParameterRow());
    EXPECT_EQ(second[0].letter, 'R');
    // The length is given because the two digits need not end in a zero.
    EXPECT_EQ(std::string(second[0].digits, 2), "02");
    EXPECT_EQ(second[0].sub, 3);
    EXPECT_EQ(second[0].width, 16);

    const std::vector<HmiElement> third = reader.ReadRow(2);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_FALSE(third[0].IsParameterRow());
    EXPECT_EQ(third[0].letter, 'M');

    const std::vector<HmiElement> fourth = reader.ReadRow(3);
    // The same byte that opens a row field in column 0 is an ordinary character in column 2. It is
    // compared as 0xF0, so it must be held unsigned.
    EXPECT_EQ(fourth[2].kind, HmiElement::Character);
    EXPECT_EQ(fourth[2].byte, 0xF0);
}

} // namespace
