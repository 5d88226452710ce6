// The operand dialogs offer the free numbers of their family and the
// block's own, in number order; the dispatcher's contract then renames the
// block and moves the used flags. The note dialog names the block.
#include "BlockDialogFixture.h"
#include "OperandCaller.h"

#include "blocks/BlockTypes.h"
#include "blocks/CInput.h"
#include "dialogs/blocks/CBlockNoteDlg.h"
#include "dialogs/blocks/CHMIDlg.h"
#include "dialogs/blocks/CInputDlg.h"
#include "dialogs/blocks/COutputDlg.h"

namespace {

// Each test puts the block's name and the used flags of its family in place, lets a dialog run,
// and reads the controls inside the callback while they exist. The used flags decide what the
// operand list offers, and EditOperandBlock turns the chosen name back into flag changes after OK.
// Numbers passed to SetUsed and IsUsed start at 1, while the result of FindOperandIndex starts at
// 0. Where a test changes a model count, it rebuilds the table before touching any flags, so that
// flags and names refer to the new size.
class OperandDialogTest : public BlockDialogFixture {
protected:
    // Opens an input dialog for a block named `name` and answers what it
    // listed and selected.
    std::pair<CString, CString> ListFor(const char* name)
    {
        CInputDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_strName = name;
        std::pair<CString, CString> seen;
        // The texts are copied out here because the controls can be read only while the dialog
        // runs; seen outlives the callback.
        Run(dialog, [&](CDialog& shown) {
            seen = {ComboItems(shown, IDC_OPERAND_LIST), Selected(shown, IDC_OPERAND_LIST)};
        });
        return seen;
    }
};

TEST_F(OperandDialogTest, ListsFreeNumbersAndTheBlocksOwnInNumberOrder)
{
    // Eight inputs with 1, 2 and 3 used and 6 held back leave 4, 5, 7 and 8 free, which is the
    // common tail of every expected list.
    m_model.m_nInput = 8;
    RebuildTable();
    COperandFamily& inputs = Family(CResourceTable::FAMILY_I);
    for (int number : {1, 2, 3})
        inputs.SetUsed(number, TRUE);
    // m_used is indexed from 0 while SetUsed counts from 1, so index 5 is number 6. The value is
    // written directly because it is neither TRUE nor FALSE.
    inputs.m_used[5] = 2;   // I06 is kept out of every list

    // A used number appears only for the block that bears it: I03 is listed for its owner, with
    // I01 and I02 left out. I7F has the family's letter but lies beyond the eight inputs, so it is
    // treated like the foreign Q01.
    struct Case {
        const char* name;
        const char* items;
        const char* selected;
    } const cases[] = {
        {"I03", "I03,I04,I05,I07,I08", "I03"},
        {"I01", "I01,I04,I05,I07,I08", "I01"},
        {"Q01", "I04,I05,I07,I08", "I04"},    // not of the family: the first entry
        {"I7F", "I04,I05,I07,I08", "I04"},
    };
    for (const Case& c : cases) {
        const auto [items, selected] = ListFor(c.name);
        EXPECT_EQ(items, c.items) << c.name;
        EXPECT_EQ(selected, c.selected) << c.name;
    }
}

TEST_F(OperandDialogTest, ChoosingAnotherNameMovesTheUsedFlagsAndTheLabelFollows)
{
    CInput block;
    block.m_strName = "I01";
    Family(CResourceTable::FAMILY_I).SetUsed(1, TRUE);
    CInputDlg dialog;
    // EditOperandBlock calls DoModal itself, so the handler has to be registered for the template
    // first. Entry 2 of the list is I03: the old index is 0 and the new one 2, which releases
    // number 1 and takes number 3.
    m_backend.OnDialog(CInputDlg::IDD, [](CDialog& shown) {
        Choose(shown, IDC_OPERAND_LIST, 2);   // I01, I02, I03
        Type(shown, IDC_LABEL_1004, "Start");
        PressOK(shown);
    });
    EXPECT_EQ(EditOperandBlock(dialog, block, m_model, *m_pTable, CResourceTable::FAMILY_I), IDOK);
    EXPECT_EQ(block.m_strName, "I03");
    EXPECT_EQ(block.m_strLabel, "Start");
    EXPECT_FALSE(Family(CResourceTable::FAMILY_I).IsUsed(1));
    EXPECT_TRUE(Family(CResourceTable::FAMILY_I).IsUsed(3));
}

// A block whose name lies outside its family (the model shrank) must not
// free number 1, which another block holds.
TEST_F(OperandDialogTest, NameOutsideTheFamilyLeavesNumberOneToItsOwner)
{
    Family(CResourceTable::FAMILY_Q).SetUsed(1, TRUE);
    CInput block;
    block.m_strName = "Q0F";
    COutputDlg dialog;
    // FindOperandIndex is called directly below, before EditOperandBlock would fill in these
    // pointers.
    dialog.m_pModel = &m_model;
    dialog.m_pResources = m_pTable.get();
    // Q0F is number 15, past the outputs of this table, hence -1; Q08 is number 8 and so index 7.
    // On -1 EditOperandBlock skips the release and only marks the new number.
    EXPECT_EQ(dialog.FindOperandIndex("Q0F"), -1);
    EXPECT_EQ(dialog.FindOperandIndex("Q08"), 7);

    m_backend.OnDialog(COutputDlg::IDD, [](CDialog& shown) { PressOK(shown); });
    EditOperandBlock(dialog, block, m_model, *m_pTable, CResourceTable::FAMILY_Q);
    EXPECT_EQ(block.m_strName, "Q02");   // the first free output
    EXPECT_TRUE(Family(CResourceTable::FAMILY_Q).IsUsed(1));
    EXPECT_TRUE(Family(CResourceTable::FAMILY_Q).IsUsed(2));
}

// With no inputs there is no entry to select, and OK must not replace the name by an empty one.
// EditOperandBlock renames only for a new index that is not negative and differs from the old one.
TEST_F(OperandDialogTest, EmptyFamilyKeepsTheName)
{
    m_model.m_nInput = 0;
    RebuildTable();
    CInput block;
    block.m_strName = "I02";
    CInputDlg dialog;
    m_backend.OnDialog(CInputDlg::IDD, [](CDialog& shown) { PressOK(shown); });
    EXPECT_EQ(EditOperandBlock(dialog, block, m_model, *m_pTable, CResourceTable::FAMILY_I), IDOK);
    EXPECT_EQ(dialog.m_strName, "I02");
    EXPECT_EQ(block.m_strName, "I02");
}

TEST_F(OperandDialogTest, WhileSimulatingOnlyTheLabelIsEditable)
{
    CInput block;
    block.m_strName = "I01";
    CInputDlg dialog;
    // Both flags start opposite to the expected result, so a handler that never ran would fail the
    // test.
    bool listEnabled = true, labelEnabled = false;
    m_backend.OnDialog(CInputDlg::IDD, [&](CDialog& shown) {
        listEnabled = Enabled(shown, IDC_OPERAND_LIST);
        labelEnabled = Enabled(shown, IDC_LABEL_1004);
    });
    EditOperandBlock(dialog, block, m_model, *m_pTable, CResourceTable::FAMILY_I, true);
    EXPECT_FALSE(listEnabled);
    EXPECT_TRUE(labelEnabled);
}

TEST_F(OperandDialogTest, HmiDisplayChoiceAndItsText)
{
    CHMIDlg dialog;
    dialog.m_pModel = &m_model;
    dialog.m_pResources = m_pTable.get();
    dialog.m_strName = "H02";
    // Mode 1 reads "No display" and entry 0 reads "Display". The text is read on both sides of the
    // choice to show that it follows the list at once, before OK stores the mode.
    dialog.m_nDisplayMode = 1;
    CString shownText, chosenText;
    Run(dialog, [&](CDialog& shown) {
        shownText = Text(shown, IDC_HMI_DISPLAY_TEXT);
        Choose(shown, IDC_HMI_DISPLAY, 0);
        chosenText = Text(shown, IDC_HMI_DISPLAY_TEXT);
        PressOK(shown);
    });
    EXPECT_EQ(shownText, "No display");
    EXPECT_EQ(chosenText, "Display");
    EXPECT_EQ(dialog.m_nDisplayMode, 0);
    EXPECT_EQ(dialog.m_strName, "H02");
}

// CaptionFor is called without opening a dialog. The two edge types get the name and a trailing
// space with no word after it, and the comparison includes that space.
TEST_F(OperandDialogTest, NoteCaptionNamesTheBlock)
{
    struct Case {
        int type;
        const char* name;
        const char* caption;
    } const cases[] = {
        {BlockType::High, "High002", "High002 1 status"},
        {BlockType::Low, "Low001", "Low001 1 status"},
        {BlockType::And, "B007", "B007 And"},
        {BlockType::NandEdge, "B010", "B010 NandE"},
        {BlockType::Not, "B011", "B011 NOT"},
        {BlockType::RisingEdge, "B012", "B012 "},
        {BlockType::FallingEdge, "B013", "B013 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBlockNoteDlg::CaptionFor(c.type, c.name), c.caption) << c.name;
}

TEST_F(OperandDialogTest, NoteDialogTitleAndLabel)
{
    struct Case {
        int type;
        const char* name;
        const char* title;
    } const cases[] = {
        {BlockType::High, "High002", "High"},
        {BlockType::Low, "Low001", "Low"},
        {BlockType::Or, "B003", "Block"},
    };
    for (const Case& c : cases) {
        CBlockNoteDlg dialog;
        // The type and name are set before the dialog runs, since the title and caption are read
        // as soon as it is shown. High and Low give their own title; the Or block gets the general
        // "Block".
        dialog.SetBlock(c.type, c.name);
        CString title, caption;
        Run(dialog, [&](CDialog& shown) {
            title = shown.GetWindowText();
            caption = Text(shown, IDC_NOTE_CAPTION);
            Type(shown, IDC_BLOCK_LABEL, "Lamp");
            PressOK(shown);
        });
        EXPECT_EQ(title, c.title) << c.name;
        EXPECT_EQ(caption, CBlockNoteDlg::CaptionFor(c.type, c.name));
        EXPECT_EQ(dialog.m_strLabel, "Lamp");
    }
}

} // namespace
