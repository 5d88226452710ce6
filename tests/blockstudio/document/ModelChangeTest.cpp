// Changing the model of a program: carrying the allocation over, models
// chosen from a relay, and the models that can hold a diagram.
#include "blockstudio/models/ModelDirFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAnd.h"
#include "blocks/CAT.h"
#include "blocks/function/CCounter.h"
#include "blocks/CInput.h"
#include "dialogs/CSelectModelDlg.h"

#include "fbd_document_ids.h"

// Each test starts with a document on the 12-input model and then changes the model or the
// diagram. The constants are indexes into the document's model table, the same numbers that
// m_fitModelList holds.
class ModelChangeTest : public ModelDirFixture {
protected:
    void SetUp() override
    {
        ModelDirFixture::SetUp();
        UseSuiteModelFiles();
        MakeDocument();
        TakeModel(kLarge);
    }
    static constexpr int kSmall = 0;      // TR-06D, 6 inputs
    static constexpr int kEight = 3;      // TR-08D, 8 inputs, code 0x48
    static constexpr int kLarge = 5;      // TR-12D, 12 inputs
    static constexpr int kLargeAC = 6;    // TR-12A, code 0x18
};

// Numbers 1, 10, 11 and 12 are in use when the model shrinks from 12 inputs to 8. Only the flag of
// number 1 has a place in the new family, but the free count still goes down by all four: 8 - 4 =
// 4.
TEST_F(ModelChangeTest, ApplyModelRecordKeepsTheFlagsTheNewModelHas)
{
    COperandFamily& inputs = m_doc->m_pResourceTable->GetFamily(CResourceTable::FAMILY_I);
    for (int number : {1, 10, 11, 12}) {
        inputs.SetUsed(number, TRUE);
        // SetUsed does not touch the free count, so it is lowered by hand: 12 - 4 = 8.
        --inputs.m_nFree;
    }
    ASSERT_EQ(inputs.m_nFree, 8);
    CModelType* eight = m_doc->m_pModelTypes[kEight].Clone();
    // The swap hands the old record to the caller, who must delete it. It is kept until
    // ApplyModelRecord has used it to carry the allocation over.
    std::unique_ptr<CModelType> old(m_doc->SwapModelRecord(eight));
    EXPECT_EQ(old->m_nInput, 12);
    m_doc->ApplyModelRecord(old.get());
    const COperandFamily& now = Family(CResourceTable::FAMILY_I);
    EXPECT_EQ(now.m_used, (std::vector<BYTE>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(now.m_nFree, 8 - 4);
    // A family the new model lacks keeps no numbers.
    EXPECT_EQ(Family(CResourceTable::FAMILY_X).GetSize(), 0);
    EXPECT_EQ(Family(CResourceTable::FAMILY_X).m_nFree, 0);
}

// A refused index must leave the station id alone as well as the model, so 3 is passed each time
// and may arrive only with the valid index.
TEST_F(ModelChangeTest, SetModelRefusesAnIndexOutsideTheTable)
{
    EXPECT_FALSE(m_doc->SetModel(8, 3));
    EXPECT_FALSE(m_doc->SetModel(-1, 3));
    EXPECT_EQ(m_doc->m_pModel->m_nInput, 12);
    EXPECT_EQ(m_doc->m_nStationId, 1);
    ASSERT_TRUE(m_doc->SetModel(kSmall, 3));
    EXPECT_EQ(m_doc->m_pModel->m_nInput, 6);
    EXPECT_EQ(m_doc->m_nStationId, 3);
    EXPECT_EQ(Family(CResourceTable::FAMILY_I).m_nFree, 6);
}

// Input names count in hexadecimal: I0A is 10 and I0B is 11. Both blocks stay in the diagram, so
// the second list follows from the higher number. The list is built anew by each call, not added
// to.
TEST_F(ModelChangeTest, InputsUpToTenNeedEightInputsAndElevenNeedAll)
{
    AddBlock<CInput>(BlockType::Input, "I0A");
    EXPECT_EQ(m_view->FindFittingModels(), 1);
    EXPECT_EQ(m_view->m_fitModelList, (std::deque<int>{3, 4, 5, 6, 7}));
    AddBlock<CInput>(BlockType::Input, "I0B");
    m_view->FindFittingModels();
    EXPECT_EQ(m_view->m_fitModelList, (std::deque<int>{5, 6, 7}));
}

// A counter in mode 6 drops the models whose code has bit 0x08, such as 0x48 and 0x18.
TEST_F(ModelChangeTest, FastCountersRuleOutModelsWithoutThem)
{
    AddBlock<CCounter>(BlockType::Counter, "B001")->m_nMode = 6;
    m_view->FindFittingModels();
    for (int index : m_view->m_fitModelList)
        EXPECT_EQ(CTamblePCView::GetBrandModelCode(index) & 0x08, 0) << index;
    // The loop above would also pass on an empty list; this pins down which models remain.
    EXPECT_EQ(m_view->m_fitModelList, (std::deque<int>{0, 2, 5, 7}));
}

// The return value and the list answer different questions. Twenty And blocks give 1; one AT block
// turns that into 0, although models 5 and 7 can still hold the diagram.
TEST_F(ModelChangeTest, OnlyPlainDiagramsFitTheCompactFamily)
{
    for (int i = 0; i < 20; ++i)
        AddBlock<CAnd>(BlockType::And, "B001");
    EXPECT_EQ(m_view->FindFittingModels(), 1);
    AddBlock<CAT>(BlockType::AtInput, "AT01");
    EXPECT_EQ(m_view->FindFittingModels(), 0);
    EXPECT_EQ(m_view->m_fitModelList, (std::deque<int>{5, 7}));
}

TEST_F(ModelChangeTest, ChoosingTheSameModelChangesNothing)
{
    // Cleared first, so that a set flag afterwards can only come from the dialog.
    m_doc->SetModifiedFlag(FALSE);
    m_backend.OnDialog(CSelectModelDlg::IDD, [](CDialog& dialog) {
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    // Comparing the pointer shows that the table was not even rebuilt; equal contents alone would
    // not prove that.
    const CResourceTable* table = m_doc->m_pResourceTable.get();
    m_view->OnSelectModel();
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->m_pResourceTable.get(), table);
    EXPECT_EQ(m_doc->m_nModelIndex, kLarge);
}

TEST_F(ModelChangeTest, SelectModelOffersTheFittingModelsAndSwitches)
{
    AddBlock<CInput>(BlockType::Input, "I0B");
    // The block was put straight into the diagram, so its input has to be counted as used before
    // the switch can carry it over.
    m_view->m_Resources.RebuildResourceUsage();
    std::vector<CString> offered;
    m_backend.OnDialog(CSelectModelDlg::IDD, [&offered](CDialog& dialog) {
        auto& list = static_cast<CComboBox&>(*dialog.GetDlgItem(IDC_MODEL_LIST));
        for (int i = 0; i < list.GetCount(); ++i) {
            CString name;
            list.GetLBText(i, name);
            offered.push_back(name);
        }
        EXPECT_EQ(list.GetCurSel(), 0);   // the program's own model
        // Position 1 in the offered list is TR-12A, whose index in the model table is 6. SetCurSel
        // sends no notification, so the next line sends the one a user's choice would cause.
        list.SetCurSel(1);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MODEL_LIST, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    m_view->OnSelectModel();
    EXPECT_EQ(offered, (std::vector<CString>{"TR-12D", "TR-12A", "TR-12D-N"}));
    EXPECT_EQ(m_doc->m_nModelIndex, kLargeAC);
    EXPECT_EQ(m_doc->m_nModuleCode, 0x18);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_TRUE(Family(CResourceTable::FAMILY_I).IsUsed(11));
    // Twelve inputs less the one in use, number 11.
    EXPECT_EQ(Family(CResourceTable::FAMILY_I).m_nFree, 11);
    EXPECT_EQ(Family(CResourceTable::FAMILY_AI).GetSize(), 0);
}

TEST_F(ModelChangeTest, WithNoFittingModelOkIsDisabledAndTheModelStays)
{
    AddBlock<CInput>(BlockType::Input, "I0D");   // more inputs than any model has
    m_backend.OnDialog(CSelectModelDlg::IDD, [](CDialog& dialog) {
        EXPECT_EQ(static_cast<CComboBox&>(*dialog.GetDlgItem(IDC_MODEL_LIST)).GetCount(), 0);
        EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        // A disabled button cannot be clicked, so the command is sent directly: the handler itself
        // must refuse it and keep the dialog open.
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(static_cast<CSelectModelDlg&>(dialog).ContinueModal());
    });
    m_view->OnSelectModel();
    EXPECT_EQ(m_doc->m_nModelIndex, kLarge);
}
