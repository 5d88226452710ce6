/*
 * Checks how a ladder view records which element numbers its coils use, and how that record
 * decides which element fields survive on the HMI screens. A test puts coils into the grid and,
 * where needed, element modes and raw screen bytes into the view. It then calls ClearUsageTables
 * to look at the tables alone, or RebuildUsageTables to look at the screens afterwards. Setup has
 * to come before that call, because the expectations read what the call left in the view.
 */
#include "LadderViewFixture.h"
#include "grid/HmiScreenFields.h"

#include <vector>

namespace {

// Lists the marked numbers in ascending order, so one comparison shows both missing and surplus
// marks.
template <int Count> std::vector<int> UsedNumbers(const ElementUsageTable<Count>& table)
{
    std::vector<int> numbers;
    // Runs one past each end of 1..Count, so a mark reported for 0 or Count + 1 fails the
    // comparison too; for T that means asking 0 to 32.
    for (int n = 0; n <= Count + 1; ++n)
        if (table.IsUsed(n))
            numbers.push_back(n);
    return numbers;
}

using Numbers = std::vector<int>;

} // namespace

class UsageTables : public LadderViewTest {
protected:
    // Coils of every kind, one to a row.
    void PutEveryKind()
    {
        // The first character and the letter together choose the table, and the two digits are
        // hexadecimal: 'D' with R0A is number 10 of m_UsedDR, while a normal R01 further down goes
        // to m_UsedR.
        PutCoil(0, 'D', "R0A");
        PutCoil(1, 'A', "S03");
        PutCoil(2, 'M', "D1F");
        PutCoil(3, 'M', "U0F");
        PutCoil(4, 'P', "I01");
        PutCoil(5, 'M', "X02");
        PutCoil(6, 'A', "R04");
        // A pulse coil takes the next number as well, so T05 marks 5 and 6.
        PutCoil(7, kPulse, "T05");
        PutCoil(8, kNormal, "T1F");
        PutCoil(9, kSet, "H02");
        PutCoil(10, kNormal, "P02");
        PutCoil(11, kNormal, "L08");
        // 7Z is not a hexadecimal number; S has a single flag instead of a table, so it must be
        // set all the same.
        PutCoil(12, kNormal, "S7Z");
        PutCoil(13, kReset, "C11");
        PutCoil(14, kNormal, "R01");
        PutCoil(15, kNormal, "G1E");
        PutCoil(16, kNormal, "Q01");
        PutCoil(17, kNormal, "M02");
    }

    // Shared by both layouts, since the same coils must give the same marks. Q01 and M02 have no
    // expectation here.
    void ExpectEveryKind()
    {
        EXPECT_EQ(UsedNumbers(view->m_UsedDR), Numbers{10});
        EXPECT_EQ(UsedNumbers(view->m_UsedAS), Numbers{3});
        EXPECT_EQ(UsedNumbers(view->m_UsedMD), Numbers{31});
        EXPECT_EQ(UsedNumbers(view->m_UsedMU), Numbers{15});
        EXPECT_EQ(UsedNumbers(view->m_UsedPI), Numbers{1});
        EXPECT_EQ(UsedNumbers(view->m_UsedMX), Numbers{2});
        EXPECT_EQ(UsedNumbers(view->m_UsedAR), Numbers{4});
        // The extra parentheses keep the macro from splitting the braces at their commas.
        EXPECT_EQ(UsedNumbers(view->m_UsedT), (Numbers{5, 6, 31}));
        EXPECT_EQ(UsedNumbers(view->m_UsedH), Numbers{2});
        EXPECT_EQ(UsedNumbers(view->m_UsedP), Numbers{2});
        EXPECT_EQ(UsedNumbers(view->m_UsedL), Numbers{8});
        EXPECT_TRUE(view->m_bUsedS) << "S is used whatever its number";
        EXPECT_EQ(UsedNumbers(view->m_UsedC), Numbers{17});
        EXPECT_EQ(UsedNumbers(view->m_UsedR), Numbers{1});
        EXPECT_EQ(UsedNumbers(view->m_UsedG), Numbers{30});
    }

    // Screens count from 1, lines from 0. Bytes after the given ones keep their old value, and the
    // length is not checked: more than kHmiLineLength values would run into the next line.
    void PutHmiLine(int screen, int line, std::initializer_list<int> bytes)
    {
        BYTE* text = view->m_HmiScreens[screen - 1] + line * kHmiLineLength;
        int i = 0;
        for (int b : bytes)
            text[i++] = BYTE(b);
    }

    std::string HmiLine(int screen, int line) const
    {
        const BYTE* text = view->m_HmiScreens[screen - 1] + line * kHmiLineLength;
        return std::string(text, text + kHmiLineLength);
    }

    // The mode sits in the upper four bits of the record's second byte: mode 3 is stored as 0x30.
    // The lower four bits become 0.
    void SetMode(ElementParamTable<31, 10>& table, int number, int mode)
    {
        table.Record(number)[1] = BYTE(mode << 4);
    }
};

TEST_F(UsageTables, FilledFromTheCoilsOfTheFourCellLayout)
{
    PutEveryKind();
    PutContact(20, 0, "T07");    // contacts use nothing
    view->ClearUsageTables();
    ExpectEveryKind();

    // The tables are refilled, not added to.
    PutCoil(0, ' ', "   ");
    view->ClearUsageTables();
    EXPECT_TRUE(UsedNumbers(view->m_UsedDR).empty());
}

// Rows are 24 bytes here, so the C05 cell lies at 30 * 24 + 12 = 732. Read with 16-byte rows, that
// is offset 12 of row 45, the coil's place; a scan using the wrong width would add 5 to the
// expected C mark 17.
TEST_F(UsageTables, FilledFromTheCoilsOfTheSixCellLayout)
{
    UseSixCells();
    PutEveryKind();
    // A coil where the 4-cell layout has it is only a contact here.
    std::memcpy(view->m_Text + 30 * 24 + 12, "\x07" "C05", 4);
    view->ClearUsageTables();
    ExpectEveryKind();

    view->ClearUsageTables6();
    ExpectEveryKind();
}

// Numbers come from cells, files and relay reads: none outside a table's
// range is marked, and nothing is written beside the tables.
TEST_F(UsageTables, NumbersOutsideATableAreIgnored)
{
    PutCoil(0, 'D', "RF1");          // DR has 240 numbers
    PutCoil(1, kPulse, "T1F");       // its second number would be T20
    PutCoil(2, kNormal, "T00");
    // P03, L09 and MU 10 (16) each lie one past a number that ExpectEveryKind requires to be
    // marked: P02, L08 and MU 0F (15).
    PutCoil(3, kNormal, "P03");
    PutCoil(4, kNormal, "L09");
    PutCoil(5, kNormal, "CZZ");      // not hexadecimal
    PutCoil(6, 'M', "U10");
    PutCoil(7, kNormal, "HFF");
    view->ClearUsageTables();

    EXPECT_TRUE(UsedNumbers(view->m_UsedDR).empty());
    // The pulse coil's first number, 31, still counts although its second, 32, is dropped.
    EXPECT_EQ(UsedNumbers(view->m_UsedT), Numbers{31});
    EXPECT_TRUE(UsedNumbers(view->m_UsedP).empty());
    EXPECT_TRUE(UsedNumbers(view->m_UsedL).empty());
    EXPECT_TRUE(UsedNumbers(view->m_UsedC).empty());
    EXPECT_TRUE(UsedNumbers(view->m_UsedMU).empty());
    EXPECT_TRUE(UsedNumbers(view->m_UsedH).empty());
}

TEST_F(UsageTables, WholeLineFieldsOfElementsThatWentAway)
{
    // T03 gets a mode so that its missing coil is the only reason for its line to go; a timer in
    // mode 0 loses its line even when used.
    SetMode(view->m_TimerTable, 3, 1);
    PutHmiLine(1, 0, {0xF0, 'T', '0', '3', ' ', '1'});      // T03, no longer in the grid
    PutHmiLine(1, 1, {0xF1, 'T', '0', '4', ' ', '1'});      // T04, in the grid
    PutHmiLine(1, 2, {0xF0, 'Q', '0', '1'});                // not a watched letter
    PutHmiLine(1, 3, {0xF0, 'T', '2', '0', ' ', '1'});      // T20 does not exist
    SetMode(view->m_TimerTable, 4, 1);
    PutCoil(0, kNormal, "T04");
    // Taken before the rebuild and compared whole, because the bytes after Q01 were not set by
    // this test.
    const std::string outputLine = HmiLine(1, 2);
    view->RebuildUsageTables();

    EXPECT_EQ(HmiLine(1, 0), std::string(16, ' '));
    EXPECT_EQ(HmiLine(1, 1)[1], 'T');
    EXPECT_EQ(HmiLine(1, 2), outputLine);
    EXPECT_EQ(HmiLine(1, 3), std::string(16, ' '));
}

TEST_F(UsageTables, WholeLineFieldsByModeAndFormat)
{
    // Every element named below has a coil, so only its mode and the format digit, the sixth byte
    // of the line, decide. C01 in mode 3 shows both outcomes: format 2 goes, format 1 stays.
    PutCoil(0, kNormal, "C01");
    PutCoil(1, kNormal, "C02");
    PutCoil(2, kNormal, "G01");
    PutCoil(3, kNormal, "G02");
    PutCoil(4, kNormal, "T01");
    SetMode(view->m_CounterTable, 1, 3);
    SetMode(view->m_CounterTable, 2, 8);
    SetMode(view->m_CompareTable, 1, 4);
    SetMode(view->m_CompareTable, 2, 3);
    SetMode(view->m_TimerTable, 1, 0);     // used, but mode 0
    PutHmiLine(2, 0, {0xF0, 'C', '0', '1', ' ', '2'});    // counter mode 3, format 2: goes
    PutHmiLine(2, 1, {0xF0, 'C', '0', '2', ' ', '2'});    // counter mode 8: stays
    PutHmiLine(2, 2, {0xF0, 'G', '0', '1', ' ', '2'});    // comparator mode 4, format 2: goes
    PutHmiLine(2, 3, {0xF0, 'G', '0', '2', ' ', '2'});    // comparator mode 3: stays
    PutHmiLine(3, 0, {0xF0, 'T', '0', '1', ' ', '1'});
    PutHmiLine(3, 1, {0xF0, 'C', '0', '1', ' ', '1'});    // format 1: stays
    view->RebuildUsageTables();

    EXPECT_EQ(HmiLine(2, 0), std::string(16, ' '));
    EXPECT_EQ(HmiLine(2, 1)[1], 'C');
    EXPECT_EQ(HmiLine(2, 2), std::string(16, ' '));
    EXPECT_EQ(HmiLine(2, 3)[1], 'G');
    EXPECT_EQ(HmiLine(3, 0), std::string(16, ' '));
    EXPECT_EQ(HmiLine(3, 1)[1], 'C');
}

TEST_F(UsageTables, AClockLineTakesTheOtherClockLinesOfItsScreen)
{
    PutCoil(0, kNormal, "R02");
    PutHmiLine(4, 0, {0xF0, 'R', '0', '1'});    // R01 is not in the grid
    PutHmiLine(4, 1, {0xF0, 'R', '0', '2'});
    PutHmiLine(4, 2, {0xF1, 'R', '0', '2'});
    PutHmiLine(4, 3, {'A', 'B'});
    view->RebuildUsageTables();

    EXPECT_EQ(HmiLine(4, 0), std::string(16, ' '));
    EXPECT_EQ(HmiLine(4, 1), std::string(16, ' '));
    EXPECT_EQ(HmiLine(4, 2)[1], 'R') << "a line of the other marker stays";
    EXPECT_EQ(HmiLine(4, 3).substr(0, 2), "AB");
}

// An inline field is 0xF2, a letter, two digits and its value places: two for a counter, one for a
// timer or comparator. Without a coil the whole field turns blank, six or five places, and the
// text behind it must not move.
TEST_F(UsageTables, InlineFields)
{
    PutCoil(0, kNormal, "C01");
    PutCoil(1, kNormal, "C02");
    PutCoil(2, kNormal, "C03");
    PutCoil(3, kNormal, "G01");
    // With value 56, mode 8 blanks the two value places, mode 3 puts ## there and mode 9 leaves
    // them alone.
    SetMode(view->m_CounterTable, 1, 8);
    SetMode(view->m_CounterTable, 2, 3);
    SetMode(view->m_CounterTable, 3, 9);
    SetMode(view->m_CompareTable, 1, 2);
    PutHmiLine(5, 0, {'N', 0xF2, 'C', '0', '1', '5', '6', 0xF2, 'C', '0', '2', '5', '6', 'x'});
    PutHmiLine(5, 1, {0xF2, 'C', '0', '3', '5', '6', 0xF2, 'T', '0', '9', '5', 'y'});
    PutHmiLine(5, 2, {0xF2, 'G', '0', '1', '5', 0xF2, 'G', '0', '2', '5', 0xF2, 'Q', '0', '1', 'z'});
    PutHmiLine(5, 3, {0xF2, 'C', '0', '4', '5', '6', '!'});
    view->RebuildUsageTables();

    // The literals are split after \xF2 because C is a hexadecimal digit and would be read as part
    // of the escape.
    const std::string c1 = std::string("N\xF2" "C01  \xF2" "C02##x");
    EXPECT_EQ(HmiLine(5, 0).substr(0, 14), c1);
    EXPECT_EQ(HmiLine(5, 1).substr(0, 12), std::string("\xF2" "C0356     y"));
    EXPECT_EQ(HmiLine(5, 2).substr(0, 15), std::string("\xF2" "G015     \xF2" "Q01z"));
    EXPECT_EQ(HmiLine(5, 3).substr(0, 7), std::string("      !"));
}

// A field that starts at the last place of the last line runs into the
// screen's spare bytes and no further.
TEST_F(UsageTables, InlineFieldAtTheEndOfTheLastLine)
{
    // Place 63 is the last of four lines of 16. No coil uses C01, so its six places, 63 to 68,
    // must turn blank, while the k at 69 shows that the blanking stops there.
    BYTE* screen = view->m_HmiScreens[CQM5LADDERView::kHmiScreenCount - 1];
    screen[63] = 0xF2;
    screen[64] = 'C';
    screen[65] = '0';
    screen[66] = '1';
    screen[69] = 'k';
    view->RebuildUsageTables();
    EXPECT_EQ(std::string(screen + 63, screen + 70), std::string("      k"));
}
