// What loading a program marks in the operand allocation table and the
// view's value tables, and the model family 1 that a file may name.
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "dialogs/CMessageDlg.h"
#include "models/CResourceTable.h"
#include "diagram/Globals.h"
#include "ProgramFileBytes.h"

#include <string>
#include <vector>
#include <unistd.h>

namespace {

// A diagram of operand blocks (among them I09, the seventh input of an
// eight-input model with analog inputs), a two-timer timer and a counter,
// with the tail's model family and a summer-time rule after it.
std::string MarkingFile(int modelFamily)
{
    FileBytes file = ProgramFileFixture::NewFileHead("Quav Ver:3.6");
    file.Int(0);
    file.Int(8);
    AppendCommon(file, BlockType::Input, "I09");
    AppendCommon(file, BlockType::Input, "I01");
    AppendCommon(file, BlockType::Input, "I1F");   // no such input in the model
    AppendCommon(file, BlockType::AnalogInput, "Ai03");
    file.Float(2.5f);
    AppendCommon(file, BlockType::VInput, "V02");
    file.Float(1.5f);
    AppendCommon(file, BlockType::HighSpeedInput, "HS-I02");
    file.Int(500);
    AppendCommon(file, BlockType::Timer, "B001");
    file.Int(6).Int(0).Int(0).Float(1.0f).Float(2.0f).Int(3).Int(4);
    AppendCommon(file, BlockType::Counter, "B002");
    file.Int(0).Int(5).Int(0).Int(0).Float(0.0f).Int(2);
    file.Int(0).Int(0);
    ProgramFileFixture::AppendNewTitleAndTableRows(file);
    file.Zeros(40 * 4);
    file.Int(1).Int(0).Int(0).Int(3).Int(0);
    file.Int(modelFamily);
    file.Int(1).Int(31).Int(32).Int(33).Int(34).Int(35);
    file.Int(0);
    return file.bytes;
}

}  // namespace

using OperandMarkingTest = ProgramFileFixture;

TEST_F(OperandMarkingTest, LoadedBlocksMarkTheirOperandsAndValues)
{
    Program program;
    ASSERT_TRUE(Load(program, MarkingFile(0))) << m_strError;
    const CResourceTable& table = *program.doc->m_pResourceTable;

    // Inputs are marked by the position of their name: the model's seventh
    // input is I09. A name the model lacks marks nothing but still counts.
    const COperandFamily& inputs = table.GetFamily(CResourceTable::FAMILY_I);
    const int position = inputs.FindName("I09");
    ASSERT_GE(position, 0);
    EXPECT_TRUE(inputs.IsUsed(position + 1));
    EXPECT_TRUE(inputs.IsUsed(1));
    EXPECT_EQ(inputs.m_nFree, inputs.GetSize() - 3);

    const COperandFamily& timers = table.GetFamily(CResourceTable::FAMILY_TIMER);
    EXPECT_TRUE(timers.IsUsed(3));
    EXPECT_TRUE(timers.IsUsed(4));
    EXPECT_EQ(timers.m_nFree, 16 - 2);
    EXPECT_TRUE(table.GetFamily(CResourceTable::FAMILY_COUNTER).IsUsed(2));
    EXPECT_TRUE(table.GetFamily(CResourceTable::FAMILY_AI).IsUsed(3) ||
                table.GetFamily(CResourceTable::FAMILY_AI).GetSize() < 3);

    EXPECT_FLOAT_EQ(program.view->m_fAnalogIn[2], 2.5f);
    EXPECT_FLOAT_EQ(program.view->m_fVValue[1], 1.5f);
    EXPECT_EQ(program.view->m_nHsInputSetting[1], 500);
    EXPECT_EQ(program.view->m_nHsInputSetting[0], 1);
}

// Model family 1 brings its own model table; the operands the blocks hold
// are marked again in the table built from it.
TEST_F(OperandMarkingTest, ModelFamilyOneReloadsItsTableAndMarksTheBlocksAgain)
{
    Program program;
    ASSERT_TRUE(Load(program, MarkingFile(1))) << m_strError;
    CTamblePCDoc& doc = *program.doc;
    EXPECT_EQ(doc.m_nModelFamily, 1);
    EXPECT_EQ(doc.m_nModelCount, 2);
    EXPECT_EQ(doc.m_pModel->m_strName, "OLD-A");
    EXPECT_EQ(doc.m_pModel->m_nMU, 0);
    EXPECT_EQ(g_nBlockLimit, 99);
    const COperandFamily& timers = doc.m_pResourceTable->GetFamily(CResourceTable::FAMILY_TIMER);
    EXPECT_EQ(timers.GetSize(), 4);
    EXPECT_TRUE(timers.IsUsed(3));
    EXPECT_TRUE(timers.IsUsed(4));
    EXPECT_EQ(timers.m_nFree, 2);
    EXPECT_EQ(program.view->m_SysSettings.m_nSummerTimeRule[0][0], 31);
}

// The block limit belongs to the program: a family-0 program opened after a
// family-1 one, or made active again, has the limit of its own family.
TEST_F(OperandMarkingTest, TheBlockLimitFollowsTheProgramsModelFamily)
{
    Program familyOne;
    ASSERT_TRUE(Load(familyOne, MarkingFile(1))) << m_strError;
    EXPECT_EQ(g_nBlockLimit, 99);
    Program familyZero;
    ASSERT_TRUE(Load(familyZero, MarkingFile(0))) << m_strError;
    EXPECT_EQ(g_nBlockLimit, 260);

    familyOne.view->OnActivateView(TRUE, familyOne.view, familyZero.view);
    EXPECT_EQ(g_nBlockLimit, 99);
    familyZero.view->OnActivateView(TRUE, familyZero.view, familyOne.view);
    EXPECT_EQ(g_nBlockLimit, 260);
}

// Without either model file of family 1 the program cannot be given its
// table: the user is told, and nothing of the file is taken (a program of
// family 1 with the table of family 0 would be saved wrongly).
class FamilyOneFilesMissingTest : public OperandMarkingTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(FamilyOneFilesMissingTest, ProgramIsNotTaken)
{
    Program program;
    const int blockLimit = g_nBlockLimit;
    std::vector<CString> messages;
    m_backend.OnDialog(CMessageDlg::IDD, [&](CDialog& dialog) {
        messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
    });
    RemoveModelFile(GetParam());
    ASSERT_TRUE(Load(program, MarkingFile(1))) << m_strError;
    EXPECT_FALSE(program.doc->m_bModelFilesOk);
    EXPECT_EQ(program.doc->m_nModelFamily, 0);
    EXPECT_EQ(program.view->m_Items.m_nCount, 0);
    EXPECT_EQ(g_nBlockLimit, blockLimit);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), "Can not  find the relative files,You should reinstall QM5!");
}

INSTANTIATE_TEST_SUITE_P(EitherFile, FamilyOneFilesMissingTest,
                         ::testing::Values("/TAMBLE.spe", "/TAMBLE2.typ"));
