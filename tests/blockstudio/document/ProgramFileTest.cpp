// The program file as the program writes it: the empty program byte for
// byte, a full program through a save, an open and a second save, and the
// size of each block class's record.
#include "blocks/BlockTypes.h"
#include "blockstudio/support/ProgramFileFixture.h"
#include "blockstudio/support/DiagramBlocks.h"

#include "blocks/CItemBase.h"
#include "ProgramFileBytes.h"

using ProgramFileTest = ProgramFileFixture;

TEST_F(ProgramFileTest, EmptyProgramIsWrittenInTheDocumentedLayoutAndReadsBack)
{
    Program empty;
    FileBytes expected = NewFileHead(kHeader);
    expected.Int(0).Int(0).Int(0).Int(0);   // comments, blocks, wires, connection points
    AppendNewTitleAndTableRows(expected);
    AppendNewTail(expected);
    EXPECT_EQ(Save(empty), expected.bytes);
    EXPECT_EQ(empty.doc->m_strHeader, kHeader);

    Program loaded;
    loaded.view->m_nPanelSetup[4] = 0;
    ASSERT_TRUE(Load(loaded, expected.bytes)) << m_strError;
    EXPECT_EQ(loaded.view->m_Items.m_nCount, 0);
    EXPECT_EQ(loaded.view->m_nPanelSetup[4], 1);
    EXPECT_EQ(loaded.view->m_nPanelLanguage, 1);
    EXPECT_EQ(loaded.doc->m_nModelIndex, 0);
    EXPECT_EQ(loaded.doc->m_nStationId, 1);
    EXPECT_EQ(Save(loaded), expected.bytes);
}

TEST_F(ProgramFileTest, FullProgramSavesReopensAndSavesAgainByteIdentical)
{
    Program original;
    FillProgram(*original.view);
    original.doc->m_nStationId = 17;
    original.doc->m_nModelIndex = 1;
    const std::string first = Save(original);

    Program reopened;
    ASSERT_TRUE(Load(reopened, first)) << m_strError;
    CTamblePCView& view = *reopened.view;
    ASSERT_EQ(view.m_Items.m_nCount, kEveryBlockTypeCount);
    for (int i = 0; i < kEveryBlockTypeCount; ++i)
        EXPECT_EQ(view.m_Items.m_items[i]->m_nType, kEveryBlockType[i]);
    EXPECT_EQ(view.m_Comments.m_comments[1].m_strText.GetLength(), 300);
    EXPECT_EQ(view.m_strTitle[0].GetLength(), 1000);
    EXPECT_EQ(view.m_strTitle[5], "Plant");
    EXPECT_EQ(view.m_TableRecords.size(), 2u);
    EXPECT_EQ(view.m_TableRecords[0].m_strText3, "three");
    EXPECT_EQ(view.m_TableRecords[0].m_nValue7, 7);
    EXPECT_EQ(view.m_nDeviceData[39], 139);
    EXPECT_EQ(view.m_SysSettings.m_nSummerTimeMode, 2);
    EXPECT_EQ(reopened.doc->m_nStationId, 17);
    EXPECT_EQ(reopened.doc->m_nModelIndex, 1);
    // Only the first four route points are kept; a wire without a route is
    // stored with its default route from the pins.
    ASSERT_EQ(view.m_Wires.m_wires[0].m_points.size(), 4u);
    EXPECT_EQ(view.m_Wires.m_wires[0].m_points[3], CPoint(130, 160));
    const std::deque<CPoint>& route = view.m_Wires.m_wires[1].m_points;
    ASSERT_EQ(route.size(), 4u);
    EXPECT_NE(route[0], route[3]);

    EXPECT_EQ(Save(reopened), first);
}

TEST_F(ProgramFileTest, OverLongTitleIsCutToItsField)
{
    Program program;
    program.view->m_strTitle[2] = CString('x', 1200);
    const std::string bytes = Save(program);
    Program reopened;
    ASSERT_TRUE(Load(reopened, bytes)) << m_strError;
    EXPECT_EQ(reopened.view->m_strTitle[2], CString('x', 1000));
}

// Each block class's record: the common part (four values, a point and two
// texts) and then as many 4-byte fields and texts as the layout lists.
TEST_F(ProgramFileTest, EachBlockRecordHoldsTheFieldsOfItsClass)
{
    struct RecordSize {
        int type;
        int fields;      // ints and floats
        int textBytes;   // the class's own texts with their length bytes
        int bytes;       // single text bytes
    };
    const RecordSize sizes[] = {
        {BlockType::Input, 0, 0, 0},          {BlockType::AnalogInput, 1, 0, 0},
        {BlockType::HighSpeedInput, 1, 0, 0}, {BlockType::Hmi, 65, 0, 64},
        {BlockType::Pwm, 35, 0, 0},           {BlockType::Shift, 3, 0, 0},
        {BlockType::DataLink, 6, 0, 0},       {BlockType::Timer, 7, 0, 0},
        {BlockType::Counter, 6, 0, 0},        {BlockType::Rtc, 12, 6, 0},
        {BlockType::AnalogCompare, 6, 0, 0},  {BlockType::And, 0, 0, 0},
        {BlockType::VInput, 1, 0, 0},         {BlockType::SplitPoint, 1, 0, 0},
        {BlockType::AtInput, 1, 0, 0},        {BlockType::AqOutput, 1, 0, 0},
        {BlockType::DataRegister, 4, 0, 0},   {BlockType::AddSubtract, 5, 0, 0},
        {BlockType::MulDiv, 5, 0, 0},         {BlockType::Pid, 9, 0, 0},
        {BlockType::Multiplexer, 8, 0, 0},    {BlockType::Ramp, 11, 0, 0},
        {BlockType::Modbus, 6, 0, 0},         {BlockType::TruthTable, 1, 0, 0},
    };
    Program empty;
    const size_t emptySize = Save(empty).size();
    for (const RecordSize& size : sizes) {
        SCOPED_TRACE(size.type);
        Program program;
        CItemBase* block = MakeFilledBlock(size.type, 0);
        program.view->m_Items.m_items.push_back(block);
        program.view->m_Items.m_nCount = 1;
        const size_t common = 4 * 4 + 8 + (1 + block->m_strName.GetLength()) +
                              (1 + block->m_strLabel.GetLength());
        EXPECT_EQ(Save(program).size() - emptySize,
                  common + size_t(size.fields * 4 + size.textBytes + size.bytes));
    }
}
