// The default bends of an unrouted wire and the print pages a wire falls on.
#include "blocks/BlockTypes.h"
#include "diagram/CWireList.h"
#include "WireTestSupport.h"

#include "gdi/CImageDC.h"

#include <climits>
#include <vector>

namespace {

// Checks how a wire between two pins gets its default bends and which print pages it is counted
// on. Most tests put pins in a list, build a wire on their numbers, let CalcPrintPages work on it
// with the shared view, and then read the wire's points, end pages and page flags. Others call
// MarkPageCells, Print, PrintAll or Reset directly. Page flags are indexed from zero while page
// numbers start at one, so the helper that collects them adds one before comparing.
std::vector<int> UsedPages(const CWire& wire)
{
    std::vector<int> pages;
    for (int i = 0; i < CWire::kMaxPages; ++i) {
        if (wire.m_bPageUsed[i])
            pages.push_back(i + 1);
    }
    return pages;
}

// Copies the points into a plain vector, which compares directly with an expected list and also
// serves as a snapshot that later changes to the wire do not touch.
std::vector<CPoint> Bends(const CWire& wire)
{
    return std::vector<CPoint>(wire.m_points.begin(), wire.m_points.end());
}

class WirePages : public DiagramTest {
protected:
    // The pages down set the numbering: a page's number is column * pagesDown + row + 1. With 3
    // down, row 2 of column 1 is page 1 * 3 + 2 + 1 = 6.
    void SetSheet(int pagesDown, int pagesAcross)
    {
        m_view.m_nPagesDown = pagesDown;
        m_view.m_nPagesAcross = pagesAcross;
    }

    CPinList m_pins;
};

// The turn lies halfway between the pins, moved 5 left for input 2. From x 100 to 300 that is 200
// for input 1 and 195 for input 2. Without a listed owner block, or with a label beyond its
// inputs, the turn stays at 200.
TEST_F(WirePages, DefaultBendsTurnBeforeTheInputByItsStagger)
{
    AddBlock(BlockType::And, "B001");   // AND: three inputs
    AddBlock(BlockType::AddSubtract, "B002");   // AS: four inputs
    struct Case {
        const char* what;
        CPoint output, input;
        const char* owner;
        const char* label;
        bool fromInput;   // the wire's source is the input
        std::vector<CPoint> bends;
    };
    // Four bends are expected even where they coincide, listed from the wire's source to its
    // target. For the turn under the output, (200 + 210) / 2 - 5 gives 200, the output's own x, so
    // all four bends sit at half height, (50 + 100) / 2 = 75. With the input to the left, the wire
    // runs across at half height 100 instead.
    const Case cases[] = {
        {"input 2 of an AND, forward", {100, 50}, {300, 80}, "B001", "2", false,
         {{195, 50}, {195, 50}, {195, 80}, {195, 80}}},
        {"input 1 of an AND, forward", {100, 50}, {300, 80}, "B001", "1", false,
         {{200, 50}, {200, 50}, {200, 80}, {200, 80}}},
        {"input 2 of an AS, forward", {100, 50}, {300, 80}, "B002", "2", false,
         {{195, 50}, {195, 50}, {195, 80}, {195, 80}}},
        {"input of no block in the list", {100, 50}, {300, 80}, "B099", "3", false,
         {{200, 50}, {200, 50}, {200, 80}, {200, 80}}},
        {"input 4 beyond the AND's count", {100, 50}, {300, 80}, "B001", "4", false,
         {{200, 50}, {200, 50}, {200, 80}, {200, 80}}},
        {"turn right under the output", {200, 50}, {210, 100}, "B001", "2", false,
         {{200, 75}, {200, 75}, {200, 75}, {200, 75}}},
        {"same height", {100, 80}, {300, 80}, "B001", "1", false,
         {{200, 80}, {200, 80}, {200, 80}, {200, 80}}},
        {"input left of the output", {400, 50}, {100, 150}, "B001", "1", false,
         {{400, 100}, {400, 100}, {100, 100}, {100, 100}}},
        {"wire drawn from the input", {100, 50}, {300, 80}, "B001", "2", true,
         {{195, 80}, {195, 80}, {195, 50}, {195, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list for each case, since the pin numbers 1 and 2 are used again and the wire
        // finds its ends by number.
        CPinList pins;
        AddPin(pins, MakePin(1, c.output.x, c.output.y, kOutput, "I001", "0"));
        AddPin(pins, MakePin(2, c.input.x, c.input.y, kInput, c.owner, c.label));
        // MakeWire is given no points here, and that is what makes CalcPrintPages fill in the
        // default bends.
        CWire wire = c.fromInput ? MakeWire(2, 1) : MakeWire(1, 2);
        wire.CalcPrintPages(pins, m_view);
        EXPECT_EQ(Bends(wire), c.bends);
    }
}

TEST_F(WirePages, ARoutedWireKeepsItsBends)
{
    AddPin(m_pins, MakePin(1, 100, 50, kOutput));
    AddPin(m_pins, MakePin(2, 300, 80, kInput));
    CWire wire = MakeWire(1, 2, {{120, 50}, {120, 60}, {280, 60}, {280, 80}});
    const std::vector<CPoint> bends = Bends(wire);
    wire.CalcPrintPages(m_pins, m_view);
    EXPECT_EQ(Bends(wire), bends);
}

TEST_F(WirePages, AHorizontalRunAcrossThreePagesOfOneRowMarksAllThree)
{
    // With one page down, the page number is simply the column plus one, so the run along y 100 to
    // x 2300 covers pages 1 to 3.
    SetSheet(1, 4);
    AddPin(m_pins, MakePin(1, 100, 100, kOutput));
    AddPin(m_pins, MakePin(2, 2400, 400, kInput));
    CWire wire = MakeWire(1, 2, {{2300, 100}, {2300, 100}, {2300, 400}, {2300, 400}});
    // CalcPrintPages has to clear old flags before it marks new ones; otherwise page 11 would show
    // up in the list below.
    wire.m_bPageUsed[10] = 1;   // left from an earlier layout
    wire.CalcPrintPages(m_pins, m_view);
    EXPECT_EQ(wire.m_nSourcePage, 1);
    EXPECT_EQ(wire.m_nTargetPage, 3);
    EXPECT_EQ(UsedPages(wire), (std::vector<int>{1, 2, 3}));

    CWireList wires;
    wires.m_wires.push_back(wire);
    // The list keeps its count apart from the vector, so a wire pushed by hand must be counted by
    // hand too.
    wires.m_nCount = 1;
    CImageDC dc(100, 100);
    for (const int page : {1, 2, 3, 4}) {
        // Cleared before each page, so that a number left by the page before cannot pass for a new
        // one: page 4 must leave the 0 in place.
        wires.m_wires[0].m_nPrintPage = 0;
        wires.PrintAll(&dc, page, 0, 0, m_pins, 0, 0, 1.0f, m_view);
        EXPECT_EQ(wires.m_wires[0].m_nPrintPage, page <= 3 ? page : 0) << "page " << page;
    }
}

TEST_F(WirePages, PagesAreNumberedDownEachColumn)
{
    SetSheet(3, 2);
    AddPin(m_pins, MakePin(1, 100, 700, kOutput));    // row 1, column 0
    AddPin(m_pins, MakePin(2, 1100, 1400, kInput));   // row 2, column 1
    CWire wire = MakeWire(1, 2, {{600, 700}, {600, 700}, {600, 1400}, {600, 1400}});
    wire.CalcPrintPages(m_pins, m_view);
    EXPECT_EQ(wire.m_nSourcePage, 2);
    EXPECT_EQ(wire.m_nTargetPage, 6);
    // Down column 0 from row 1 to row 2, then along row 2 into column 1.
    EXPECT_EQ(UsedPages(wire), (std::vector<int>{2, 3, 6}));
}

TEST_F(WirePages, MarkPageCells)
{
    SetSheet(2, 2);
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        std::vector<int> pages;
    };
    // Only straight runs mark pages; a diagonal marks none. With 2 pages down, row 1 of column c
    // has index 2c + 1, hence the even page numbers. Indices outside the 64 entries are dropped:
    // on the row above the sheet, column 0 gives -1 and marks nothing, column 1 gives 1, which is
    // page 2, and column 32 gives 63, which is page 64.
    const Case cases[] = {
        {"diagonal", 100, 100, 1200, 800, {}},
        {"down one column", 100, 800, 100, 100, {1, 2}},
        {"along one row, right to left", 2000, 800, 100, 800, {2, 4}},
        {"within one page", 10, 10, 20, 10, {1}},
        {"cells past the last page", 100000, 10, 100000, 20, {}},
        // A damaged file's bends can lie as far apart as an int allows; the
        // run still marks its pages at once.
        {"down the whole int range", 100, INT_MIN, 100, INT_MAX, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                                                  27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                                                  39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                                                                  51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
                                                                  63, 64}},
        {"along the whole int range", INT_MIN, 800, INT_MAX, 800, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26,
                                                                    28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50,
                                                                    52, 54, 56, 58, 60, 62, 64}},
        // Row -1 of column c is index 2c - 1, as the run has always counted it.
        {"along the row above the sheet", INT_MIN, -800, INT_MAX, -800, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24,
                                                                         26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46,
                                                                         48, 50, 52, 54, 56, 58, 60, 62, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new wire for each case, because the flags of the run before would otherwise add to the
        // expected pages.
        CWire wire;
        wire.MarkPageCells(c.x1, c.y1, c.x2, c.y2, m_view);
        EXPECT_EQ(UsedPages(wire), c.pages);
    }
}

TEST_F(WirePages, EndsBeyondTheLastPageMarkNothingOutsideTheTable)
{
    AddPin(m_pins, MakePin(1, 100000, 100000, kOutput));
    AddPin(m_pins, MakePin(2, 100200, 100000, kInput));
    CWire wire = MakeWire(1, 2);
    wire.CalcPrintPages(m_pins, m_view);
    // The end page is still recorded with its real number, although that number is too large to
    // have a flag. Code that uses it as an index must check it against kMaxPages first.
    EXPECT_GT(wire.m_nSourcePage, CWire::kMaxPages);
    EXPECT_TRUE(UsedPages(wire).empty());
}

TEST_F(WirePages, AWireWithAMissingPinIsLeftUnchanged)
{
    AddPin(m_pins, MakePin(1, 100, 50, kOutput));
    // Pin 2 is not in the list, so only the target is missing; one absent end is enough to stop
    // the calculation.
    CWire wire = MakeWire(1, 2);
    wire.m_nSourcePage = 7;
    wire.m_bPageUsed[5] = 1;
    wire.CalcPrintPages(m_pins, m_view);
    EXPECT_TRUE(wire.m_points.empty());
    EXPECT_EQ(wire.m_nSourcePage, 7);
    // Index 5 is page 6. The old flag survives because the pins are looked up before anything on
    // the wire is cleared.
    EXPECT_EQ(UsedPages(wire), std::vector<int>{6});

    CImageDC dc(200, 100);
    // Printing must not make up bends for such a wire either.
    wire.Print(&dc, 0, 0, m_pins, 0, 0, 1.0f, m_view);
    EXPECT_TRUE(wire.m_points.empty());
}

TEST_F(WirePages, ReusedWireStartsOver)
{
    CWire wire = MakeWire(4, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    wire.m_bSelected = 1;
    wire.m_strSource = "I001";
    wire.Reset();
    EXPECT_EQ(wire.m_bSelected, 0);
    EXPECT_TRUE(wire.m_points.empty());
    EXPECT_EQ(wire.m_nSourcePin, 0);
    EXPECT_EQ(wire.m_nTargetPin, 0);
    // Reset clears the selection, the bends and both pin numbers but leaves the source name, so
    // whoever reuses a wire has to set the name anew.
    EXPECT_EQ(wire.m_strSource, "I001");
}

}  // namespace
