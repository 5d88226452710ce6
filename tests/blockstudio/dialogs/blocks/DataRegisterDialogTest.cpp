// The data register dialog: the set value in the relay's signed or
// unsigned form, numbers held to the model's registers, the refusal of a
// taken number, and what stays editable while the diagram runs.
#include "BlockDialogFixture.h"

#include "dialogs/function/CDRDlg.h"

namespace {

// Checks CDRDlg, where an entry that does not fit is replaced in the edit and a number held by
// another block is refused with a message. Prepare builds a resource table for 16 registers and
// marks the block's own number in it, so it must run before a test adds marks of its own.
// Callbacks type into the edits and read them back, which shows the corrections, and the value
// handed back is checked after the dialog closes.
class DataRegisterDialogTest : public BlockDialogFixture {
protected:
    void Prepare(CDRDlg& dialog, int number)
    {
        // The count is set before RebuildTable, and the table pointer and the used mark are taken
        // after it, so that both belong to the table of 16 registers.
        m_model.m_nDR = 0x10;
        RebuildTable();
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_strNumber.Format("%.2X", number);
        dialog.m_strValue = "0";
        Family(CResourceTable::FAMILY_DR).SetUsed(number, TRUE);
    }
};

TEST_F(DataRegisterDialogTest, SetValueFollowsTheRelaysForm)
{
    // Signed values run from -32768 to 32767 and unsigned ones from 0 to 65535. One step outside,
    // or a minus sign in the unsigned form, turns the text into "0".
    struct Case {
        int isSigned;
        const char* typed;
        const char* shown;
    } const cases[] = {
        {1, "-32768", "-32768"}, {1, "-32769", "0"}, {1, "32767", "32767"},
        {0, "65535", "65535"},   {0, "-", "0"},      {0, "65536", "0"},
    };
    for (const Case& c : cases) {
        CDRDlg dialog;
        Prepare(dialog, 5);
        dialog.m_bSigned = c.isSigned;
        CString shown;
        Run(dialog, [&](CDialog& dlg) {
            Type(dlg, IDC_DR_VALUE, c.typed);
            // Read before OK, so the correction must already happen while typing.
            shown = Text(dlg, IDC_DR_VALUE);
            PressOK(dlg);
        });
        EXPECT_EQ(shown, c.shown) << c.typed << " " << c.isSigned;
        EXPECT_EQ(dialog.m_strValue, c.shown);
    }
}

TEST_F(DataRegisterDialogTest, ValueTheBlockHoldsIsShownAsItIs)
{
    CDRDlg dialog;
    Prepare(dialog, 5);
    // 40000 is above the signed limit of 32767, yet it is shown unchanged: the range applies to
    // what is typed, not to what the block already holds.
    dialog.m_strValue = "40000";
    dialog.m_bSigned = 1;
    CString shown;
    Run(dialog, [&](CDialog& dlg) { shown = Text(dlg, IDC_DR_VALUE); });
    EXPECT_EQ(shown, "40000");
}

TEST_F(DataRegisterDialogTest, NumbersAreHeldToTheModelsRegisters)
{
    Family(CResourceTable::FAMILY_DR).SetUsed(7, TRUE);
    // Numbers are hexadecimal: "10" is register 16, the last one. "11" is past it and goes back to
    // the block's own 05, and "0" is raised to 01. Both corrected numbers pass; only the taken 07
    // is refused.
    struct Case {
        const char* typed;
        const char* shown;
        bool accepted;
    } const cases[] = {{"10", "10", true}, {"11", "05", true}, {"08", "08", true}, {"07", "07", false},
                       {"0", "01", true}};
    for (const Case& c : cases) {
        m_messages.clear();
        CDRDlg dialog;
        Prepare(dialog, 5);
        // Prepare has just rebuilt the table, so the other block's mark has to be set again.
        Family(CResourceTable::FAMILY_DR).SetUsed(7, TRUE);
        CString shown;
        const INT_PTR result = Run(dialog, [&](CDialog& dlg) {
            Type(dlg, IDC_BLOCK_NUMBER, c.typed);
            PressOK(dlg);
            shown = Text(dlg, IDC_BLOCK_NUMBER);
        });
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(result == IDOK, c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(m_messages, std::vector<CString>{"DR 07 is used by another block!"});
        }
    }
}

TEST_F(DataRegisterDialogTest, WhileRunningNumberAndSetValueAreLocked)
{
    // The set value has a lock of its own: the second case closes it while the number stays open.
    struct Case {
        int editable, locked;
        std::vector<int> enabled;
    } const cases[] = {
        {0, 0, {IDC_FB_CURRENT, IDC_FB_LABEL}},
        {1, 1, {IDC_BLOCK_NUMBER, IDC_FB_CURRENT, IDC_FB_LABEL}},
        {1, 0, {IDC_BLOCK_NUMBER, IDC_DR_VALUE, IDC_FB_CURRENT, IDC_FB_LABEL}},
    };
    for (const auto& c : cases) {
        CDRDlg dialog;
        Prepare(dialog, 5);
        dialog.m_bEditable = c.editable;
        dialog.m_bValueLocked = c.locked;
        std::vector<int> enabled;
        Run(dialog, [&](CDialog& dlg) {
            for (int id : {IDC_BLOCK_NUMBER, IDC_DR_VALUE, IDC_FB_CURRENT, IDC_FB_LABEL})
                if (Enabled(dlg, id))
                    enabled.push_back(id);
        });
        EXPECT_EQ(enabled, c.enabled) << c.editable << c.locked;
    }
}

} // namespace
