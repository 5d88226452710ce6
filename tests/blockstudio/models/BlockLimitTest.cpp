// The function-block limit of the two model families.
#include "ModelDirFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAnd.h"
#include "dialogs/CSelectModelDlg.h"

#include "fbd_document_ids.h"

class BlockLimitTest : public ModelDirFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it makes the directory these files go into.
        ModelDirFixture::SetUp();
        WriteModelFile("TAMBLE.spe", Descriptions(1));
        // The two tables name their model differently, so the list's first entry shows which
        // family was read.
        WriteModelFile("TAMBLE.typ", TypeRecord("NEW", {{"Input", 6}}));
        WriteModelFile("TAMBLE2.typ", TypeRecord("OLD", {{"Input", 6}}));
    }
    // Runs Select Model from New with the family chosen, then OK.
    void ChooseFamily(int family)
    {
        // The handler is registered before DoModal, which runs it while the dialog is open.
        m_backend.OnDialog(CSelectModelDlg::IDD, [family](CDialog& dialog) {
            auto& combo = static_cast<CComboBox&>(*dialog.GetDlgItem(IDC_MODEL_FAMILY));
            combo.SetCurSel(family);
            // SetCurSel sends no change notification by itself, so the test sends the one a user's
            // choice would cause.
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MODEL_FAMILY, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(combo.m_hWnd));
            // The list shows the models of the family chosen.
            CString name;
            static_cast<CComboBox&>(*dialog.GetDlgItem(IDC_MODEL_LIST)).GetLBText(0, name);
            EXPECT_EQ(name, family == 1 ? "OLD" : "NEW");
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        CSelectModelDlg dialog;
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
};

TEST_F(BlockLimitTest, FamilyOneHoldsNinetyNineFunctionBlocksAndFamilyZeroTwoHundredSixty)
{
    MakeDocument();
    for (int i = 0; i < 99; ++i)
        AddBlock<CAnd>(BlockType::And, "B001");
    // The diagram already holds 99 blocks here, so the count meets the new limit exactly.
    ChooseFamily(1);
    EXPECT_EQ(g_nBlockLimit, 99);
    EXPECT_GE(m_view->m_Resources.CountFunctionBlocks(), g_nBlockLimit);   // at the limit: no further block
    ChooseFamily(0);
    EXPECT_EQ(g_nBlockLimit, 260);
    // Adds 161 blocks to the 99 already there, which makes 260.
    for (int i = 99; i < 260; ++i)
        AddBlock<CAnd>(BlockType::And, "B001");
    EXPECT_GE(m_view->m_Resources.CountFunctionBlocks(), g_nBlockLimit);
    // One block fewer, 259, would still be under the limit.
    EXPECT_LT(259, g_nBlockLimit);
}
