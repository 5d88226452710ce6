// The HMI/Text editor's block list (the blocks a value field may show, in
// their order, with captions and icons) and the value-field rows each block
// offers.
#include "HmiValueFieldsFixture.h"

#include "dialogs/hmi/HmiBlockLists.h"

namespace {

// The row count expected from HmiKindRows for a block type in one mode. No rows is a valid answer,
// as for a timer in mode 7 or an HMI block.
struct KindRowsCase {
    int type;
    int mode;
    size_t rows;
};

// The mode changes the count within a type: a counter gives 3 rows in mode 0, 5 in mode 7 and none
// in mode 8.
const KindRowsCase kKindRowsCases[] = {
    {BlockType::Timer, 0, 3},          {BlockType::Timer, 6, 6},          {BlockType::Timer, 7, 0},
    {BlockType::Counter, 0, 3},        {BlockType::Counter, 7, 5},        {BlockType::Counter, 8, 0},
    {BlockType::Rtc, 2, 2},            {BlockType::Rtc, 4, 0},            {BlockType::AnalogCompare, 1, 19},
    {BlockType::AnalogCompare, 3, 18}, {BlockType::AnalogCompare, 5, 0},  {BlockType::AnalogCompare, 7, 18},
    {BlockType::AtInput, 0, 2},        {BlockType::AqOutput, 0, 3},       {BlockType::DataRegister, 0, 3},
    {BlockType::XInput, 0, 2},         {BlockType::Hmi, 0, 0},
};

} // namespace

TEST(HmiBlockLists, EachKindOffersItsValueFieldRows)
{
    for (const KindRowsCase& c : kKindRowsCases)
        EXPECT_EQ(HmiKindRows(c.type, c.mode).size(), c.rows) << "type " << c.type << " mode " << c.mode;
}

// Fifteen blocks are added in mixed order and thirteen are listed, since B002 and B008 drop out.
// The list runs from inputs, X inputs and markers over the function blocks by name to AQ and AT.
TEST_F(HmiValueFieldsTest, BlockListHoldsTheReferableBlocksInOrderWithTheirModes)
{
    AddTimer("B003", 3, 6).m_nNumber2 = 4;
    m_bench.Add(BlockType::AqOutput, "AQ01");
    AddTimer("B001", 1, 0);
    m_bench.Add(BlockType::Input, "I10");           // an input above 15
    m_bench.Add(BlockType::AtInput, "AT01");
    m_bench.Add(BlockType::AddSubtract, "B002");              // no value field shows it
    m_bench.Add(BlockType::XInput, "X10");
    m_bench.Add(BlockType::Input, "I01");
    m_bench.Add(BlockType::Marker, "M01");
    AddCounter("B004", 1, 7);
    AddComparator("B005", 1, 1);
    AddComparator("B006", 2, 3);
    AddComparator("B007", 3, 5);
    AddTimer("B008", 2, 9);                          // a mode no timer has
    m_bench.Add(BlockType::DataRegister, "B009");
    std::vector<CString> blocks;
    std::vector<int> icons;
    std::vector<size_t> kinds;
    std::vector<CString> timerKinds;
    Edit([&](CHmiTextDlg& editor) {
        blocks = Rows(*editor.m_pBlockList);
        // The value-field list is filled from the selected block, so each row has to be selected
        // before its kinds are counted.
        for (int row = 0; row < editor.m_pBlockList->GetItemCount(); ++row) {
            LVITEM item{};
            item.mask = LVIF_IMAGE;
            item.iItem = row;
            editor.m_pBlockList->GetItem(&item);
            icons.push_back(item.iImage);
            SelectBlock(editor, row);
            EXPECT_EQ(editor.m_nBlockRow, row);
            kinds.push_back(size_t(editor.m_pKindList->GetItemCount()));
            // Row 4 is B001, the timer in mode 0.
            if (row == 4)
                timerKinds = Rows(*editor.m_pKindList);
        }
        EXPECT_EQ(editor.m_RefItems.size(), editor.m_BlockEntries.size());
        // Row 5 is B003 in mode 6, held as 6 + 1 = 7.
        EXPECT_EQ(editor.m_BlockEntries[5].m_nModePlus1, 7);
        EXPECT_NE(editor.m_pBlockList->GetImageList(LVSIL_SMALL), nullptr);
    });
    ASSERT_EQ(blocks.size(), 13u);
    EXPECT_EQ(std::vector<CString>(blocks.begin(), blocks.begin() + 6),
              (std::vector<CString>{"I01", "I10", "X10", "M01", "B001 On delay timer mode 1 ",
                                    "B003 Flash timer mode 3"}));
    EXPECT_EQ(blocks[6], "B004 1KHz input compare counter");
    EXPECT_EQ(blocks[7], "B005 Ax<=Ay");
    EXPECT_EQ(blocks[8], "B006 Reference value >=Ax");
    // Only the name is compared for the comparator in mode 5; the rest of its caption is left
    // open.
    EXPECT_EQ(blocks[9].Left(5), "B007 ");
    EXPECT_EQ(std::vector<CString>(blocks.begin() + 10, blocks.end()), (std::vector<CString>{"B009", "AQ01", "AT01"}));
    EXPECT_EQ(icons, (std::vector<int>{9, 9, 17, 13, 0, 0, 3, 5, 5, 5, 38, 40, 39}));
    // One count per listed block, in list order: B001 in mode 0 has 3, B003 in mode 6 has 6, B004
    // in mode 7 has 5. B007 is listed although its mode 5 offers no value field at all.
    EXPECT_EQ(kinds, (std::vector<size_t>{2, 2, 2, 2, 3, 6, 5, 19, 18, 0, 3, 3, 2}));
    EXPECT_EQ(timerKinds, (std::vector<CString>{"Current value", "on delay time(unit)", "Current value(unit)"}));
}

// The three blocks are added as AT02, AQ01, B001 and come out reversed, so the order follows the
// kind of block and not the order of adding.
TEST_F(HmiValueFieldsTest, AnalogBlocksFollowTheFunctionBlocks)
{
    m_bench.Add(BlockType::AtInput, "AT02");
    m_bench.Add(BlockType::AqOutput, "AQ01");
    AddTimer("B001", 1, 0);
    std::vector<CString> blocks;
    Edit([&](CHmiTextDlg& editor) { blocks = Rows(*editor.m_pBlockList); });
    EXPECT_EQ(blocks, (std::vector<CString>{"B001 On delay timer mode 1 ", "AQ01", "AT02"}));
}
