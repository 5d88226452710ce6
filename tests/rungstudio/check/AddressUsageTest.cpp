#include "LadderViewFixture.h"

class AddressUsage : public LadderViewTest {};

TEST_F(AddressUsage, EmptyFourCellProgram)
{
    view->RebuildAddressUsage();
    EXPECT_EQ(view->m_nCellCount, 1200);
    EXPECT_EQ(view->m_nEdgeContactCount, 0);
    const int lengths[] = {14, 6, 14, 14, 14, 18, 18, 18, 18, 18, 18, 11};
    for (int line = kLegendI; line <= kLegendL; ++line)
        EXPECT_EQ(Legend(line), std::string(size_t(lengths[line]), ' ')) << line;
}

TEST_F(AddressUsage, EmptySixCellProgram)
{
    UseSixCells();
    view->RebuildAddressUsage();
    EXPECT_EQ(view->m_nCellCount, 1200);
}

TEST_F(AddressUsage, MarksContactsAndCoils)
{
    PutContact(0, 0, "I01");
    PutContact(0, 1, "x0C");
    PutContact(0, 2, "D05");
    PutCoil(0, kNormal, "Q08");
    PutContact(1, 0, "d01");
    PutContact(1, 1, "---");          // a wire takes a cell but marks nothing
    PutCoil(1, kPulse, "T05");         // a pulse timer marks two numbers
    PutContact(2, 0, "M0F");
    PutContact(2, 1, "M10");           // beyond the legend's numbers
    PutCoil(2, kNormal, "P01");        // shown at the end of the Q line
    PutCoil(3, kNormal, "H03");
    PutCoil(4, 'A', "R01");            // two-letter kinds have no legend line
    PutCoil(5, kNormal, "Q09");        // Q stops before the P places
    PutCoil(6, kNormal, "Y0C");
    PutCoil(7, kNormal, "L08");
    PutContact(8, 0, "z04");
    view->RebuildAddressUsage();

    EXPECT_EQ(Legend(kLegendI), "  *           ");
    EXPECT_EQ(Legend(kLegendX), "             *");
    EXPECT_EQ(Legend(kLegendZ), "     *");
    EXPECT_EQ(Legend(kLegendQ), "         *   *");
    EXPECT_EQ(Legend(kLegendY), "             *");
    EXPECT_EQ(Legend(kLegendM), "                * ");
    EXPECT_EQ(Legend(kLegendT), "      **          ");
    EXPECT_EQ(Legend(kLegendH), "    *             ");
    EXPECT_EQ(Legend(kLegendL), "         * ");
    EXPECT_EQ(view->m_nEdgeContactCount, 2);
    EXPECT_TRUE(view->m_UsedH.IsUsed(3));
    EXPECT_EQ(view->m_nCellCount, 1200 - 16);
}
