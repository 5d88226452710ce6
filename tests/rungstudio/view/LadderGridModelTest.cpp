/*
 * Checks the data behind the ladder grid without opening a window: cell text, links, comment-line
 * flags, cursor map, element records and program values. The tests write bytes straight into a
 * view's arrays, call one of its methods and compare what it returns or leaves behind. Cells are
 * addressed through the row width and row count shared by the whole program, which
 * SetProgramFormat sets from m_nRowFormat, so a test for the 6-cell layout sets the format and
 * calls it before using PutCell. Creating a view also puts the shared values back to the 4-cell
 * layout.
 */
#include "view/CQM5LADDERView.h"
#include "operands/OperandKinds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class LadderGridModel : public ::testing::Test {
protected:
    // GoogleTest runs this after a failed ASSERT too, so a test that stops halfway in the 6-cell
    // layout still gives the shared row width and count back.
    void TearDown() override
    {
        // The row format is program-wide: leave the 4-cell layout for the next test.
        view->m_nRowFormat = 0;
        view->SetProgramFormat();
    }

    // Copies exactly four bytes, so a three-character contact needs its null written out, as in
    // "I01\0". The offset follows the layout in force: row 1, cell 5 is byte 1 * 24 + 5 * 4 = 44
    // with six cells.
    void PutCell(int row, int cell, const char* fourBytes)
    {
        std::memcpy(view->m_Text + row * g_RowWidth + cell * kCellWidth, fourBytes, kCellWidth);
    }

    // Adds up the whole map. A sum of 1 together with a 1 at the expected place shows that no
    // second cursor mark was left elsewhere.
    int CursorEntries() const
    {
        int count = 0;
        for (const auto& column : view->m_CursorMap)
            for (int entry : column)
                count += entry;
        return count;
    }

    std::unique_ptr<CQM5LADDERView> view = std::make_unique<CQM5LADDERView>();
};

// Widens the bytes to int so that a record compares directly with the number lists in the tests.
// The caller keeps count within the record, and record must not be null.
std::vector<int> Bytes(const BYTE* record, int count)
{
    return std::vector<int>(record, record + count);
}

TEST_F(LadderGridModel, NewProgramIsThreeHundredEmptyRows)
{
    EXPECT_EQ(view->m_nRowFormat, 0);
    EXPECT_EQ(g_RowWidth, 16);
    EXPECT_EQ(g_RowCount, 300);
    EXPECT_EQ(view->m_nLineCount, 300);
    // 300 rows of 4 cells make 1200.
    EXPECT_EQ(view->m_nCellCount, 1200);   // every cell of the empty grid is free
    EXPECT_EQ(view->m_nCommentLineCount, 0);
    EXPECT_EQ(view->m_nPrintLastLine, 300);
    EXPECT_EQ(view->m_CursorMap[0][0], 1);
    EXPECT_EQ(CursorEntries(), 1);

    // A contact cell is three blanks and a null, but the coil cell at the end is four blanks. Code
    // that compares or clears rows has to keep this difference.
    const char emptyRow[16] = {' ', ' ', ' ', 0, ' ', ' ', ' ', 0, ' ', ' ', ' ', 0, ' ', ' ', ' ', ' '};
    for (int row = 0; row < 300; ++row) {
        ASSERT_EQ(std::memcmp(view->m_Text + row * 16, emptyRow, 16), 0) << "row " << row;
        ASSERT_EQ(std::memcmp(view->m_ClipText + row * 16, emptyRow, 16), 0) << "row " << row;
        EXPECT_TRUE(view->IsLineEmpty(row)) << "row " << row;
    }
    // Behind the cells the text plane is filled with blanks alone, without the nulls that end the
    // contact cells.
    for (int i = kGridCellBytes; i < kGridPlaneSize; ++i)
        ASSERT_EQ(view->m_Text[i], ' ') << i;
    for (int i = 0; i < kGridPlaneSize; ++i)
        ASSERT_EQ(view->m_Link[i], 0) << i;
    for (int line = 0; line < kMaxDisplayLines; ++line)
        ASSERT_EQ(view->m_LineFlags[line], 0) << line;
    // A screen is 64 blanks followed by 6 bytes that start at zero.
    for (const auto& screen : view->m_HmiScreens) {
        EXPECT_EQ(std::vector<BYTE>(screen, screen + 64), std::vector<BYTE>(64, ' '));
        EXPECT_EQ(std::vector<BYTE>(screen + 64, screen + 70), std::vector<BYTE>(6, 0));
    }
}

// The row format is shared by the program; a view never starts with the row
// count another view left behind.
TEST_F(LadderGridModel, NewViewStartsInTheFourCellLayout)
{
    view->m_nRowFormat = 1;
    view->SetProgramFormat();
    ASSERT_EQ(g_RowCount, 200);

    // The constructor resets the shared row count although the first view still has m_nRowFormat
    // 1. That view and the shared values disagree from here until SetProgramFormat is called on it
    // again.
    CQM5LADDERView second;
    EXPECT_EQ(g_RowCount, 300);
    EXPECT_EQ(second.m_nLineCount, 300);
    EXPECT_EQ(second.m_nPrintLastLine, 300);
}

TEST_F(LadderGridModel, IsLineEmptyInTheFourCellLayout)
{
    PutCell(0, 0, "----");             // a plain wire
    PutCell(1, 1, "I01\0");            // a contact in the second cell
    PutCell(2, 3, "\x07Q01");           // an output coil
    view->m_Link[3 * 16 + 2] = 1;      // a link byte of 1 means no link
    // Byte 4 * 16 + 6 is row 4, cell 1, third byte, where a cell's link is kept. The link alone,
    // with no text in the row, makes the row count as used.
    view->m_Link[4 * 16 + 6] = kLinkToRowAbove;
    PutCell(5, 2, "d05\0");            // a falling edge contact

    EXPECT_FALSE(view->IsLineEmpty(0));
    EXPECT_FALSE(view->IsLineEmpty(1));
    EXPECT_FALSE(view->IsLineEmpty(2));
    EXPECT_TRUE(view->IsLineEmpty(3));
    EXPECT_FALSE(view->IsLineEmpty(4));
    EXPECT_FALSE(view->IsLineEmpty(5));
    EXPECT_TRUE(view->IsLineEmpty(6));

    view->m_LineFlags[6] = 1;
    EXPECT_FALSE(view->IsLineEmpty(6)) << "a comment line is never an empty program row";
    // Lines outside the range answer false as well, so false does not prove that a line holds
    // something.
    EXPECT_FALSE(view->IsLineEmpty(-1));
    EXPECT_FALSE(view->IsLineEmpty(kMaxDisplayLines));
}

TEST_F(LadderGridModel, IsLineEmptyInTheSixCellLayout)
{
    view->m_nRowFormat = 1;
    view->SetProgramFormat();

    PutCell(0, 4, "M05\0");            // the fifth contact
    PutCell(1, 5, "\x07Y02");           // the coil of the 6-cell layout
    // Byte 2 * 24 + 18 is row 2, cell 4, third byte: the link of the fifth contact, a cell the
    // 4-cell layout does not have.
    view->m_Link[2 * 24 + 18] = kLinkToRowAbove;

    EXPECT_FALSE(view->IsLineEmpty(0));
    EXPECT_FALSE(view->IsLineEmpty(1));
    EXPECT_FALSE(view->IsLineEmpty(2));
    EXPECT_TRUE(view->IsLineEmpty(3));
    EXPECT_TRUE(view->IsLineEmpty(199));
    EXPECT_FALSE(view->IsLineEmpty(200)) << "past the last program row";
}

TEST_F(LadderGridModel, DisplayLinesAndProgramRows)
{
    // A comment line before row 0 and one between rows 3 and 4.
    view->m_LineFlags[0] = 1;
    view->m_LineFlags[5] = 1;
    PutCell(0, 0, "----");

    EXPECT_EQ(view->ProgramRowOfLine(0), 0);
    EXPECT_EQ(view->ProgramRowOfLine(1), 0);
    EXPECT_EQ(view->ProgramRowOfLine(4), 3);
    EXPECT_EQ(view->ProgramRowOfLine(6), 4);
    EXPECT_EQ(view->ProgramRowOfLine(7), 5);
    EXPECT_EQ(view->DisplayLineOfRow(0), 1);
    EXPECT_EQ(view->DisplayLineOfRow(3), 4);
    EXPECT_EQ(view->DisplayLineOfRow(4), 6);
    for (int row = 0; row < 300; ++row)
        ASSERT_EQ(view->ProgramRowOfLine(view->DisplayLineOfRow(row)), row) << row;

    EXPECT_FALSE(view->IsLineEmpty(0));
    EXPECT_FALSE(view->IsLineEmpty(1)) << "display line 1 shows program row 0, which holds a wire";
    EXPECT_TRUE(view->IsLineEmpty(2));

    EXPECT_EQ(view->ProgramRowOfLine(-1), -1);
    EXPECT_EQ(view->ProgramRowOfLine(kMaxDisplayLines), -1);
    EXPECT_EQ(view->DisplayLineOfRow(-1), -1);
    // With two comment lines above it, this row would stand on line kMaxDisplayLines, one past the
    // last, so there is no line to return.
    EXPECT_EQ(view->DisplayLineOfRow(kMaxDisplayLines - 2), -1);
}

TEST_F(LadderGridModel, SetProgramFormatSwitchesLayouts)
{
    view->m_nRowFormat = 1;
    // The shared row width is still 16 until SetProgramFormat runs, so PutCell would miss the
    // 6-cell places; the offsets are written out with 24 instead.
    std::memcpy(view->m_Text, "----", 4);             // row 0, cell 0 of the 6-cell layout
    std::memcpy(view->m_Text + 24 + 20, "\x07Q01", 4); // row 1, its coil
    std::memcpy(view->m_Text + 199 * 24 + 16, "---\0", 4);
    view->m_CellPower[150][5][0] = 0;
    view->SetProgramFormat();

    EXPECT_EQ(g_RowWidth, 24);
    EXPECT_EQ(g_RowCount, 200);
    EXPECT_EQ(view->m_nPrintLastLine, 200);
    // The call derives the cell states from the text: a wire starts as on, an output coil as off.
    // The power flags go back to 1 whatever they held, as the 0 stored above shows.
    EXPECT_EQ(view->m_CellState[0][0], 1);
    EXPECT_EQ(view->m_CellState[1][5], 0);
    EXPECT_EQ(view->m_CellState[199][4], 1);
    EXPECT_EQ(view->m_CellPower[150][5][0], 1);
    EXPECT_EQ(view->m_CellPower[150][5][1], 1);
    EXPECT_EQ(view->m_nLineCount, 300) << "the line count is the caller's to change";

    // Switching back moves no text; the same 4800 bytes (200 * 24 or 300 * 16) are only divided
    // differently. The coil written at byte 44 now lies in row 2, cell 3, and row 1, cell 0 is
    // empty.
    view->m_nRowFormat = 0;
    view->SetProgramFormat();
    EXPECT_EQ(g_RowWidth, 16);
    EXPECT_EQ(g_RowCount, 300);
    EXPECT_EQ(view->m_nPrintLastLine, 300);
    EXPECT_EQ(view->m_CellState[0][0], 1);
    EXPECT_EQ(view->m_CellState[299][2], 1) << "byte 199 * 24 + 16 is row 299, cell 2 of the 4-cell layout";
    EXPECT_EQ(view->m_CellState[1][0], 0);
}

// Byte 0 of each listed record is its number with the top bit set: 5 gives 0x85 and 31 gives 0x9F,
// while 240 has that bit already and stays 0xF0. The digits in the names are hexadecimal, so C1F
// is record 31.
TEST_F(LadderGridModel, ElementTableDefaults)
{
    const int L = 'L', o = 'o';
    struct Case { const char* name; const BYTE* record; std::vector<int> bytes; };
    const Case cases[] = {
        {"T05", view->m_TimerTable.Record(5), {0x85, 0x11, 0, 0, L, o, 0, 0, 0, 0}},
        {"C1F", view->m_CounterTable.Record(31), {0x9F, 0x10, 0, 0, L, o, L, o, 0, 0}},
        {"G01", view->m_CompareTable.Record(1), {0x81, 0x12, 0, 0, 1, 2, 0xF3, 0xF3, 0, 0}},
        {"R02", view->m_RtcTable.Record(2), {0x82, 0x10, 7, 7, 0, 0, 0, 0, 0, 0}},
        {"H03", view->m_HmiTable.Record(3), {0x83, 0x20, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"L08", view->m_LinkTable.Record(8), {0x88, 0x11, 'I', 1, 1, 0, 0, 0, 0, 0}},
        {"A01", view->m_AnalogInTable.Record(1), {0x81, 0, 0x10, 0, 0, 0, 0, 0, 0, 0}},
        {"AS01", view->m_AddSubTable.Record(1), std::vector<int>{0x81} },
        {"MD02", view->m_MulDivTable.Record(2), {0x82, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"MX0F", view->m_MuxTable.Record(15), {0x8F, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L, o, L, o}},
        {"AR01", view->m_RampTable.Record(1), {0x81, 0x10, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0,
                                               0x10, 0, 1, 0, 0, 0, 0, L, o, L, o, 0, 0}},
        {"PI01", view->m_PidTable.Record(1), {0x81, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0}},
        {"S01", view->m_ShiftRecord.Record(1), {0x81, 1, 'Q', 1, L, o}},
        {"DR01", view->m_DataRegTable.Record(1), {0x81, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"DRF0", view->m_DataRegTable.Record(240), {0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"AQ04", view->m_AnalogOutTable.Record(4), {0x84, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"MU0F", view->m_ModbusTable.Record(15), {0x8F, 0x10, 0, 0, 1, 0x80, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // Stops the test before Bytes would read through a null record.
        ASSERT_NE(c.record, nullptr) << c.name;
        EXPECT_EQ(Bytes(c.record, int(c.bytes.size())), c.bytes) << c.name;
    }
    // The AS01 case above compares only the number byte; this covers all 12 bytes that have
    // defaults.
    std::vector<int> addSub(12, 0);
    addSub[0] = 0x81;
    EXPECT_EQ(Bytes(view->m_AddSubTable.Record(1), 12), addSub);
    EXPECT_EQ(Bytes(view->m_CounterExtra, 31), std::vector<int>(31, 0));
}

TEST_F(LadderGridModel, PwmDefaults)
{
    for (int number = 1; number <= 2; ++number) {
        // Two leading bytes are followed by eight steps of 6 bytes, which end at byte 49, and then
        // by 7 closing bytes at 50 to 56.
        const BYTE* block = view->m_PwmTable.Record(number);
        EXPECT_EQ(block[0], 0x80 | number);
        EXPECT_EQ(block[1], 0x11);
        for (int step = 0; step < 8; ++step)
            EXPECT_EQ(Bytes(block + 2 + 6 * step, 6), (std::vector<int>{0, 0, 1, 0, 0, 0})) << step;
        EXPECT_EQ(Bytes(block + 50, 7), (std::vector<int>{'L', 'o', 'L', 'o', 'L', 'o', 1}));
    }
}

TEST_F(LadderGridModel, CompareDefaultsFollowTheModel)
{
    struct Case { int modelCode; int first; int second; };
    // The codes stand on both sides of each change: 7 and 8, 11 and 12, 23 and 24, 27 and 28.
    // Codes 8 to 11 and 24 to 27 are the ranges that take 5 and 6.
    const Case cases[] = {{3, 1, 2}, {7, 1, 2}, {8, 5, 6}, {9, 5, 6}, {11, 5, 6}, {12, 1, 2},
                          {23, 1, 2}, {24, 5, 6}, {27, 5, 6}, {28, 1, 2}};
    for (const Case& c : cases) {
        view->m_byModelCode = BYTE(c.modelCode);
        // The model code is read during this call, so it has to be set first; a later change of
        // model leaves the records as they are until the tables are initialised again.
        view->InitElementTables();
        const BYTE* record = view->m_CompareTable.Record(16);
        EXPECT_EQ(record[4], c.first) << c.modelCode;
        EXPECT_EQ(record[5], c.second) << c.modelCode;
    }
}

// Bytes past a record's defaults keep what they hold; the counter area is
// cleared whole, extra bytes included.
TEST_F(LadderGridModel, InitElementTablesLeavesUntouchedBytes)
{
    // The offsets 12, 22, 29, 57 and 6 are the first bytes after each kind's defaults, so a
    // default list that grew by one byte would show here.
    std::memset(view->m_AddSubTable.Record(3) + 12, 0x55, 8);
    std::memset(view->m_PidTable.Record(2) + 22, 0x66, 8);
    view->m_RampTable.Record(1)[29] = 0x77;
    view->m_PwmTable.Record(2)[57] = 0x88;
    view->m_ShiftRecord.Record(1)[6] = 0x99;
    // These three lie inside the areas that are initialised and must lose their values, including
    // the last of the 31 extra counter bytes.
    view->m_AddSubTable.Record(3)[5] = 0x44;
    view->m_CounterExtra[30] = 9;
    view->m_TimerTable.Record(1)[0] = 0;

    view->InitElementTables();

    EXPECT_EQ(Bytes(view->m_AddSubTable.Record(3) + 12, 8), std::vector<int>(8, 0x55));
    EXPECT_EQ(Bytes(view->m_PidTable.Record(2) + 22, 8), std::vector<int>(8, 0x66));
    EXPECT_EQ(view->m_RampTable.Record(1)[29], 0x77);
    EXPECT_EQ(view->m_PwmTable.Record(2)[57], 0x88);
    EXPECT_EQ(view->m_ShiftRecord.Record(1)[6], 0x99);
    EXPECT_EQ(view->m_AddSubTable.Record(3)[5], 0);
    EXPECT_EQ(view->m_CounterExtra[30], 0);
    EXPECT_EQ(view->m_TimerTable.Record(1)[0], 0x81);
}

// Numbers read from cells may be anything: they reach a record only when
// they are two hexadecimal digits naming a record of the table.
TEST_F(LadderGridModel, CellNumbersNeverReachOutsideTheirTable)
{
    PutCell(0, 3, "\x07T1F");
    // FF is a valid pair of digits, but there is no timer 255. Row 2 fails earlier, at the blank
    // in place of a digit.
    PutCell(1, 3, "\x07TFF");
    PutCell(2, 3, "\x07T G");
    PutCell(3, 3, "DRF0");
    PutCell(4, 3, "DRF1");
    PutCell(5, 3, "\x07P03");
    PutCell(6, 3, "\x07S01");
    PutCell(7, 3, "\x07S02");
    PutCell(8, 3, "\x07T00");

    struct Case { int row; bool found; int numberByte; };
    const Case cases[] = {
        {0, true, 0x9F}, {1, false, 0}, {2, false, 0}, {3, true, 0xF0}, {4, false, 0},
        {5, false, 0}, {6, true, 0x81}, {7, false, 0}, {8, false, 0},
    };
    for (const Case& c : cases) {
        const int coil = c.row * g_RowWidth + 12;
        const int kind = ElementKindFromName(view->m_Text[coil], view->m_Text[coil + 1]);
        // OperandNumberAt takes the index of the character before the two digits. In row 0 that is
        // the T, and 1F gives record 31 with number byte 0x9F. For bad digits its -1 goes on
        // unchecked, because ElementRecord answers null for it.
        const BYTE* record = view->ElementRecord(kind, view->OperandNumberAt(coil + 1));
        ASSERT_EQ(record != nullptr, c.found) << "row " << c.row;
        if (record) {
            EXPECT_EQ(record[0], c.numberByte) << "row " << c.row;
        }
    }

    EXPECT_EQ(view->OperandNumberAt(2 * g_RowWidth + 13), -1);
    EXPECT_EQ(view->OperandNumberAt(-1), -1);
    // The second digit would be at kGridCellBytes, just behind the cells, so the number is
    // refused.
    EXPECT_EQ(view->OperandNumberAt(kGridCellBytes - 2), -1);
    // Inputs have no records, so even a valid number gives null.
    EXPECT_EQ(view->ElementRecord(kKindInput, 1), nullptr);
    EXPECT_EQ(view->ElementRecord(-1, 1), nullptr);
    EXPECT_NE(view->ElementRecord(kKindModbus, 15), nullptr);
    EXPECT_EQ(view->ElementRecord(kKindModbus, 16), nullptr);
    EXPECT_NE(view->ElementRecord(kKindAnalogOut, 4), nullptr);
    EXPECT_EQ(view->ElementRecord(kKindAnalogOut, 5), nullptr);
}

TEST_F(LadderGridModel, ProgramValuesStartAtTheirDefaults)
{
    EXPECT_EQ(std::vector<int>(view->m_RelaySettings, view->m_RelaySettings + 7), (std::vector<int>{0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(std::vector<int>(view->m_RelayOptions, view->m_RelayOptions + 6), (std::vector<int>{0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(view->m_nDstMode, 0);
    // The rules are filled in although the mode is 0, so they hold values before a mode is chosen.
    EXPECT_EQ(std::vector<int>(view->m_DstRules[0], view->m_DstRules[0] + 5), (std::vector<int>{3, 0, 1, 10, 0}));
    EXPECT_EQ(std::vector<int>(view->m_DstRules[1], view->m_DstRules[1] + 5), (std::vector<int>{3, 2, 2, 11, 1}));
    EXPECT_EQ(std::vector<int>(view->m_DstRules[2], view->m_DstRules[2] + 5), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(view->m_nPanelLanguage, 1);
    EXPECT_EQ(view->m_nPanelGlyphSet, 0);
    EXPECT_EQ(view->m_nCapacityMode, 0);
    EXPECT_EQ(view->m_nSettingChoice, 0);
    EXPECT_EQ(view->m_nPassword, 0);
}

TEST_F(LadderGridModel, ResetGivesANewProgramAgain)
{
    // Changes something in each area that the reset has to restore: layout, text, links, flags,
    // comments, cursor, element records, screens and options.
    view->m_nRowFormat = 1;
    view->SetProgramFormat();
    PutCell(3, 0, "I01-");
    view->m_Link[3 * 24 + 2] = kLinkToRowAbove;
    view->m_LineFlags[2] = 1;
    // 200 rows and one comment line.
    view->m_nLineCount = 201;
    std::strcpy(view->m_CommentText[2][0], "pump");
    view->SetCursor(4, 7);
    view->m_TimerTable.Record(2)[1] = 0x33;
    view->m_HmiScreens[0][0] = 'X';
    view->m_RelayOptions[1] = 7;

    view->ResetProgramModel();

    // Built after the reset on purpose: creating a view sets the shared row layout itself, so from
    // here on g_RowWidth and g_RowCount would not show what the reset did.
    CQM5LADDERView fresh;
    EXPECT_EQ(view->m_nRowFormat, 0);
    EXPECT_EQ(view->m_nLineCount, 300);
    EXPECT_EQ(std::memcmp(view->m_Text, fresh.m_Text, kGridPlaneSize), 0);
    EXPECT_EQ(std::memcmp(view->m_Link, fresh.m_Link, kGridPlaneSize), 0);
    EXPECT_EQ(std::memcmp(view->m_LineFlags, fresh.m_LineFlags, kMaxDisplayLines), 0);
    EXPECT_EQ(view->m_CommentText[2][0][0], 0);
    EXPECT_EQ(view->m_CursorMap[0][0], 1);
    EXPECT_EQ(CursorEntries(), 1);
    EXPECT_EQ(view->m_TimerTable.Record(2)[1], 0x11);
    EXPECT_EQ(view->m_HmiScreens[0][0], ' ');
    EXPECT_EQ(view->m_RelayOptions[1], 3);
}

}  // namespace
