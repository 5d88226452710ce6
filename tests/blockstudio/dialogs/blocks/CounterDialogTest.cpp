// The counter dialog: which modes it offers, how it shows its values, the
// controls of the 1 kHz compare mode and the refusal of a taken number.
#include "BlockDialogFixture.h"

#include "dialogs/function/CCounterDlg.h"

namespace {

// Checks CCounterDlg: the mode list it builds, the form of its numbers, the fields of the fast
// compare mode and the number check. Prepare sets mode and number, then a test may add model
// flags, presets or locks before the dialog opens. A callback then reads or operates the controls,
// and the members of the dialog object are examined after it closes.
class CounterDialogTest : public BlockDialogFixture {
protected:
    // The number is written as two hexadecimal digits, as in "04", and marked used as the block's
    // own.
    void Prepare(CCounterDlg& dialog, int mode, int number)
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_nMode = mode;
        dialog.m_strNumber.Format("%.2X", number);
        Family(CResourceTable::FAMILY_COUNTER).SetUsed(number, TRUE);
    }
};

TEST_F(CounterDialogTest, FastModesAreOfferedWhileFewerThanTwoCountersUseThem)
{
    // Modes 7 and 8 are offered while fewer than two other counters take a fast input. With a
    // count of 2, a counter in mode 6 or 7 is one of the two itself, which leaves one other, so
    // both modes appear. Mode 0 leaves two others, so they do not. With flags 8 they are missing
    // even at a count of 0.
    struct Case {
        int flags, fastCounters, mode;
        const char* items;
    } const cases[] = {
        {0, 2, 0, "0,1,2,3,4,5,6"},
        {0, 2, 6, "0,1,2,3,4,5,6,7,8"},
        {0, 2, 7, "0,1,2,3,4,5,6,7,8"},
        {0, 2, 8, "0,1,2,3,4,5,6"},   // mode 8 counts no fast input
        {0, 1, 8, "0,1,2,3,4,5,6,7,8"},
        {8, 0, 0, "0,1,2,3,4,5,6"},
        {8, 0, 6, "0,1,2,3,4,5,6"},
    };
    for (const Case& c : cases) {
        CCounterDlg dialog;
        Prepare(dialog, c.mode, 1);
        dialog.m_nModelFlags = c.flags;
        dialog.m_nFastCounterCount = c.fastCounters;
        CString items;
        Run(dialog, [&](CDialog& shown) { items = ComboItems(shown, IDC_COUNTER_MODE); });
        EXPECT_EQ(items, c.items) << c.flags << " " << c.fastCounters << " " << c.mode;
    }
}

TEST_F(CounterDialogTest, ValuesAreShownInTheirFixedForms)
{
    // A preset is padded to six digits, which 999999 just fills. A fixed time has two digits on
    // each side of the point, so 5 becomes "05.00".
    struct Case {
        int mode;
        int preset;
        float fixedTime;
        int id;
        const char* shown;
    } const cases[] = {
        {0, 42, 0, IDC_COUNTER_PRESET, "000042"},
        {6, 999999, 0, IDC_COUNTER_PRESET, "999999"},
        {7, 0, 5.0f, IDC_COUNTER_FIXED_TIME, "05.00"},
        {7, 0, 12.5f, IDC_COUNTER_FIXED_TIME, "12.50"},
    };
    for (const Case& c : cases) {
        CCounterDlg dialog;
        Prepare(dialog, c.mode, 1);
        dialog.m_nPreset = c.preset;
        dialog.m_fFixedTime = c.fixedTime;
        CString text;
        Run(dialog, [&](CDialog& shown) { text = Text(shown, c.id); });
        EXPECT_EQ(text, c.shown) << c.mode;
    }
}

TEST_F(CounterDialogTest, CompareModeShowsItsValuesEachLockedByItsPin)
{
    CCounterDlg dialog;
    Prepare(dialog, CCounterDlg::kFastCompareMode, 1);
    dialog.m_nUpper = 900;
    dialog.m_nLower = 100;
    // This lock closes the upper value only: the fixed time and the lower value remain in the list
    // of enabled fields.
    dialog.m_bLock2 = TRUE;
    std::vector<int> enabled;
    // Despite its name, hiddenElsewhere receives true if a compare field is still visible after
    // the mode change, so the test expects false.
    bool shown7 = false, hiddenElsewhere = true;
    CString upper;
    // The callback is registered under the dialog's id and must be in place before DoModal, which
    // runs it.
    m_backend.OnDialog(CCounterDlg::IDD, [&](CDialog& shown) {
        shown7 = Visible(shown, IDC_COUNTER_FIXED_TIME) && Visible(shown, IDC_COUNTER_LOWER);
        for (int id : {IDC_COUNTER_PRESET, IDC_COUNTER_FIXED_TIME, IDC_COUNTER_UPPER, IDC_COUNTER_LOWER})
            if (Enabled(shown, id))
                enabled.push_back(id);
        upper = Text(shown, IDC_COUNTER_UPPER);
        Choose(shown, IDC_COUNTER_MODE, 1);
        hiddenElsewhere = Visible(shown, IDC_COUNTER_FIXED_TIME) || Visible(shown, IDC_COUNTER_UPPER);
        // Returning to the compare mode before OK shows that its fields open again and that a
        // value typed then is handed back.
        Choose(shown, IDC_COUNTER_MODE, 8);
        Type(shown, IDC_COUNTER_LOWER, "250");
        PressOK(shown);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(shown7);
    EXPECT_EQ(enabled, (std::vector<int>{IDC_COUNTER_FIXED_TIME, IDC_COUNTER_LOWER}));
    // The upper value is shown without the zeros that pad a preset.
    EXPECT_EQ(upper, "900");
    EXPECT_FALSE(hiddenElsewhere);
    EXPECT_EQ(dialog.m_nLower, 250);
    EXPECT_EQ(dialog.m_nMode, CCounterDlg::kFastCompareMode);
}

TEST_F(CounterDialogTest, OwnNumberIsAcceptedAnotherCountersRefused)
{
    // Counter 2 belongs to another block; 4 is this block's own and 5 is free, so both of those
    // pass.
    Family(CResourceTable::FAMILY_COUNTER).SetUsed(2, TRUE);
    struct Case {
        const char* typed;
        bool accepted;
    } const cases[] = {{"04", true}, {"05", true}, {"02", false}};
    for (const Case& c : cases) {
        m_messages.clear();
        CCounterDlg dialog;
        Prepare(dialog, 0, 4);
        const INT_PTR result = Run(dialog, [&](CDialog& shown) {
            Type(shown, IDC_BLOCK_NUMBER, c.typed);
            PressOK(shown);
        });
        EXPECT_EQ(result == IDOK, c.accepted) << c.typed;
        // A refusal gives exactly one message, not one for the typing and another for OK.
        EXPECT_EQ(m_messages.size(), c.accepted ? 0u : 1u) << c.typed;
    }
}

TEST_F(CounterDialogTest, WhileRunningOnlyLabelAndCurrentValueAreEditable)
{
    CCounterDlg dialog;
    Prepare(dialog, CCounterDlg::kFastCompareMode, 1);
    dialog.m_bEditable = FALSE;
    std::vector<int> enabled;
    Run(dialog, [&](CDialog& shown) {
        // The compare mode is used here because it has the most value fields that could wrongly
        // stay open.
        for (int id : {IDC_BLOCK_NUMBER, IDC_COUNTER_MODE, IDC_COUNTER_PRESET, IDC_COUNTER_FIXED_TIME,
                       IDC_COUNTER_UPPER, IDC_COUNTER_LOWER, IDC_COUNTER_CURRENT, IDC_BLOCK_LABEL})
            if (Enabled(shown, id))
                enabled.push_back(id);
    });
    EXPECT_EQ(enabled, (std::vector<int>{IDC_COUNTER_CURRENT, IDC_BLOCK_LABEL}));
}

} // namespace
