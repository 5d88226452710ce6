// The reference check after edits: fields whose block is gone are blanked
// over their own bytes, on every screen, and nothing else changes.
#include "HmiScreenBench.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"

namespace {

using Bench = HmiScreenBench;
// Sixteen spaces match the full width that Text returns for a row, so a comparison with this also
// catches a stray byte at the row's end.
const std::string kBlankRow(16, ' ');

// The block name and the number are separate keys: HMI fields refer to a timer by number, so the
// block named B001 with number 1 is what "T01" points at.
CTimer& AddTimer(Bench& b, const char* name, int number)
{
    CTimer& timer = b.Add<CTimer>(BlockType::Timer, name, 3);
    timer.m_nNumber = number;
    return timer;
}

void CheckAllScreens(Bench& b)
{
    // UpdateHmiTexts handles one screen per call, so a check of the whole program has to visit
    // each number from 1 to 31, whether or not a block exists for it.
    for (int n = 1; n <= 31; ++n)
        b.m_view.Panel().UpdateHmiTexts(n);
}

// Takes a block out of the list directly. The list holds raw pointers, so the block is deleted
// before its slot is erased, and m_nCount is lowered by hand to stay equal to the vector's size.
// The return right after the erase matters because the iterator is no longer valid. An unknown
// name changes nothing.
void Remove(Bench& b, const char* name)
{
    auto& items = b.m_view.m_Items.m_items;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if ((*it)->m_strName == name) {
            delete *it;
            items.erase(it);
            --b.m_view.m_Items.m_nCount;
            return;
        }
    }
}

TEST(HmiReferenceCheck, DeletingATimerBlanksItsFieldsOnEveryScreen)
{
    Bench bench;
    AddTimer(bench, "B001", 1);
    AddTimer(bench, "B002", 2);
    // Row 2 puts two inline timer fields between plain letters. Each takes five bytes, the marker,
    // "T01" and one placeholder, so losing T01 leaves exactly five spaces between A and B while
    // the T02 field keeps its place.
    const std::vector<std::string> rows = {RowField(kParameter, "T01"), RowField(kCurrent, "T02"),
                                           "A" + kField + "T01#B" + kField + "T02#C",
                                           RowField(kCurrent, "T01")};
    CHMI& first = bench.Screen(1, rows);
    // Screens 1 and 31 are the two ends of the range and carry the same text, so a check that
    // stops short at either end fails here.
    CHMI& last = bench.Screen(31, rows);
    Remove(bench, "B001");
    CheckAllScreens(bench);
    for (const CHMI* hmi : {&first, &last}) {
        EXPECT_EQ(bench.Text(*hmi, 0), kBlankRow);
        EXPECT_EQ(bench.Text(*hmi, 1), rows[1]);
        EXPECT_EQ(bench.Text(*hmi, 2), "A     B" + kField + "T02#C   ");
        EXPECT_EQ(bench.Text(*hmi, 3), kBlankRow);
    }
}

TEST(HmiReferenceCheck, ACounterLeavingIntervalModeLosesItsCompareRows)
{
    Bench bench;
    CCounter& counter = bench.Add<CCounter>(BlockType::Counter, "B003", 5);
    counter.m_nNumber = 1;
    // The counter still exists under number 1 and only its mode rules out the fields with
    // sub-index 2 and 3. The field with sub-index 1 has to survive, which shows that the check
    // looks at the mode as well as at the block.
    counter.m_nMode = 2;
    const std::vector<std::string> rows = {RowField(kParameter, "C01", '1'), RowField(kParameter, "C01", '2'),
                                           RowField(kParameter, "C01", '3')};
    CHMI& hmi = bench.Screen(1, rows);
    bench.m_view.Panel().UpdateHmiTexts(1);
    EXPECT_EQ(bench.Text(hmi, 0), rows[0]);
    EXPECT_EQ(bench.Text(hmi, 1), kBlankRow);
    EXPECT_EQ(bench.Text(hmi, 2), kBlankRow);
}

TEST(HmiReferenceCheck, AClockParameterFieldGoesOverItsThreeRows)
{
    Bench bench;
    // No clock is added to the bench, so R01 refers to nothing and all three of its rows have to
    // go, while the plain text above them stays.
    const std::vector<std::string> rows = {"KEEP", RowField(kParameter, "R01", '1'),
                                           RowField(kParameter, "R01", '2'), RowField(kParameter, "R01", '3')};
    CHMI& hmi = bench.Screen(1, rows);
    bench.m_view.Panel().UpdateHmiTexts(1);
    EXPECT_EQ(bench.Text(hmi, 0), "KEEP            ");
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(bench.Text(hmi, row), kBlankRow);
}

// The text may hold at most 16 bytes, as Screen drops the rest, and the expected string must be
// exactly 16 bytes long because Text returns the whole row.
struct InlineCase {
    const char* what;
    std::string text;       // row 0
    std::string expected;
};

// A counter field takes four bytes, or six when two placeholders follow it inside the row. In the
// row's end case the field starts at byte 11, so six bytes would run to byte 16, the first of the
// next row. Only four are blanked and the single '#' that fitted stays.
const InlineCase kInlineCases[] = {
    {"timer and register back to back", kField + "T01#" + kField + "D01##XYZ",
     "           XYZ  "},
    {"counter gone, written for interval mode", kField + "C01AB", "    AB          "},
    {"counter gone, written with placeholders", kField + "C01##AB", "      AB        "},
    {"counter field whose placeholders pass the row's end", "xxxxxxxxxxx" + kField + "C01##",
     "xxxxxxxxxxx    #"},
    {"operand gone", "x" + kField + "M01y", "x    y          "},
    {"unknown letter left alone", kField + "Q01", kField + "Q01            "},
    {"analog fields not checked", kField + "A01#" + kField + "O09##", kField + "A01#" + kField + "O09##     "},
};

TEST(HmiReferenceCheck, InlineFieldsAreBlankedOverTheirOwnBytes)
{
    for (const InlineCase& c : kInlineCases) {
        SCOPED_TRACE(c.what);
        Bench bench;
        // The second row is a guard: blanking that runs past byte 15 would eat into "NEXT ROW".
        CHMI& hmi = bench.Screen(1, {c.text, "NEXT ROW"});
        bench.m_view.Panel().UpdateHmiTexts(1);
        EXPECT_EQ(bench.Text(hmi, 0), c.expected);
        EXPECT_EQ(bench.Text(hmi, 1), "NEXT ROW        ");
    }
}

TEST(HmiReferenceCheck, RenumberingRemovesFieldsAndNeverRenumbersThem)
{
    Bench bench;
    CTimer& timer = AddTimer(bench, "B001", 1);
    CDR& dr = bench.Add<CDR>(BlockType::DataRegister, "B008", 2);
    dr.m_nNumber = 1;
    CHMI& hmi = bench.Screen(1, {RowField(kParameter, "T01"), kField + "D01##"});
    // Both blocks stay in the diagram and only their numbers change after the screen was written.
    // The fields still say T01 and D01, which now name nothing, so they are blanked and not
    // rewritten to 02.
    timer.m_nNumber = 2;
    dr.m_nNumber = 2;
    bench.m_view.Panel().UpdateHmiTexts(1);
    EXPECT_EQ(bench.Text(hmi, 0), kBlankRow);
    EXPECT_EQ(bench.Text(hmi, 1), kBlankRow);
}

TEST(HmiReferenceCheck, HasItemNamedWantsTypeAndExactName)
{
    Bench bench;
    // One marker is enough for the three questions: the right type and name, the right name under
    // another type, and the right type with a lower-case letter.
    bench.Add(BlockType::Marker, "M01");
    EXPECT_TRUE(bench.m_view.Panel().HasItemNamed("M01", BlockType::Marker));
    EXPECT_FALSE(bench.m_view.Panel().HasItemNamed("M01", BlockType::NMarker));
    EXPECT_FALSE(bench.m_view.Panel().HasItemNamed("m01", BlockType::Marker));
}

} // namespace
