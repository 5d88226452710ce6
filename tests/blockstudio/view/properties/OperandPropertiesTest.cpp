// The properties of operand blocks: the operand change with its marks and
// renames, the undo step of every edit, and the values the dialogs carry.
#include "PropertiesFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CHMI.h"
#include "blocks/function/CShift.h"
#include "dialogs/analog/CAQDlg.h"
#include "dialogs/analog/CAinputDlg.h"
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CASDlg.h"
#include "dialogs/function/CDRDlg.h"
#include "dialogs/blocks/CInputDlg.h"
#include "dialogs/function/CMDDlg.h"
#include "dialogs/function/CMXDlg.h"
#include "dialogs/function/CPIDDlg.h"
#include "dialogs/function/CShiftDlg.h"

namespace {

using R = CResourceTable;

class OperandPropertiesTest : public PropertiesFixture {};

// Every row puts another block on the same diagram, so the undo steps are compared with the count
// taken just before the edit and not with a fixed number.
TEST_F(OperandPropertiesTest, CancelRecordsAStepForOperandsButNotForCalculatingBlocks)
{
    struct Case {
        int type;
        const char* name;
        UINT dialog;
        // Serves both checks at once: true expects one more undo step and a modified document,
        // false expects neither.
        bool recorded;
    };
    const Case cases[] = {
        {BlockType::Input, "I01", CInputDlg::IDD, true},
        {BlockType::DataRegister, "B001", CDRDlg::IDD, false},
        {BlockType::AddSubtract, "B002", CASDlg::IDD, false},
        {BlockType::MulDiv, "B003", CMDDlg::IDD, false},
        {BlockType::Pid, "B004", CPIDDlg::IDD, false},
        {BlockType::Multiplexer, "B005", CMXDlg::IDD, false},
        {BlockType::Ramp, "B006", CARDlg::IDD, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CItemBase* block = AddBlock(c.type, c.name);
        // Needed in each pass: the I01 row leaves the document modified, and the B001 row after it
        // expects an unmodified one.
        Doc().SetModifiedFlag(FALSE);
        const int steps = UndoSteps();
        Answer(c.dialog, PressCancel);
        m_view->EditBlockProperties(IndexOf(block));
        EXPECT_EQ(UndoSteps(), steps + (c.recorded ? 1 : 0));
        EXPECT_EQ(Doc().IsModified() != FALSE, c.recorded);
    }
}

TEST_F(OperandPropertiesTest, AnotherInputMovesItsMarkAndRenamesItsWiresAndSplitLabels)
{
    // The mark is set by hand, so that I01 counts as taken and its release after the rename can be
    // seen.
    Family(R::FAMILY_I).SetUsed(1, TRUE);
    CItemBase* input = AddBlock(BlockType::Input, "I01", {0});
    AddBlock(BlockType::Output, "Q01", {}, {1});
    Wire("I01", 0, "Q01", 1);
    CItemBase* split = AddBlock(BlockType::SplitPoint, "1100");
    // A split point repeats the name of the signal it carries, so its label has to follow the
    // rename.
    split->m_strLabel = "I01";
    CItemBase* other = AddBlock(BlockType::SplitPoint, "1101");
    // Begins with the letters I01 but names I010. Replacing by prefix would turn it into "I030/2";
    // the label has to stay as it is.
    other->m_strLabel = "I010/2";

    Answer(CInputDlg::IDD, [](CDialog& shown) {
        Choose(shown, IDC_OPERAND_LIST, 2);   // I01, I02, I03: I03
        PressOK(shown);
    });
    m_view->EditBlockProperties(IndexOf(input));

    EXPECT_EQ(input->m_strName, "I03");
    EXPECT_FALSE(Family(R::FAMILY_I).IsUsed(1));
    EXPECT_TRUE(Family(R::FAMILY_I).IsUsed(3));
    // The name is kept in several places, and each is checked for itself: the wire's source, the
    // owner of the output pin, and the source noted in the input pin of Q01. One left at I01 would
    // break the link between block and wire.
    EXPECT_EQ(WireAt("Q01", 1, kInput), "I03");
    EXPECT_NE(FindPin("I03", 0, kOutput), nullptr);
    EXPECT_EQ(FindPin("Q01", 1, kInput)->m_strSource, "I03");
    EXPECT_EQ(split->m_strLabel, "I03");
    EXPECT_EQ(other->m_strLabel, "I010/2");
}

// A screen field that shows the input by its old name has nothing to show
// after the rename; a label-only change keeps every field.
TEST_F(OperandPropertiesTest, RenamingAnInputBlanksTheScreenFieldsOfItsOldName)
{
    Family(R::FAMILY_I).SetUsed(1, TRUE);
    // I02 is marked as taken by the second input. The list then leaves it out, which is why index
    // 1 means I03 further down.
    Family(R::FAMILY_I).SetUsed(2, TRUE);
    CItemBase* input = AddBlock(BlockType::Input, "I01", {0});
    AddBlock(BlockType::Input, "I02", {0});
    auto* screen = static_cast<CHMI*>(AddBlock(BlockType::Hmi, "H1F", {}, {1}));
    // Eleven characters: each field is the byte F2 followed by a three-letter name. The hex escape
    // ends at the I, which is no hex digit, so byte and name can stand in one literal.
    const std::string fields = "a\xF2I01b\xF2I02c";
    std::copy(fields.begin(), fields.end(), screen->m_chText);
    // Reads the screen text anew at each call, cut to the length written above; the copy put no
    // terminator behind it.
    auto firstRow = [&] { return std::string(screen->m_chText, fields.size()); };

    // First edit: only the label changes, the name stays I01, and so the row must come back
    // unchanged.
    Answer(CInputDlg::IDD, [](CDialog& shown) {
        Type(shown, IDC_LABEL_1004, "Start");
        PressOK(shown);
    });
    m_view->EditBlockProperties(IndexOf(input));
    EXPECT_EQ(firstRow(), fields);

    Answer(CInputDlg::IDD, [](CDialog& shown) {
        Choose(shown, IDC_OPERAND_LIST, 1);   // I01, I03: I03
        PressOK(shown);
    });
    m_view->EditBlockProperties(IndexOf(input));
    // Stops here if the rename did not happen, since the blanked row below would then say nothing
    // about it.
    ASSERT_EQ(input->m_strName, "I03");
    // The F2 byte and the three letters of I01 become four blanks, so the b and the field of I02
    // keep their columns.
    EXPECT_EQ(firstRow(), "a    b\xF2I02c");
}

TEST_F(OperandPropertiesTest, ANameOutsideTheFamilyReleasesNoOtherMark)
{
    // I01 is marked although no block here bears the name. I99 has no place in the family, so
    // giving it up must not free this mark, while the new name I02 still gets its own.
    Family(R::FAMILY_I).SetUsed(1, TRUE);
    CItemBase* input = AddBlock(BlockType::Input, "I99", {0});
    Answer(CInputDlg::IDD, [](CDialog& shown) {
        Choose(shown, IDC_OPERAND_LIST, 0);   // I02, the first free
        PressOK(shown);
    });
    m_view->EditBlockProperties(IndexOf(input));
    EXPECT_EQ(input->m_strName, "I02");
    EXPECT_TRUE(Family(R::FAMILY_I).IsUsed(1));
    EXPECT_TRUE(Family(R::FAMILY_I).IsUsed(2));
}

TEST_F(OperandPropertiesTest, AnalogChannelsOutsideTheTablesAreLeftAlone)
{
    // Three ways to miss the tables: a number too high, a number with a letter in it, and no
    // number at all.
    for (const char* name : {"Ai99", "Ai0A", "Ai"}) {
        SCOPED_TRACE(name);
        CItemBase* input = AddBlock(BlockType::AnalogInput, name, {0});
        // Starts at a value the check would refuse, so 0.0 proves both that the dialog opened and
        // that it was handed a zero.
        float shown = -1.0f;
        Answer(CAinputDlg::IDD, [&](CDialog& dialog) {
            shown = static_cast<CAinputDlg&>(dialog).m_fValue;
            dialog.EndDialog(IDOK);
        });
        m_view->EditBlockProperties(IndexOf(input));
        EXPECT_EQ(shown, 0.0f);
    }
}

// Pressing OK with the selection untouched must neither release I01 nor take the next free
// operand, so the marks of both I01 and I02 are checked.
TEST_F(OperandPropertiesTest, ALabelOnlyChangeKeepsNameAndMarks)
{
    Family(R::FAMILY_I).SetUsed(1, TRUE);
    CItemBase* input = AddBlock(BlockType::Input, "I01", {0});
    Answer(CInputDlg::IDD, [](CDialog& shown) {
        Type(shown, IDC_LABEL_1004, "Start");
        PressOK(shown);
    });
    m_view->EditBlockProperties(IndexOf(input));
    EXPECT_EQ(input->m_strLabel, "Start");
    EXPECT_EQ(input->m_strName, "I01");
    EXPECT_TRUE(Family(R::FAMILY_I).IsUsed(1));
    EXPECT_FALSE(Family(R::FAMILY_I).IsUsed(2));
}

// Calls the rename directly, without a dialog. The rows cover a plain name, a name with a number
// after the slash (AT01/3 becomes AT03/3), a name with a hyphen, an unrelated label, and a longer
// name that merely starts with the old one (I01X stays).
TEST_F(OperandPropertiesTest, RenamesFindWholeNamesOfAnyLength)
{
    struct Case {
        const char* oldName;
        const char* newName;
        const char* label;
        const char* expected;
    };
    const Case cases[] = {
        {"Ai01", "Ai02", "Ai01", "Ai02"},
        {"AT01", "AT03", "AT01/3", "AT03/3"},
        {"HS-I01", "HS-I02", "HS-I01", "HS-I02"},
        {"I01", "I03", "B003/2", "B003/2"},
        {"I01", "I03", "I01X", "I01X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Split points of earlier rows stay on the diagram; the check looks at the one added in
        // this pass.
        CItemBase* split = AddBlock(BlockType::SplitPoint, "1100");
        split->m_strLabel = c.label;
        m_view->RenameInWires(c.oldName, c.newName);
        EXPECT_EQ(split->m_strLabel, c.expected);
    }
}

TEST_F(OperandPropertiesTest, ASplitPointOpensNothingAndRecordsNothing)
{
    CItemBase* split = AddBlock(BlockType::SplitPoint, "1100");
    bool opened = false;
    // Catches a dialog of whatever template, since the test claims that none opens. Cancelling it
    // lets the test go on and fail at the check.
    m_backend.OnAnyDialog([&](CDialog& shown) {
        opened = true;
        PressCancel(shown);
    });
    const int steps = UndoSteps();
    m_view->EditBlockProperties(IndexOf(split));
    EXPECT_FALSE(opened);
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(OperandPropertiesTest, AnalogOutputShowsItsRawValueOnAThousandScale)
{
    // Both ends and the middle of the raw range: 4095 gives the full 1000, and 2048 * 1000 / 4095
    // = 500.1 gives 500.
    const std::pair<int, int> cases[] = {{4095, 1000}, {2048, 500}, {0, 0}};
    Family(R::FAMILY_AQ).SetUsed(1, TRUE);
    CItemBase* output = AddBlock(BlockType::AqOutput, "AQ01", {}, {1});
    for (const auto& c : cases) {
        // Slot 11 of the device data is where the raw value of AQ01 is read from. It is set before
        // the dialog opens, and the block's value is checked after OK.
        m_view->m_nDeviceData[11] = c.first;
        Answer(CAQDlg::IDD, PressOK);
        m_view->EditBlockProperties(IndexOf(output));
        EXPECT_EQ(static_cast<CAQ*>(output)->m_nOutput, c.second) << c.first;
    }
}

// The dialog carries family and first number as one value, family * 256 + first: 3 * 256 + 232 =
// 1000. Opening and confirming it must give back the same pair.
TEST_F(OperandPropertiesTest, ShiftRunSurvivesItsCombinedValue)
{
    CShift* shift = static_cast<CShift*>(AddBlock(BlockType::Shift, "S01", {}, {1}));
    shift->m_nFamily = 3;
    shift->m_nFirst = 232;
    int shown = 0;
    Answer(CShiftDlg::IDD, [&](CDialog& dialog) {
        shown = static_cast<CShiftDlg&>(dialog).m_nKindStart;
        dialog.EndDialog(IDOK);
    });
    m_view->EditBlockProperties(IndexOf(shift));
    EXPECT_EQ(shown, 1000);
    EXPECT_EQ(shift->m_nFamily, 3);
    EXPECT_EQ(shift->m_nFirst, 232);

    // A value typed in the dialog is split into its high and low parts.
    for (int combined : {1000, 255, 256}) {
        SCOPED_TRACE(combined);
        Answer(CShiftDlg::IDD, [combined](CDialog& dialog) {
            // The member is set directly and the dialog ended without a click on its OK button, so
            // the number reaches the view as written here and not as read from the controls.
            static_cast<CShiftDlg&>(dialog).m_nKindStart = combined;
            dialog.EndDialog(IDOK);
        });
        m_view->EditBlockProperties(IndexOf(shift));
        EXPECT_EQ(shift->m_nFamily, combined / 256);
        EXPECT_EQ(shift->m_nFirst, combined % 256);
    }
}

} // namespace
