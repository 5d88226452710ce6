// The sheet cell of a diagram page, the margins and scale of each paper,
// and how parameter-list lines fall on pages.
#include "view/printing/ParamListPaging.h"
#include "view/printing/PrintLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PrintLayoutTest, DiagramPagesRunDownEachColumnFirst)
{
    const CPoint expected[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (int page = 1; page <= 6; ++page)
        EXPECT_EQ(DiagramPageCell(page, 3), expected[page - 1]) << page;
}

TEST(PrintLayoutTest, MarginsAndScaleFollowThePaper)
{
    struct Case {
        int paper;
        float mx;
        float my;
    };
    // Page height 2300: A4 5 x 7 and 2 x 11; A3 5 x 5 and 2 x 7; A5 5 x 11 and 2 x 15.
    const Case cases[] = {{0, 35, 22}, {1, 25, 14}, {2, 55, 30}, {7, 35, 22}};
    for (const Case& c : cases) {
        const PrintMargins margins = PrintMarginsFor(c.paper, 2300);
        EXPECT_EQ(margins.mx, c.mx) << c.paper;
        EXPECT_EQ(margins.my, c.my) << c.paper;
    }
    const CRect page(0, 0, 3300, 2300);
    const PrintMargins a4 = PrintMarginsFor(0, 2300);
    // Across (3300 - 70) / 1090 = 2.96 is tighter than down (2300 - 44) / 680 = 3.32.
    EXPECT_FLOAT_EQ(PrintScaleFor(page, a4, 1090, 680), 3230.0f / 1090.0f);
    EXPECT_FLOAT_EQ(PrintScaleFor(CRect(0, 0, 3300, 1000), a4, 1090, 680), (1000.0f - 44.0f) / 680.0f);
}

std::vector<ParamListPage> Pages(std::vector<int> lines)
{
    return PaginateParamList(lines);
}

TEST(PrintLayoutTest, EntriesFillPagesOfTwentyTwoLines)
{
    using P = std::vector<ParamListPage>;
    EXPECT_EQ(Pages({}), P{});
    EXPECT_EQ(Pages(std::vector<int>(22, 1)), (P{{0, 22}}));
    EXPECT_EQ(Pages(std::vector<int>(23, 1)), (P{{0, 22}, {22, 23}}));
    // Eight-line entries: two to a page, never split.
    EXPECT_EQ(Pages(std::vector<int>(8, 8)), (P{{0, 16}, {16, 32}, {32, 48}, {48, 64}}));
    EXPECT_EQ(Pages({20, 3}), (P{{0, 20}, {20, 23}}));
}

// An entry longer than a page goes on over the next page; no page is empty.
TEST(PrintLayoutTest, EntryLongerThanAPageContinuesOnTheNext)
{
    using P = std::vector<ParamListPage>;
    EXPECT_EQ(Pages({30}), (P{{0, 22}, {22, 30}}));
    EXPECT_EQ(Pages({5, 30, 1}), (P{{0, 5}, {5, 27}, {27, 36}}));
    EXPECT_EQ(Pages({44}), (P{{0, 22}, {22, 44}}));
}

}  // namespace
