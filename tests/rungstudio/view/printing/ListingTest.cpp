// The printed listing: each element kind's line formats, the lines sorted
// by element number, and the page count of the listing.
#include "PrintFixture.h"

#include "view/printing/LadderListing.h"

#include "rungstudio_print_ids.h"

#include <ostream>
#include <vector>

// GoogleTest finds this overload through the namespace of ListingLine, so it stands outside the
// anonymous namespace below. A failed comparison then shows the three columns parted by bars
// instead of raw bytes.
void PrintTo(const ListingLine& line, std::ostream* out)
{
    *out << '"' << line.element.c_str() << '|' << line.mode.c_str() << '|' << line.values.c_str() << '"';
}

namespace {

using Lines = std::vector<ListingLine>;

class ListingTest : public PrintFixture {
protected:
    // Rebuilds the whole listing at each call, so a test can change a record or a coil and ask
    // again. The lines come back as a copy that a later rebuild leaves alone.
    Lines ListOf(int kind)
    {
        m_view->BuildPrintListing();
        // The lists are stored in listing order, not by kind number, so the kind has to be
        // converted first.
        return m_view->m_PrintLines[ListingOrderOfKind(kind)];
    }
};

TEST_F(ListingTest, TimerLinesShowTheModeThePresetAndItsUnit)
{
    struct Case {
        int modeAndUnit;
        const char* values;
    };
    // The high digit of the first byte is the mode, the low digit the unit. The unit also places
    // the point in the preset digits 1234: 1 gives 12.34 sec, 2 gives 123.4 sec, 3 gives 1234 sec
    // and 4 gives 1234 min.
    const Case cases[] = {{0x11, "12.34 sec"}, {0x12, "123.4 sec"}, {0x14, "1234 min"}, {0x13, "1234 sec"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        // The record names I02 as reset input, yet a mode 1 line must not mention it.
        SetRecord(m_view->m_TimerTable, 1, {c.modeAndUnit, 0x12, 0x34, 'I', 2, 0});
        PutCoil(0, ' ', "T01");
        EXPECT_EQ(ListOf(kKindTimer), (Lines{{"T01", "1:" + Text(61460), c.values}}));
    }
    // Mode 2 names its reset input.
    SetRecord(m_view->m_TimerTable, 1, {0x21, 0x12, 0x34, 'I', 2, 0});
    EXPECT_EQ(ListOf(kKindTimer),
              (Lines{{"T01", "2:" + Text(61461), "12.34 sec " + Text(IDS_LISTING_RESET_IN) + "I02"}}));
}

TEST_F(ListingTest, AModeSevenTimerListsItsPartnerFromItsOwnRecord)
{
    SetRecord(m_view->m_TimerTable, 3, {0x71, 0x00, 0x50, 'L', 0, 0});
    // T04 gets another mode, unit and preset than T03, so a line built from the wrong record would
    // show. No coil names T04; it is listed only through T03.
    SetRecord(m_view->m_TimerTable, 4, {0x14, 0x12, 0x00, 'L', 0, 0});
    PutCoil(0, ' ', "T03");
    const Lines lines = ListOf(kKindTimer);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (ListingLine{"T03", "7:" + Text(61466), "00.50 sec " + Text(IDS_LISTING_RESET_IN) + "Low"}));
    EXPECT_EQ(lines[1], (ListingLine{"T04", "1:" + Text(61460), "1200 min"}));
    // The last timer has no partner.
    SetRecord(m_view->m_TimerTable, 31, {0x71, 0x00, 0x50, 'L', 0, 0});
    // Element numbers in coil names are hexadecimal: record 31 is T1F. The coil takes the place of
    // T03 in row 0, so one line is left.
    PutCoil(0, ' ', "T1F");
    EXPECT_EQ(ListOf(kKindTimer).size(), 1u);
}

TEST_F(ListingTest, LinesOfEachKind)
{
    // C mode 8: the gate time with its point, both limits and the input.
    SetRecord(m_view->m_CounterTable, 2, {0x82, 0x00, 0x10, 0x00, 0x20, 0, 0, 0x12, 0x34});
    m_view->m_CounterExtra[1] = 0;
    PutCoil(0, ' ', "C02");
    // R01 mode 0.
    SetRecord(m_view->m_RtcTable, 1, {0x00});
    PutCoil(1, ' ', "R01");
    // AS without an output flag, DR05 and an HMI screen.
    SetRecord(m_view->m_AddSubTable, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Kinds with two letters are split over the coil: the first letter is its function, the rest
    // its name.
    PutCoil(2, 'A', "S01");
    SetRecord(m_view->m_DataRegTable, 5, {0x00, 0x00, 0x07});
    PutCoil(3, 'D', "R05");
    SetRecord(m_view->m_HmiTable, 2, {0x10});
    PutCoil(4, ' ', "H02");
    // The address digits are decimal, 12, but are listed in hexadecimal as 0C.
    SetRecord(m_view->m_ModbusTable, 1, {0x10, 0x80, 5, 1, 0, 3, 0, 0, 0x12});
    PutCoil(5, 'M', "U01");
    m_view->BuildPrintListing();
    // at() throws when a kind has no line, which fails the test instead of reading past an empty
    // list.
    auto first = [&](int kind) { return m_view->m_PrintLines[ListingOrderOfKind(kind)].at(0); };
    EXPECT_EQ(first(kKindCounter), (ListingLine{"C02", "8:" + Text(61475), "12.34 001000 002000,I:I02"}));
    // A column with nothing to show holds a blank.
    EXPECT_EQ(first(kKindClock), (ListingLine{"R01", "0:" + Text(IDS_LISTING_NO_MODE), " "}));
    EXPECT_EQ(first(kKindAddSub), (ListingLine{"AS01", Text(IDS_LISTING_FLAG) + "Nop", "V1:00000 V2:00000 V3:00000 "}));
    EXPECT_EQ(first(kKindDataReg), (ListingLine{"DR05", " ", "00007"}));
    EXPECT_EQ(first(kKindHmi), (ListingLine{"H02", "1:" + Text(61499), " "}));
    // MU names function 1 by its own name; station 03, address 12 (0C), DR05.
    EXPECT_EQ(first(kKindModbus), (ListingLine{"MU01", "1:" + Text(IDS_LISTING_MU_FUNCTION_1),
                                               Text(IDS_LISTING_MU_STATION) + "03 " + Text(IDS_LISTING_MU_ADDRESS) +
                                                   "0C " + Text(IDS_LISTING_MU_REGISTER) + "DR05"}));
}

TEST_F(ListingTest, ARampListsThreeLinesAndAModeOutsideTheTablesItsNumberAlone)
{
    SetRecord(m_view->m_RampTable, 1, {0x10});
    PutCoil(0, 'A', "R01");
    EXPECT_EQ(ListOf(kKindRamp).size(), 3u);
    // The high digit gives mode 9, which has no name, so only the number and its colon remain.
    SetRecord(m_view->m_CompareTable, 1, {0x90});
    PutCoil(1, ' ', "G01");
    EXPECT_EQ(ListOf(kKindCompare).at(0).element, "G01");
    EXPECT_EQ(ListOf(kKindCompare).at(0).mode, "9:");
}

TEST_F(ListingTest, LinesAreSortedByElementNumber)
{
    // T09 gets 0x21, mode 2, and the others 0x11, mode 1. None is in mode 7, so no partner adds a
    // line.
    for (int n : {5, 2, 9})
        SetRecord(m_view->m_TimerTable, n, {0x11 + (n == 9 ? 0x10 : 0), 0, 0, 0, 0, 0});
    PutCoil(0, ' ', "T09");
    PutCoil(1, ' ', "T02");
    PutCoil(2, ' ', "T05");
    // A second coil of T02 gets a line of its own; duplicates are not merged.
    PutCoil(3, ' ', "T02");
    const Lines lines = ListOf(kKindTimer);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].element, "T02");
    EXPECT_EQ(lines[1].element, "T02");
    EXPECT_EQ(lines[2].element, "T05");
    EXPECT_EQ(lines[3].element, "T09");
    // Number 4 is not listed, so the result is the last line numbered below it, the second T02 at
    // index 1. Nothing comes before number 1, hence -1.
    EXPECT_EQ(FindListingPosition(lines, kKindTimer, 4), 1);
    EXPECT_EQ(FindListingPosition(lines, kKindTimer, 1), -1);
    EXPECT_EQ(FindListingPosition({}, kKindTimer, 9), -1);
    // The number is read as hexadecimal after the two letters of the kind.
    EXPECT_EQ(ListingLineNumber({"AS1F", "x", ""}, kKindAddSub), 0x1F);
}

} // namespace
