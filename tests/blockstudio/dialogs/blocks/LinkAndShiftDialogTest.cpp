// The data-link dialog maps at most eight operands onto a group of link
// bits and refuses a link that runs past bit 64 or the family's last
// operand; the shift register dialog only offers outputs that exist.
#include "BlockDialogFixture.h"

#include "dialogs/function/CLinkDlg.h"
#include "dialogs/function/CShiftDlg.h"

namespace {

// Checks two dialogs that fit a run of operands into limited space: CLinkDlg for link bits and
// CShiftDlg for shift register outputs. For each, a fixture fills the dialog object from the model
// and the resource table, and callbacks then type, choose and press OK. Tests read the corrected
// texts while the dialog is up and the packed or computed numbers after it closes. Bad link
// entries are either corrected while typing or refused at OK with this one message.
const char kLinkError[] = "Error:\nlink bit number error!";

// Opens the link dialog on a model with eight link blocks. Tests that need outputs or markers set
// their counts before calling Prepare, because the table is rebuilt there.
class LinkDialogTest : public BlockDialogFixture {
protected:
    void Prepare(CLinkDlg& dialog)
    {
        m_model.m_nL = 8;
        RebuildTable();
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_strName = "L01";
    }
};

TEST_F(LinkDialogTest, OwnGroupFollowsTheStation)
{
    CLinkDlg dialog;
    Prepare(dialog);
    // Station 10 falls into group 2, counted from 0. That group starts at bit 2 * 8 + 1 = 17 and
    // ends at 24.
    dialog.m_nStationGroup = 10 % 8;
    bool groupEnabled = true, chosenEnabled = false;
    CString group;
    Run(dialog, [&](CDialog& shown) {
        group = Selected(shown, IDC_LINK_GROUP);
        groupEnabled = Enabled(shown, IDC_LINK_GROUP);
        CHeadlessBackend::ClickButton(&shown, IDC_LINK_FREE_GROUP);
        chosenEnabled = Enabled(shown, IDC_LINK_GROUP);
        // Group 7 is chosen and then given up for the own group, so the result must be bit 17
        // again and not 57.
        Choose(shown, IDC_LINK_GROUP, 7);
        CHeadlessBackend::ClickButton(&shown, IDC_LINK_OWN_GROUP);
        PressOK(shown);
    });
    EXPECT_EQ(group, "Bits 17~24");
    EXPECT_FALSE(groupEnabled);
    EXPECT_TRUE(chosenEnabled);
    EXPECT_EQ(dialog.m_nLinkBit, 17);
    EXPECT_EQ(dialog.m_nGroupMode, 0);
}

TEST_F(LinkDialogTest, LinkMustEndAtAnExistingOperandAndBit)
{
    m_model.m_nOutput = 8;
    // The last operand is first + count - 1. From 7, eight operands would end at 14, past the 8
    // outputs, while two end exactly at 8. In group 7 the bits start at 57, so eight of them end
    // at 64, the last bit. An empty or zero entry is refused.
    struct Case {
        const char* first;
        const char* count;
        int group;
        bool accepted;
    } const cases[] = {
        {"7", "8", 0, false}, {"1", "8", 0, true}, {"7", "2", 0, true}, {"1", "2", 7, true},
        {"1", "8", 7, true},  {"", "8", 0, false}, {"0", "1", 0, false}, {"1", "0", 0, false},
    };
    for (const Case& c : cases) {
        m_messages.clear();
        CLinkDlg dialog;
        Prepare(dialog);
        dialog.m_nFamily = 2;   // Q
        dialog.m_nGroupMode = 1;
        // Groups count from 0 and bits from 1, so group 0 gives bit 1 and group 7 gives bit 57.
        dialog.m_nLinkBit = c.group * 8 + 1;
        bool open = false;
        Run(dialog, [&](CDialog& shown) {
            Type(shown, IDC_LINK_FIRST, c.first);
            Type(shown, IDC_LINK_COUNT, c.count);
            PressOK(shown);
            open = shown.ContinueModal();
        });
        EXPECT_EQ(!open, c.accepted) << c.first << " " << c.count << " " << c.group;
        EXPECT_EQ(m_messages, c.accepted ? std::vector<CString>{} : std::vector<CString>{kLinkError});
    }
}

TEST_F(LinkDialogTest, FirstAndCountAreHeldToTheFamily)
{
    m_model.m_nOutput = 8;
    m_model.m_nMarker = 16;
    CLinkDlg dialog;
    Prepare(dialog);
    dialog.m_nFamily = 2;
    CString tooHigh, letter, count;
    Run(dialog, [&](CDialog& shown) {
        Type(shown, IDC_LINK_FIRST, "9");
        tooHigh = Text(shown, IDC_LINK_FIRST);
        // The letter spoils the whole entry: the edit shows 8 again, not 3.
        Type(shown, IDC_LINK_FIRST, "3x");
        letter = Text(shown, IDC_LINK_FIRST);
        Type(shown, IDC_LINK_COUNT, "9");
        count = Text(shown, IDC_LINK_COUNT);
        // The first operand goes back to 1 as soon as the family changes; the callback does not
        // press OK.
        Choose(shown, IDC_LINK_FAMILY, 4);   // M: the first operand starts again
    });
    EXPECT_EQ(tooHigh, "8");
    EXPECT_EQ(letter, "8");
    EXPECT_EQ(count, "8");
    EXPECT_EQ(dialog.m_nFirst, 1);
}

// Opens the shift register dialog with a kind, a start and a count. A test for another model
// family sets that on the dialog object after Prepare and before Run.
class ShiftDialogTest : public BlockDialogFixture {
protected:
    void Prepare(CShiftDlg& dialog, int kind, int start, int count)
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        // Kind and start share one number, with the kind above the low eight bits: kind 1 with
        // start 5 is 261.
        dialog.m_nKindStart = kind * 256 + start;
        dialog.m_nCount = count;
    }
};

TEST_F(ShiftDialogTest, CountsOfferedFitTheKind)
{
    // The list ends at eight or at the last output of the kind, whichever comes first. Kind 1 ends
    // at 0x0C, so a start at 0x0B leaves two; kind 0 ends at 8 and kind 2 at 0x3F.
    struct Case {
        int kind, start;
        const char* counts;
    } const cases[] = {
        {1, 5, "1,2,3,4,5,6,7,8"}, {1, 0x0B, "1,2"}, {0, 1, "1,2,3,4,5,6,7,8"}, {0, 7, "1,2"}, {2, 0x3E, "1,2"},
    };
    for (const Case& c : cases) {
        CShiftDlg dialog;
        Prepare(dialog, c.kind, c.start, 1);
        CString counts, start;
        Run(dialog, [&](CDialog& shown) {
            counts = ComboItems(shown, IDC_SHIFT_COUNT);
            start = Text(shown, IDC_SHIFT_START);
        });
        EXPECT_EQ(counts, c.counts) << c.kind << " " << c.start;
        CString expected;
        expected.Format("%.2X", c.start);
        EXPECT_EQ(start, expected);
    }
}

TEST_F(ShiftDialogTest, StartEntryKeepsTwoDigitsThatFit)
{
    // An empty or zero start becomes 01, one digit is padded and letters are raised to capitals.
    // Of "123" the last two digits stay. Text that is not hexadecimal or lies past the last output
    // brings back the earlier 05.
    struct Case {
        int kind;
        const char* typed;
        int caret;   // where the user types: the text is "05" before
        const char* shown;
    } const cases[] = {
        {1, "", 0, "01"},    {1, "00", 0, "01"},  {1, "3", 0, "03"},   {1, "0a", 0, "0A"}, {1, "0A5", 2, "0A"},
        {2, "123", 0, "23"}, {1, "0G", 0, "05"},  {1, "0D", 0, "05"},  // Y0D is past the last Y output
        {1, "051", 3, "05"},
    };
    for (const Case& c : cases) {
        CShiftDlg dialog;
        Prepare(dialog, c.kind, 5, 1);
        CString shown;
        Run(dialog, [&](CDialog& dlg) {
            auto* edit = static_cast<CEdit*>(dlg.GetDlgItem(IDC_SHIFT_START));
            if (c.caret > 0) {
                // A character typed at the caret of a full text.
                edit->SetSel(c.caret - 1, c.caret - 1);
                // For "0A5" with caret 2 this inserts "A" after the "0" of "05", and the digit
                // pushed out behind the caret is dropped, which leaves "0A". For "051" the new
                // digit comes at the end and is itself dropped.
                edit->ReplaceSel(CString(c.typed).Mid(c.caret - 1, 1));
            } else {
                Type(dlg, IDC_SHIFT_START, c.typed);
            }
            shown = Text(dlg, IDC_SHIFT_START);
            PressOK(dlg);
        });
        EXPECT_EQ(shown, c.shown) << c.typed;
        // The start is read as hexadecimal: "0A" is 10, so kind 1 gives 256 + 10 = 266.
        EXPECT_EQ(dialog.m_nKindStart, c.kind * 256 + std::strtol(c.shown, nullptr, 16)) << c.typed;
    }
}

TEST_F(ShiftDialogTest, KindChangeStartsAgainAtTheFirstOutput)
{
    CShiftDlg dialog;
    Prepare(dialog, 1, 5, 2);
    CString start;
    EXPECT_EQ(Run(dialog, [&](CDialog& shown) {
                  Choose(shown, IDC_SHIFT_KIND, 2);
                  start = Text(shown, IDC_SHIFT_START);
                  // The list starts at a count of 1, so index 5 is a count of 6. It can be chosen
                  // because the new start of 01 leaves room for all eight.
                  Choose(shown, IDC_SHIFT_COUNT, 5);
                  PressOK(shown);
              }),
              IDOK);
    EXPECT_EQ(start, "01");
    EXPECT_EQ(dialog.m_nKindStart, 2 * 256 + 1);
    EXPECT_EQ(dialog.m_nCount, 6);
}

TEST_F(ShiftDialogTest, CompactModelFamilyOffersQAndYWithAFixedStart)
{
    CShiftDlg dialog;
    Prepare(dialog, 0, 1, 8);
    // In this family the start cannot be edited and the kind list is reduced to two entries.
    dialog.m_nModelFamily = 1;
    CString kinds;
    bool startEnabled = true;
    Run(dialog, [&](CDialog& shown) {
        kinds = ComboItems(shown, IDC_SHIFT_KIND);
        startEnabled = Enabled(shown, IDC_SHIFT_START);
    });
    EXPECT_EQ(kinds, "Q,Y");
    EXPECT_FALSE(startEnabled);
}

} // namespace
