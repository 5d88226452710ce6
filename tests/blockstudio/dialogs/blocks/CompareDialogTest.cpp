// The analog comparator dialog: the modes of each model family, the
// constants each mode uses, their forms, and the refusal of a taken number.
#include "BlockDialogFixture.h"

#include "dialogs/function/CAnalogCompareDlg.h"

namespace {

// Checks CAnalogCompareDlg by opening it in a chosen mode and model family and recording which
// value fields are visible and enabled. Look takes that snapshot inside the Run callback, while
// the controls exist, and the expectations read it after Run returns. Mode, family, lock and
// editable flags are set on the dialog object before it opens. The remaining tests cover the
// number formats, the check of the block number and the locks while the diagram runs.
class CompareDialogTest : public BlockDialogFixture {
protected:
    // Comparator 3 is marked used as the block's own number, so the number test can tell it from
    // one that another block holds.
    void Prepare(CAnalogCompareDlg& dialog, int mode)
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_nMode = mode;
        dialog.m_strNumber = "03";
        Family(CResourceTable::FAMILY_COMPARE).SetUsed(3, TRUE);
    }
    // a, b and reference record whether a field is enabled; ayShown and ayCurrentShown record
    // whether the second value and its current value are visible.
    struct Seen {
        bool a, b, reference, ayShown, ayCurrentShown;
    };
    static Seen Look(CDialog& shown)
    {
        return {Enabled(shown, IDC_COMPARE_VALUE_A), Enabled(shown, IDC_COMPARE_VALUE_B),
                Enabled(shown, IDC_COMPARE_REFERENCE), Visible(shown, IDC_COMPARE_VALUE_B),
                Visible(shown, IDC_COMPARE_CURRENT_B)};
    }
};

TEST_F(CompareDialogTest, EachModeShowsTheValuesItUses)
{
    // In family 0 the constants are open except in mode 5, which shows them locked. Modes 3 and 7
    // there hide the second value, as mode 3 does in family 1. Family 1 leaves only the reference
    // open in both modes tried.
    struct Case {
        int family, mode;
        bool a, b, reference, ayShown;
    } const cases[] = {
        {0, 0, true, true, true, true},      {0, 5, false, false, false, true},
        {0, 3, true, true, true, false},     {0, 7, true, true, true, false},
        {1, 0, false, false, true, true},    {1, 3, false, false, true, false},
    };
    for (const Case& c : cases) {
        CAnalogCompareDlg dialog;
        Prepare(dialog, c.mode);
        dialog.m_nModelFamily = c.family;
        Seen seen{};
        CString items;
        Run(dialog, [&](CDialog& shown) {
            seen = Look(shown);
            items = ComboItems(shown, IDC_COMPARE_MODE);
        });
        EXPECT_EQ(items, c.family == 1 ? "0,1,2,3,4,5" : "0,1,2,3,4,5,6,7");
        EXPECT_EQ(seen.a, c.a) << c.family << " " << c.mode;
        EXPECT_EQ(seen.reference, c.reference) << c.family << " " << c.mode;
        EXPECT_EQ(seen.ayShown, c.ayShown) << c.family << " " << c.mode;
        EXPECT_EQ(seen.ayCurrentShown, c.ayShown) << c.family << " " << c.mode;
        // Whether a hidden second value is enabled makes no difference to the user, so it is
        // compared only when shown.
        if (c.ayShown) {
            EXPECT_EQ(seen.b, c.b) << c.family << " " << c.mode;
        }
    }
}

TEST_F(CompareDialogTest, ModeChangeFollowsTheModeAndTheCompactFamily)
{
    CAnalogCompareDlg dialog;
    Prepare(dialog, 0);
    dialog.m_nModelFamily = 1;
    Seen toZero{}, toThree{};
    CString text;
    Run(dialog, [&](CDialog& shown) {
        Choose(shown, IDC_COMPARE_MODE, 0);
        // The snapshot is taken straight after the choice and before OK, so it shows that the
        // fields follow the list at once.
        toZero = Look(shown);
        Choose(shown, IDC_COMPARE_MODE, 4);
        toThree = Look(shown);
        text = Text(shown, IDC_MODE_TEXT);
        PressOK(shown);
    });
    EXPECT_FALSE(toZero.reference);
    EXPECT_FALSE(toThree.a);
    EXPECT_TRUE(toThree.reference);
    EXPECT_FALSE(toThree.ayShown);
    EXPECT_EQ(text, "Reference value >=Ax");
    EXPECT_EQ(dialog.m_nMode, 3);
}

TEST_F(CompareDialogTest, ValuesShowWithTwoDecimalsAndWiredPinsLockTheirs)
{
    CAnalogCompareDlg dialog;
    Prepare(dialog, 0);
    // The nearest float lies slightly below 0.295, so plain formatting to two decimals would give
    // 0.29. The expected "00.30" therefore pins the rounding as well as the two digits before the
    // point.
    dialog.m_fReference = 0.295f;
    dialog.m_fValueB = 12.5f;
    dialog.m_nSetting = 7;
    dialog.m_bLockA = TRUE;   // the caller zeroes the constant of a wired pin
    CString reference, a, b, setting;
    bool aEnabled = true;
    Run(dialog, [&](CDialog& shown) {
        reference = Text(shown, IDC_COMPARE_REFERENCE);
        a = Text(shown, IDC_COMPARE_VALUE_A);
        b = Text(shown, IDC_COMPARE_VALUE_B);
        setting = Text(shown, IDC_COMPARE_SETTING);
        aEnabled = Enabled(shown, IDC_COMPARE_VALUE_A);
        // Input need not have the padded form: "3.5" is read back as 3.5.
        Type(shown, IDC_COMPARE_REFERENCE, "3.5");
        PressOK(shown);
    });
    EXPECT_EQ(reference, "00.30");
    EXPECT_EQ(a, "00.00");
    EXPECT_EQ(b, "12.50");
    EXPECT_EQ(setting, "7");
    EXPECT_FALSE(aEnabled);
    EXPECT_FLOAT_EQ(dialog.m_fReference, 3.5f);
}

TEST_F(CompareDialogTest, OwnNumberIsAcceptedAnotherComparatorsRefused)
{
    // Number 4 belongs to another comparator, 3 is the block's own and 5 is free. The taken number
    // is typed without its zero, so the check must compare numbers and not texts.
    Family(CResourceTable::FAMILY_COMPARE).SetUsed(4, TRUE);
    struct Case {
        const char* typed;
        bool accepted;
    } const cases[] = {{"03", true}, {"4", false}, {"5", true}};
    for (const Case& c : cases) {
        m_messages.clear();
        CAnalogCompareDlg dialog;
        Prepare(dialog, 0);
        const INT_PTR result = Run(dialog, [&](CDialog& shown) {
            Type(shown, IDC_COMPARE_NUMBER, c.typed);
            PressOK(shown);
        });
        EXPECT_EQ(result == IDOK, c.accepted) << c.typed;
        // A message must appear exactly when the number is refused.
        EXPECT_EQ(m_messages.empty(), c.accepted) << c.typed;
    }
}

TEST_F(CompareDialogTest, WhileRunningLabelAndCurrentValuesStayEditable)
{
    CAnalogCompareDlg dialog;
    Prepare(dialog, 0);
    // The current values belong to the running diagram and so stay open, while the settings of the
    // block are locked.
    dialog.m_bEditable = FALSE;
    std::vector<int> enabled;
    Run(dialog, [&](CDialog& shown) {
        for (int id : {IDC_COMPARE_NUMBER, IDC_COMPARE_MODE, IDC_COMPARE_VALUE_A, IDC_COMPARE_VALUE_B,
                       IDC_COMPARE_REFERENCE, IDC_COMPARE_SETTING, IDC_COMPARE_CURRENT_A, IDC_COMPARE_CURRENT_B,
                       IDC_BLOCK_LABEL})
            if (Enabled(shown, id))
                enabled.push_back(id);
    });
    EXPECT_EQ(enabled, (std::vector<int>{IDC_COMPARE_CURRENT_A, IDC_COMPARE_CURRENT_B, IDC_BLOCK_LABEL}));
}

} // namespace
