// A cut wire copied with its pair of split points: the pair comes back
// renamed, its labels naming the pasted blocks, only when both halves and
// both end blocks were copied.
#include "ClipboardFixture.h"

#include "blocks/function/CTimer.h"
#include "models/CModelType.h"

namespace {

struct PairCase {
    int sourceType;
    const char* source;
    int targetType;
    const char* target;
    const char* input;
    const char* pastedSource;
    const char* pastedTarget;
};

class SplitPairPasteTest : public ClipboardFixture, public ::testing::WithParamInterface<PairCase> {
protected:
    // The case's two blocks joined by a wire that the cutter has split.
    void BuildCutWire()
    {
        const PairCase& c = GetParam();
        // The default model has no analog outputs; this one has four.
        Doc().m_pModel->m_nAQ = 4;
        Family(CResourceTable::FAMILY_AQ) = COperandFamily(4, "AQ");
        Add(c.sourceType, 100, 300, c.source);
        Add(c.targetType, 500, 300, c.target);
        m_view->SplitWire(Wire(c.source, c.target, c.input));
        ASSERT_EQ(m_view->m_Wires.m_nCount, 2);
    }
    CSplitBlock* Point(const char* name) const { return dynamic_cast<CSplitBlock*>(Named(name)); }
};

TEST_P(SplitPairPasteTest, WithBothEndBlocksThePairPastesRenamed)
{
    const PairCase& c = GetParam();
    BuildCutWire();
    SelectAllAndCopy();
    EXPECT_EQ(g_ClipSplitKeep.size(), 2u);
    m_view->OnEditPaste();

    EXPECT_TRUE(MessageTexts().empty());
    ASSERT_NE(Named(c.pastedSource), nullptr);
    ASSERT_NE(Named(c.pastedTarget), nullptr);
    CSplitBlock* first = Point("1003");
    CSplitBlock* second = Point("1004");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_nKind, 0);
    EXPECT_EQ(first->m_strLabel, CString(c.pastedTarget) + "/" + c.input);
    EXPECT_EQ(second->m_strLabel, c.pastedSource);
    ASSERT_EQ(m_view->m_Wires.m_nCount, 4);
    const CWire& into = m_view->m_Wires.m_wires[2];
    const CWire& from = m_view->m_Wires.m_wires[3];
    EXPECT_EQ(into.m_strSource, c.pastedSource);
    EXPECT_EQ(into.m_strTarget, "1003");
    EXPECT_EQ(from.m_strSource, "1004");
    EXPECT_EQ(from.m_strTarget, c.pastedTarget);
    EXPECT_EQ(from.m_nTargetPin, Pin(c.pastedTarget, c.input, 0).m_nNumber);
    EXPECT_EQ(Pin(c.pastedTarget, c.input, 0).m_strSource, "1004");
    EXPECT_EQ(m_view->m_nSelItemCount, 4);
    EXPECT_EQ(m_view->m_nSelWireCount, 2);
}

TEST_P(SplitPairPasteTest, WithoutAnEndBlockThePairAndBothHalvesStayOut)
{
    const PairCase& c = GetParam();
    BuildCutWire();
    m_view->OnEditSelectAll();
    // Everything but the target block.
    Select({c.source, "1001", "1002"}, {0, 1});
    m_view->OnEditCopy();
    EXPECT_TRUE(g_ClipSplitKeep.empty());
    EXPECT_TRUE(g_ClipWireKeep.empty());
    m_view->OnEditPaste();
    EXPECT_EQ(SelectedNames(), std::vector<CString>{c.pastedSource});
    EXPECT_EQ(m_view->m_Wires.m_nCount, 2);
}

INSTANTIATE_TEST_SUITE_P(
    NamesOfEveryLength, SplitPairPasteTest,
    ::testing::Values(PairCase{BlockType::Input, "I01", BlockType::And, "B001", "2", "I02", "B002"},
                      PairCase{BlockType::AnalogInput, "Ai01", BlockType::Output, "Q01", "1", "Ai02", "Q02"},
                      PairCase{BlockType::And, "B001", BlockType::AqOutput, "AQ01", "1", "B002", "AQ02"}));

// A pair cut from a function block's further output names it as "B001/3";
// the block's name before the "/" is what the paste matches and renames.
TEST_F(ClipboardFixture, APairFromAFurtherOutputPastesWithItsOutputKept)
{
    Add(BlockType::Timer, 100, 300, "B001",
        [](CItemBase& block) { static_cast<CTimer&>(block).m_nMode = CTimer::kTwinFlashMode; });
    CPin output = Pin("B001", "0", 1);
    output.m_nNumber = m_view->m_Pins.GetMaxPinNumber() + 1;
    output.m_strLabel = "2";
    m_view->m_Pins.m_pins.push_back(output);
    ++m_view->m_Pins.m_nCount;
    Add(BlockType::And, 500, 300, "B002");
    m_view->ConnectPins(PinIndex("B001", "2", 1), PinIndex("B002", "1", 0));
    m_view->SplitWire(0);
    ASSERT_EQ(Named("1002")->m_strLabel, "B001/3");

    SelectAllAndCopy();
    m_view->OnEditPaste();
    ASSERT_NE(Named("1004"), nullptr);
    EXPECT_EQ(Named("1003")->m_strLabel, "B004/1");
    EXPECT_EQ(Named("1004")->m_strLabel, "B003/3");
    EXPECT_EQ(m_view->m_Wires.m_nCount, 4);
    EXPECT_EQ(m_view->m_Wires.m_wires[2].m_nSourcePin, Pin("B003", "2", 1).m_nNumber);
}

} // namespace
