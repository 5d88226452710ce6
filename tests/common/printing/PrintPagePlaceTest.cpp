// The print job's page numbering: each kind of page in turn.
#include "printing/PrintPagePlace.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintPagePlaceTest, JobPagesAreDiagramThenParameterListThenHmi)
{
    // Pages count from 1 through the job: 1 to 6 are the diagram, 7 and 8 the parameter list, 9
    // and 10 the HMI. Page 9 is therefore HMI page 9 - 6 - 2 = 1.
    const PrintPageCounts counts{6, 2, 2};
    EXPECT_EQ(counts.Total(), 10);
    struct Case {
        int page;
        PrintPageKind kind;
        int number;
    };
    const Case cases[] = {
        {1, PrintPageKind::Diagram, 1},   {6, PrintPageKind::Diagram, 6},
        {7, PrintPageKind::ParamList, 1}, {8, PrintPageKind::ParamList, 2},
        {9, PrintPageKind::Hmi, 1},       {10, PrintPageKind::Hmi, 2},
        {11, PrintPageKind::Outside, 0},  {0, PrintPageKind::Outside, 0},
    };
    for (const Case& c : cases) {
        const PrintPagePlace place = PlacePrintPage(counts, c.page);
        EXPECT_EQ(place.kind, c.kind) << c.page;
        EXPECT_EQ(place.number, c.number) << c.page;
    }
    EXPECT_EQ(PrintPageCounts{}.Total(), 0);
    // A kind with no pages takes up no numbers, so page 1 falls straight to the parameter list.
    EXPECT_EQ(PlacePrintPage(PrintPageCounts{0, 1, 0}, 1).kind, PrintPageKind::ParamList);
}

} // namespace
