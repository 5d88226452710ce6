// The AS and MD dialogs: signed operands, numbers held to the family, wired
// operands locked, and what stays editable while the diagram runs.
#include "BlockDialogFixture.h"

#include "dialogs/function/CASDlg.h"
#include "dialogs/function/CMDDlg.h"

namespace {

// Drives the AS and MD dialogs through typed operands and block numbers and checks what the edits
// keep, what OK accepts and which controls are enabled. Prepare gives a dialog the model, the
// allocation table and a block number already marked as used, as for a block being edited. Block
// numbers are typed and shown in hexadecimal, while the operands are decimal. Each case uses a new
// dialog, but the table lasts for the whole test.
class ArithmeticDialogTest : public BlockDialogFixture {
protected:
    void SetUp() override
    {
        BlockDialogFixture::SetUp();
        // 250 is FA in hexadecimal, the highest AS number, and 0x10 is 16, the highest MD number.
        // The table is rebuilt because its sizes come from these counts.
        m_model.m_nAS = 250;
        m_model.m_nMD = 0x10;
        RebuildTable();
    }
    // A template, so that one function can fill the members of either dialog class.
    template <class Dialog>
    void Prepare(Dialog& dialog, int family, int number)
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_strNumber.Format("%.2X", number);
        // This 1 is also the text that a refused operand falls back to in the tests.
        dialog.m_strV1 = dialog.m_strV2 = dialog.m_strV3 = "1";
        Family(family).SetUsed(number, TRUE);
    }
};

TEST_F(ArithmeticDialogTest, OperandsAreSigned16BitValues)
{
    // -32769 is one below the signed 16-bit range, so the edit goes back to 1, while -32768 stays.
    // A lone minus is kept as the start of a number.
    struct Case {
        const char* typed;
        const char* shown;
    } const cases[] = {{"-32768", "-32768"}, {"-32769", "1"}, {"99999", "1"}, {"1-", "1"}, {"-", "-"}, {"32767", "32767"}};
    for (const Case& c : cases) {
        CASDlg dialog;
        Prepare(dialog, CResourceTable::FAMILY_AS, 1);
        CString shown;
        Run(dialog, [&](CDialog& dlg) {
            Type(dlg, IDC_FB_V2, c.typed);
            shown = Text(dlg, IDC_FB_V2);
            PressOK(dlg);
        });
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(dialog.m_strV2, c.shown);
    }
}

TEST_F(ArithmeticDialogTest, NumbersAreHeldToTheFamily)
{
    // FB is 251, one more than the 250 AS blocks, so the edit returns to the block's own 05. Lower
    // case is accepted and shown in upper case.
    struct Case {
        int family;
        const char* typed;
        const char* shown;
    } const cases[] = {
        {CResourceTable::FAMILY_AS, "fa", "FA"}, {CResourceTable::FAMILY_AS, "FB", "05"},
        {CResourceTable::FAMILY_MD, "10", "10"}, {CResourceTable::FAMILY_MD, "11", "05"},   // the model has 16
    };
    for (const Case& c : cases) {
        CString shown;
        auto steps = [&](CDialog& dlg) {
            Type(dlg, IDC_BLOCK_NUMBER, c.typed);
            shown = Text(dlg, IDC_BLOCK_NUMBER);
        };
        if (c.family == CResourceTable::FAMILY_AS) {
            CASDlg dialog;
            Prepare(dialog, c.family, 5);
            Run(dialog, steps);
        } else {
            CMDDlg dialog;
            Prepare(dialog, c.family, 5);
            Run(dialog, steps);
        }
        EXPECT_EQ(shown, c.shown) << c.typed;
    }
}

TEST_F(ArithmeticDialogTest, AnotherBlocksNumberIsRefusedTheOwnAccepted)
{
    // Number 3 belongs to another block. Prepare marks 5 as used as well, so the dialog must tell
    // its own number from those of others by more than the used flag.
    Family(CResourceTable::FAMILY_MD).SetUsed(3, TRUE);
    struct Case {
        const char* typed;
        bool accepted;
    } const cases[] = {{"05", true}, {"3", false}, {"0", true}};
    for (const Case& c : cases) {
        // The fixture collects messages over the whole test, so each case starts with an empty
        // list.
        m_messages.clear();
        CMDDlg dialog;
        Prepare(dialog, CResourceTable::FAMILY_MD, 5);
        const INT_PTR result = Run(dialog, [&](CDialog& dlg) {
            Type(dlg, IDC_BLOCK_NUMBER, c.typed);
            PressOK(dlg);
        });
        EXPECT_EQ(result == IDOK, c.accepted) << c.typed;
        // The message shows the number with two digits even though a single 3 was typed.
        EXPECT_EQ(m_messages, c.accepted ? std::vector<CString>{} : std::vector<CString>{"MD 03 is used by another block!"});
    }
}

TEST_F(ArithmeticDialogTest, WiredOperandsAndRunningDiagramLockTheirEdits)
{
    // A wire locks only its own operand. A running diagram locks the number and all three
    // operands, wired or not, and leaves the current value box and the label editable.
    struct Case {
        int editable, wired2;
        std::vector<int> enabled;
    } const cases[] = {
        {1, 1, {IDC_BLOCK_NUMBER, IDC_FB_V1, IDC_FB_V3, IDC_FB_CURRENT, IDC_FB_LABEL}},
        {0, 0, {IDC_FB_CURRENT, IDC_FB_LABEL}},
    };
    for (const auto& c : cases) {
        CASDlg dialog;
        Prepare(dialog, CResourceTable::FAMILY_AS, 1);
        dialog.m_bEditable = c.editable;
        dialog.m_bV2Wired = c.wired2;
        dialog.m_strV2 = "7";
        std::vector<int> enabled;
        Run(dialog, [&](CDialog& dlg) {
            // Checked in the order of the expected lists, since the vectors are compared element
            // by element.
            for (int id : {IDC_BLOCK_NUMBER, IDC_FB_V1, IDC_FB_V2, IDC_FB_V3, IDC_FB_CURRENT, IDC_FB_LABEL})
                if (Enabled(dlg, id))
                    enabled.push_back(id);
            PressOK(dlg);
        });
        EXPECT_EQ(enabled, c.enabled) << c.editable << c.wired2;
        // OK hands back the operand unchanged even when its edit was disabled.
        EXPECT_EQ(dialog.m_strV2, "7");
    }
}

} // namespace
