// Operand texts of the sources that feed numeric inputs, and the constant
// forms of High and Low in a record.
#include "TransferDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CCounter.h"

#include <vector>

class InputOperandTest : public TransferDiagram {
protected:
    void SetUp() override
    {
        TransferDiagram::SetUp();
        Add(BlockType::AnalogInput, "Ai02");
        Add(BlockType::VInput, "V03");
        Add(BlockType::AtInput, "AT04");
        Add(BlockType::AqOutput, "AQ01");
        Add(BlockType::Input, "I05");
        Add<CCounter>(BlockType::Counter, "B012").m_nNumber = 9;
        Add(BlockType::Timer, "B020");
        Add(BlockType::SplitPoint, "1001").m_strLabel = "B003/1";
        Add(BlockType::SplitPoint, "1003").m_strLabel = "Ai02/0";
        Add(BlockType::SplitPoint, "1005").m_strLabel = "B020/3";
        Add(BlockType::SplitPoint, "1007").m_strLabel = "I05/0";
        m_pTarget = &Add(BlockType::AddSubtract, "B030");
    }

    CItemBase* m_pTarget = nullptr;
};

TEST_F(InputOperandTest, SourcesGiveTheirOperandTexts)
{
    struct Case {
        const char* source;
        int output;
        const char* text;
    };
    const std::vector<Case> cases = {
        { "Ai02", 0, " A02" },
        { "V03", 0, " V03" },
        { "AT04", 0, "AT04" },
        { "AQ01", 0, "AQ01" },
        { "B012", 0, "B012" },   // a counter block by its name, not its number
        { "B020", 1, "B020" },
        { "B020", 2, "b020" },   // a timer's second output
        { "1001", 0, "B003" },
        { "1003", 0, " A02" },
        { "1005", 0, "b020" },
        { "1007", 0, "I05" },
        { "I05", 0, " " },       // a switching input is no numeric operand
        { "Ai09", 0, " " },      // the source item no longer exists
        { "B099", 0, "B099" },   // a block is named even when it is gone
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.source);
        Feed("B030", 2, row.source, row.output);
        EXPECT_EQ(CString(m_view.m_RecordBuilder.GetInputSourceText(*m_pTarget, 2)), CString(row.text));
    }
}

TEST_F(InputOperandTest, UnconnectedInputsHaveNoOperand)
{
    EXPECT_EQ(m_view.m_RecordBuilder.GetInputSourceText(*m_pTarget, 3), CString(" "));
    Feed("B030", 3, "Ai02");
    m_view.m_Pins.FindInputPin("B030", "3")->m_nSourcePin = 9999;
    EXPECT_EQ(m_view.m_RecordBuilder.GetInputSourceText(*m_pTarget, 3), CString(" "));
}

TEST_F(InputOperandTest, HighAndLowHaveConstantForms)
{
    BYTE record[8] = { '0', '0', '0', '0', '0', '0', '0', '0' };
    EXPECT_TRUE(CDownloadRecordBuilder::EncodeConstantOperand(record, "High", 1));
    EXPECT_TRUE(CDownloadRecordBuilder::EncodeConstantOperand(record, "Low", 5));
    EXPECT_FALSE(CDownloadRecordBuilder::EncodeConstantOperand(record, "Hig", 0));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), 8), "0HHH0LLL");
}

// The PW frame of an analog output whose value is linked: the flag, the
// blanked value field and the operand text written whole after it.
TEST_F(InputOperandTest, LinkedValueOfAnAnalogOutputFrame)
{
    BYTE record[CDownloadRecordBuilder::kNewRecordBufferSize];
    std::fill(record, record + sizeof record, BYTE('0'));
    Feed("AQ01", 1, "B012");
    m_view.m_RecordBuilder.FillNewInputSlots(*m_view.m_Items.FindByName("AQ01"), "AQ01", record,
                             RELAY_CMD_ANALOG_OUTPUT_WRITE);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record) + 12, 9), "01B012  0");
}
