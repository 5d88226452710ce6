// Which block each type code makes, how new blocks are named, and the input
// counts by type and mode.
#include "blocks/BlockTypes.h"
#include "view/editing/ItemNamePrefix.h"
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/CAnd.h"
#include "blocks/CAndEdge.h"
#include "blocks/CDdif.h"
#include "blocks/CDif.h"
#include "blocks/CHMI.h"
#include "blocks/CHSInput.h"
#include "blocks/CHighInput.h"
#include "blocks/CInput.h"
#include "blocks/function/CLink.h"
#include "blocks/CLowInput.h"
#include "blocks/CMarker.h"
#include "blocks/CNAnd.h"
#include "blocks/CNAndEdge.h"
#include "blocks/CNMarker.h"
#include "blocks/CNOR.h"
#include "blocks/CNOT.h"
#include "blocks/COR.h"
#include "blocks/COutput.h"
#include "blocks/CPulse.h"
#include "blocks/CRSTrigger.h"
#include "blocks/function/CShift.h"
#include "view/CTamblePCView.h"
#include "blocks/CV.h"
#include "blocks/CX.h"
#include "blocks/CXOR.h"
#include "blocks/CYOut.h"
#include "blocks/CZ.h"

#include "blockstudio/BlockChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

namespace {

// The block classes both factories make. Every other block class joins this
// table as it is built.
const MadeBlock kMadeBlocks[] = {
    {BlockType::Input, typeid(CInput), 1, "CInput"},
    {BlockType::AnalogInput, typeid(CAinput), 1, "CAinput"},
    {BlockType::HighSpeedInput, typeid(CHSInput), 1, "CHSInput"},
    {BlockType::Output, typeid(COutput), 2, "COutput"},
    {BlockType::XInput, typeid(CX), 1, "CX"},
    {BlockType::YOutput, typeid(CYOut), 2, "CYOut"},
    {BlockType::Marker, typeid(CMarker), 2, "CMarker"},
    {BlockType::NMarker, typeid(CNMarker), 2, "CItemBase"},
    {BlockType::Hmi, typeid(CHMI), 1, "CHMI"},
    {BlockType::Shift, typeid(CShift), 2, "CShift"},
    {BlockType::DataLink, typeid(CLink), 1, "CLink"},
    {BlockType::High, typeid(CHighInput), 1, "CHighInput"},
    {BlockType::Low, typeid(CLowInput), 1, "CLowInput"},
    {BlockType::Pulse, typeid(CPulse), 2, "CPulse"},
    {BlockType::RSTrigger, typeid(CRSTrigger), 3, "CRSTrigger"},
    {BlockType::RisingEdge, typeid(CDif), 2, "CDif"},
    {BlockType::FallingEdge, typeid(CDdif), 2, "CDdif"},
    {BlockType::And, typeid(CAnd), 4, "CAnd"},
    {BlockType::AndEdge, typeid(CAndEdge), 4, "CAndEdge"},
    {BlockType::Nand, typeid(CNAnd), 4, "CNAnd"},
    {BlockType::NandEdge, typeid(CNAndEdge), 4, "CNAndEdge"},
    {BlockType::Or, typeid(COR), 4, "COR"},
    {BlockType::Nor, typeid(CNOR), 4, "CNOR"},
    {BlockType::Xor, typeid(CXOR), 3, "CXOR"},
    {BlockType::Not, typeid(CNOT), 2, "CNOT"},
    {BlockType::ZInput, typeid(CZ), 1, "CZ"},
    {BlockType::VInput, typeid(CV), 1, "CV"},
    {BlockType::AtInput, typeid(CAT), 1, "CAT"},
    {BlockType::AqOutput, typeid(CAQ), 2, "CAQ"},
};

// A flag of true asks for a check, while false makes no expectation and does not say that the
// factory makes a block. The Modbus row has palette false and keypad true, so only CreateItem is
// tried with that code.
struct NoBlock {
    int type;
    bool palette;   // CreateBlock makes nothing
    bool keypad;    // CreateItem makes nothing
};

// Codes that never make a block: codes that name no block, split points
// (made by cutting a wire) and the MODBUS and BL blocks, which the keypad and
// the relay upload do not make.
const NoBlock kNoBlocks[] = {
    {BlockType::None, true, true},        {BlockType::CommentTool, true, true},
    {34, true, true},                     {BlockType::ConnectTool, true, true},
    {BlockType::SplitPoint, true, true},  {40, true, true},
    {41, true, true},                     {42, true, true},
    {43, true, true},                     {44, true, true},
    {45, true, true},                     {46, true, true},
    {47, true, true},                     {48, true, true},
    {49, true, true},                     {55, true, true},
    {56, true, true},                     {BlockType::Modbus, false, true},
    {BlockType::TruthTable, false, true}, {59, true, true},
    {-1, true, true},
};

// gtest builds the fixture anew for each test, so a pending block set in one test can't reach the
// next. One view serves both factories, because the tests also watch what each does to its pending
// pointer.
class BlockFactories : public ::testing::Test {
protected:
    CTamblePCView m_view;
};

// Each code goes through CreateBlock and then CreateItem, and both must give the same class, pins
// and code. They differ in one point: CreateBlock leaves its block pending in the view, CreateItem
// leaves the pending pointer as it was.
TEST_F(BlockFactories, EachCodeMakesItsClassWithItsPinsAndCode)
{
    for (const MadeBlock& expected : kMadeBlocks) {
        SCOPED_TRACE(testing::Message() << "type " << expected.type);
        // The test owns the block although the view also points to it as pending. Both smart
        // pointers free their blocks at the end of each round.
        std::unique_ptr<CItemBase> placed(m_view.CreateBlock(expected.type));
        ExpectMadeAs(placed.get(), expected);
        EXPECT_EQ(m_view.m_pPendingItem, placed.get());

        // Clearing the pointer here has two uses: the null check after CreateItem then shows that
        // it set nothing, and the view keeps no pointer to a block that is deleted when the round
        // ends.
        m_view.m_pPendingItem = nullptr;
        std::unique_ptr<CItemBase> decoded(m_view.CreateItem(expected.type));
        ExpectMadeAs(decoded.get(), expected);
        EXPECT_EQ(m_view.m_pPendingItem, nullptr);
    }
}

TEST_F(BlockFactories, CodesWithoutABlockMakeNothingAndKeepThePendingBlock)
{
    // A local block serves as the marker whose address must survive the failed calls. It lives on
    // the stack, so the view must let go of it before the test returns.
    CItemBase pending;
    for (const NoBlock& code : kNoBlocks) {
        SCOPED_TRACE(testing::Message() << "type " << code.type);
        // Set again for each code, so that one failing code doesn't upset the checks of the codes
        // after it.
        m_view.m_pPendingItem = &pending;
        if (code.palette) {
            EXPECT_EQ(m_view.CreateBlock(code.type), nullptr);
            EXPECT_EQ(m_view.m_pPendingItem, &pending);
        }
        if (code.keypad) {
            EXPECT_EQ(m_view.CreateItem(code.type), nullptr);
        }
    }
    // Both the view and this pointer outlive the local block, so the address is taken out before
    // the block goes.
    m_view.m_pPendingItem = nullptr;
}

// A code in both tables would have to make a block and make nothing at once. This catches a code
// that was added to the made blocks without being taken out of the other table.
TEST_F(BlockFactories, NoCodeIsInBothTables)
{
    for (const MadeBlock& made : kMadeBlocks)
        for (const NoBlock& none : kNoBlocks)
            EXPECT_NE(made.type, none.type);
}

// ---- Names ------------------------------------------------------------------

class ItemNames : public ::testing::Test {
protected:
    // Puts a bare block with the given name at the end of the view's list. Only the name matters
    // to these tests, so no factory is used and the type stays at its default.
    void Add(const CString& name)
    {
        auto* block = new CItemBase;   // the view deletes its blocks
        block->m_strName = name;
        m_view.m_Items.m_items.push_back(block);
        // The count is a separate field and must follow the list, since naming looks at the
        // counted blocks only.
        m_view.m_Items.m_nCount = int(m_view.m_Items.m_items.size());
    }
    // Adds one block for each number from first to last, both included. The number is padded to at
    // least three digits: prefix B with 7 gives B007, and prefix 1 with 0 gives 1000.
    void AddNumbered(const char* prefix, int first, int last)
    {
        for (int n = first; n <= last; ++n) {
            CString name;
            name.Format("%s%03d", prefix, n);
            Add(name);
        }
    }
    CTamblePCView m_view;
};

TEST_F(ItemNames, AnEmptyDiagramStartsAtOne)
{
    // The prefix is put in front of a three-digit number as it stands, even when it is a digit
    // itself: "1" and 001 read as 1001.
    EXPECT_EQ(m_view.MakeItemName("B"), "B001");
    EXPECT_EQ(m_view.MakeItemName("1"), "1001");
    EXPECT_EQ(m_view.MakeItemName("HS-I"), "HS-I001");
}

// Gaps are filled before the numbering goes on. With 1 and 3 taken the answer is 2, and once B002
// is there as well, 1 to 3 are taken and 4 comes next.
TEST_F(ItemNames, TheLowestFreeNumberIsTaken)
{
    Add("B001");
    Add("B003");
    EXPECT_EQ(m_view.MakeItemName("B"), "B002");
    Add("B002");
    EXPECT_EQ(m_view.MakeItemName("B"), "B004");
}

TEST_F(ItemNames, EachPrefixCountsOnItsOwn)
{
    Add("B001");
    Add("B002");
    Add("I001");
    EXPECT_EQ(m_view.MakeItemName("I"), "I002");
    EXPECT_EQ(m_view.MakeItemName("B"), "B003");
    // Names compare exactly: a lower-case name takes no number.
    Add("q001");
    EXPECT_EQ(m_view.MakeItemName("Q"), "Q001");
}

TEST_F(ItemNames, NumbersGrowPastThreeDigits)
{
    // Takes every three-digit number from 001 to 999. Three digits are a minimum width, so the
    // next number is written with four and isn't cut.
    AddNumbered("B", 1, 999);
    EXPECT_EQ(m_view.MakeItemName("B"), "B1000");
}

// With prefix 1, the numbers 1 to 99 read 1001 to 1099. From the 100th on the name is a plain
// number, 101 above the count: 100 gives 201 and 101 gives 202.
TEST_F(ItemNames, SplitPointsGoOnWithPlainNumbersAfter1099)
{
    AddNumbered("1", 1, 99);
    EXPECT_EQ(m_view.MakeItemName("1"), "201");
    Add("201");
    EXPECT_EQ(m_view.MakeItemName("1"), "202");
}

TEST_F(ItemNames, ANameIsNeverGivenTwice)
{
    // The 900th split-point number spells 1001 again; with every name up to
    // it taken the next free one is found further on.
    AddNumbered("1", 1, 99);
    // These plain names are the numbers 100 to 898, each spelled 101 higher.
    for (int n = 201; n <= 999; ++n)
        Add(CString(std::to_string(n)));
    // The 899th number spells 1000. Numbers 900 to 998 spell 1001 to 1099, which the first step
    // took, so the first free one is 999, spelled 1100.
    AddNumbered("1", 0, 0);   // "1000"
    EXPECT_EQ(m_view.MakeItemName("1"), "1100");
}

TEST_F(ItemNames, OnlyTheCountedBlocksTakeNames)
{
    Add("B001");
    Add("B002");
    // Both blocks stay in the list, but the count now covers only the first. B002 lies beyond it,
    // so its name is free again.
    m_view.m_Items.m_nCount = 1;
    EXPECT_EQ(m_view.MakeItemName("B"), "B002");
}

TEST(ItemNamePrefixes, OperandBlocksTakeTheirFamilyFunctionBlocksB)
{
    // The prefix depends on the type code alone and no block is made, so types that are missing
    // from the factory table can stand here too. A split point gets B here, while the naming tests
    // above pass the prefix 1 themselves.
    const struct {
        int type;
        const char* prefix;
    } cases[] = {
        {BlockType::Input, "I"},             {BlockType::AnalogInput, "Ai"},
        {BlockType::HighSpeedInput, "HS-I"}, {BlockType::Output, "Q"},
        {BlockType::XInput, "X"},            {BlockType::YOutput, "Y"},
        {BlockType::Marker, "M"},            {BlockType::NMarker, "N"},
        {BlockType::Hmi, "H"},               {BlockType::Pwm, "P"},
        {BlockType::Shift, "S"},             {BlockType::DataLink, "L"},
        {BlockType::High, "High"},           {BlockType::Low, "Low"},
        {BlockType::Pulse, "B"},             {BlockType::Timer, "B"},
        {BlockType::Not, "B"},               {BlockType::ZInput, "Z"},
        {BlockType::VInput, "V"},            {BlockType::SplitPoint, "B"},
        {BlockType::AtInput, "AT"},          {BlockType::AqOutput, "AQ"},
        {BlockType::DataRegister, "B"},      {BlockType::AddSubtract, "B"},
        {BlockType::Modbus, "B"},            {BlockType::TruthTable, "B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetItemNamePrefix(c.type), c.prefix) << "type " << c.type;
}

// ---- Input counts -----------------------------------------------------------

TEST(InputPinCounts, FollowTypeAndMode)
{
    // Modes change the count for three types. Timers have 2 inputs in modes 0, 4 and 7 and 3 in
    // the others, counters gain a fifth in mode 7, and comparators drop from 4 to 3 in modes 3, 4,
    // 6 and 7. Codes without a rule of their own, such as 99, give 1.
    const struct {
        int type, mode, inputs;
    } cases[] = {
        {BlockType::Pwm, 0, 4}, {BlockType::AddSubtract, 0, 4}, {BlockType::MulDiv, 0, 4},
        {BlockType::Shift, 0, 2}, {BlockType::RSTrigger, 0, 2}, {BlockType::Xor, 0, 2},
        {BlockType::DataRegister, 0, 2},
        {BlockType::Timer, 0, 2}, {BlockType::Timer, 1, 3}, {BlockType::Timer, 2, 3},
        {BlockType::Timer, 3, 3}, {BlockType::Timer, 4, 2}, {BlockType::Timer, 5, 3},
        {BlockType::Timer, 6, 3}, {BlockType::Timer, 7, 2},
        {BlockType::Counter, 0, 4}, {BlockType::Counter, 6, 4}, {BlockType::Counter, 7, 5},
        {BlockType::Counter, 8, 4},
        {BlockType::AnalogCompare, 0, 4}, {BlockType::AnalogCompare, 2, 4},
        {BlockType::AnalogCompare, 3, 3}, {BlockType::AnalogCompare, 4, 3},
        {BlockType::AnalogCompare, 5, 4}, {BlockType::AnalogCompare, 6, 3},
        {BlockType::AnalogCompare, 7, 3},
        {BlockType::And, 0, 3}, {BlockType::AndEdge, 0, 3}, {BlockType::Nand, 0, 3},
        {BlockType::NandEdge, 0, 3}, {BlockType::Or, 0, 3}, {BlockType::Nor, 0, 3},
        {BlockType::Pid, 0, 7}, {BlockType::Multiplexer, 0, 7}, {BlockType::Ramp, 0, 10},
        {BlockType::Input, 0, 1}, {BlockType::Not, 0, 1}, {BlockType::SplitPoint, 0, 1},
        {BlockType::TruthTable, 0, 1}, {BlockType::None, 0, 1}, {99, 0, 1},
        // The mode matters only to timers, counters and comparators.
        {BlockType::And, 7, 3}, {BlockType::Shift, 7, 2},
    };
    for (const auto& c : cases) {
        // Called on the class, without a view: the count follows from the two arguments alone.
        EXPECT_EQ(CTamblePCView::GetInputPinCount(c.type, c.mode), c.inputs)
            << "type " << c.type << " mode " << c.mode;
    }
}

}  // namespace
