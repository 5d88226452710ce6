// The MU block dialog: the station, number and data checks, the two-key
// choice in the long lists, the data's source, and the texts that explain
// the choice.
#include "blockstudio/dialogs/blocks/BlockDialogFixture.h"

#include "dialogs/modbus/CMUDlg.h"
#include "dialogs/modbus/MuExplanations.h"

#include "ui/controls/CButton.h"

#include "fbd_analog_dialog_ids.h"
#include "fbd_block_dialog_ids.h"

#include <functional>

namespace {

// Runs the MU dialog on a model with 0x20 MU numbers. The dialog is a member, so values can be
// preset before a run and the results read after it.
class ModbusDialogTest : public BlockDialogFixture {
protected:
    void SetUp() override
    {
        BlockDialogFixture::SetUp();
        // The model's count has to be set before RebuildTable, because the table is what the
        // dialog is given just below.
        m_model.m_nMU = 0x20;
        RebuildTable();
        m_dialog.m_pModel = &m_model;
        m_dialog.m_pResources = m_pTable.get();
        m_dialog.m_strNumber = "01";
    }
    INT_PTR RunMu(std::function<void(CDialog&)> steps) { return Run(m_dialog, steps); }
    static void Key(CDialog& dialog, int id, UINT key) { CHeadlessBackend::PressKey(dialog.GetDlgItem(id), key); }
    static void Click(CDialog& dialog, int id)
    {
        // The click notification goes straight to the dialog, as the button would send it.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }

    CMUDlg m_dialog;
};

TEST_F(ModbusDialogTest, StationNumberAndDataTakeOnlyTheirRanges)
{
    // The field is read after each entry because a refused entry shows only there. 7F is the
    // highest station, so 80 puts 7F back. Number 21 exceeds 0x20 and puts back the initial 01,
    // while "1f" is taken and shown in upper case.
    std::vector<CString> seen;
    RunMu([&](CDialog& shown) {
        Type(shown, IDC_MU_STATION, "7F");
        seen.push_back(Text(shown, IDC_MU_STATION));
        Type(shown, IDC_MU_STATION, "80");
        seen.push_back(Text(shown, IDC_MU_STATION));
        Type(shown, IDC_BLOCK_NUMBER, "21");   // above the model's 0x20 MU numbers
        seen.push_back(Text(shown, IDC_BLOCK_NUMBER));
        Type(shown, IDC_BLOCK_NUMBER, "1f");
        seen.push_back(Text(shown, IDC_BLOCK_NUMBER));
        Type(shown, IDC_MU_DATA, "BEEF");
        PressOK(shown);
    });
    EXPECT_EQ(seen, (std::vector<CString>{"7F", "7F", "01", "1F"}));
    EXPECT_EQ(m_dialog.m_nStation, 0x7F);
    EXPECT_EQ(m_dialog.m_nData, 0xBEEF);
    EXPECT_EQ(m_dialog.m_strNumber, "1F");
}

TEST_F(ModbusDialogTest, TwoHexKeysChooseAnItemOfTheLongLists)
{
    // Two keys form one hexadecimal number, and the lists start at 1, so the item is one less: '1'
    // and 'A' give 0x1A, which is 26, and item 25. If the pair is too large for the list, the
    // second key counts alone: 0xF1 is 241, so '1' chooses item 0.
    struct Case {
        int list;
        UINT first, second;
        int item;   // the item chosen after the second key
    } const cases[] = {
        {IDC_MU_DATA_REGISTER, '1', 'A', 0x1A - 1},
        {IDC_MU_DATA_REGISTER, 'F', '1', 0x01 - 1},   // 0xF1 is above 240: the second key alone
        {IDC_MU_REGISTER, 'F', '0', 0xF0 - 1},
        {IDC_MU_REGISTER, 0x61, 0x60 + 2, 0x12 - 1},  // the keypad's digits
        {IDC_MU_KEY_LIST, '0', '5', 5 - 1},           // a first 0 passes on: 5 is the first key
        {IDC_MU_KEY_LIST, '1', '2', 2 - 1},           // 0x12 is not below 16
        {IDC_MU_KEY_LIST, '1', '0', 0},
    };
    m_dialog.m_nDataRegister = 1;
    for (const Case& c : cases) {
        // GetCurSel returns -1 for no selection, so -2 would show that the steps never ran.
        int chosen = -2;
        RunMu([&](CDialog& shown) {
            Key(shown, c.list, c.first);
            Key(shown, c.list, c.second);
            chosen = static_cast<CComboBox*>(shown.GetDlgItem(c.list))->GetCurSel();
        });
        EXPECT_EQ(chosen, c.item) << c.list << " " << c.first << " " << c.second;
    }
}

TEST_F(ModbusDialogTest, TheRegisterRadioTakesDataRegisterOneAndLocksTheConstant)
{
    // The constant is set to a value unlike the register number, so the two cannot be confused:
    // the field shows register 0001 while the constant 0x1234 survives OK unchanged.
    m_dialog.m_nData = 0x1234;
    CString dataText;
    // Both flags start opposite to what is expected, so the test cannot pass without the steps
    // having run.
    bool dataEnabled = true, listEnabled = false;
    RunMu([&](CDialog& shown) {
        Click(shown, IDC_MU_DATA_REGISTER_RADIO);
        dataText = Text(shown, IDC_MU_DATA);
        dataEnabled = Enabled(shown, IDC_MU_DATA);
        listEnabled = Enabled(shown, IDC_MU_DATA_REGISTER);
        PressOK(shown);
    });
    EXPECT_EQ(dataText, "0001");
    EXPECT_FALSE(dataEnabled);
    EXPECT_TRUE(listEnabled);
    EXPECT_EQ(m_dialog.m_nDataRegister, 1);
    EXPECT_EQ(m_dialog.m_nData, 0x1234);
}

TEST_F(ModbusDialogTest, ANumberOfAnotherBlockIsRefusedWithItsName)
{
    // Number 3 is marked as used by another block, while the dialog itself starts with 01.
    Family(CResourceTable::FAMILY_MU).SetUsed(3, TRUE);
    bool stayed = false;
    RunMu([&](CDialog& shown) {
        Type(shown, IDC_BLOCK_NUMBER, "03");
        PressOK(shown);
        // Whether the dialog is still open is noted between the two OK presses, as the second one,
        // with the free number 04, is meant to end it.
        stayed = shown.ContinueModal();
        Type(shown, IDC_BLOCK_NUMBER, "04");
        PressOK(shown);
    });
    EXPECT_TRUE(stayed);
    // One message only, so 04 was accepted without complaint. The ASSERT also protects the index
    // that follows.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].Left(3), "MU ");
    EXPECT_NE(m_messages[0].Find("03"), -1);
    EXPECT_EQ(m_dialog.m_strNumber, "04");
}

TEST(MuExplanations, ChoiceOverFunctionsAndDataSources)
{
    // An identifier of 0 means that there is no text to show. Functions 1 and 6 share their texts
    // for both data sources, and 7, which is beyond the known functions, gives 0 for both.
    struct Case {
        int function, fromRegister;
        UINT data, answer;
    } const cases[] = {
        {1, 1, IDS_MU_READ_REGISTERS, IDS_MU_READ_ANSWER},
        {2, 1, IDS_MU_INPUT_REGISTERS, IDS_MU_INPUT_ANSWER},
        {3, 1, IDS_MU_READ_REGISTERS, IDS_MU_HOLDING_ANSWER},
        {4, 1, IDS_MU_INPUT_REG_REGISTERS, IDS_MU_INPUT_REG_ANSWER},
        {5, 1, IDS_MU_WRITE_REGISTER, IDS_MU_WRITE_ANSWER},
        {6, 1, IDS_MU_READ_REGISTERS, IDS_MU_READ_ANSWER},
        {1, 0, IDS_MU_CONSTANT_READ, IDS_MU_CONSTANT_ANSWER},
        {2, 0, 0, IDS_MU_INPUT_ANSWER},
        {3, 0, IDS_MU_FUNCTION1 + 1, IDS_MU_INPUT_ANSWER},
        {4, 0, IDS_MU_CONSTANT_INPUT, IDS_MU_CONSTANT_INPUT_ANSWER},
        {5, 0, 0, IDS_MU_CONSTANT_WRITE_ANSWER},
        {6, 0, IDS_MU_CONSTANT_READ, IDS_MU_CONSTANT_ANSWER},
        {7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CMuExplanation texts = ChooseMuExplanation(c.function, c.fromRegister);
        EXPECT_EQ(texts.dataText, c.data) << c.function << "/" << c.fromRegister;
        EXPECT_EQ(texts.registerText, c.answer) << c.function << "/" << c.fromRegister;
    }
    // The decision depends only on the name passed in.
    EXPECT_TRUE(HidesMuExplanations("QEV"));
    EXPECT_TRUE(HidesMuExplanations("Brelund"));
    EXPECT_FALSE(HidesMuExplanations("RelaySuite"));
}

TEST_F(ModbusDialogTest, ExplanationsNameTheRegistersChosen)
{
    // The registers are above 9 to show that the texts use hexadecimal: 0x20 must appear as DR20,
    // not DR32. For function 1 the data text also names the register after the chosen one, DR21.
    m_dialog.m_nFunction = 1;
    m_dialog.m_nDataRegister = 0x20;
    m_dialog.m_nRegister = 0x30;
    CString data, answer;
    RunMu([&](CDialog& shown) {
        data = Text(shown, IDC_MU_DATA_TEXT);
        answer = Text(shown, IDC_MU_REGISTER_TEXT);
    });
    EXPECT_NE(data.Find("DR20"), -1) << data.c_str();
    EXPECT_NE(data.Find("DR21"), -1) << data.c_str();
    EXPECT_NE(answer.Find("DR30"), -1) << answer.c_str();
}

}  // namespace
