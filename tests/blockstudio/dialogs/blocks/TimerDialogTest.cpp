// The timer dialog: presets that keep their digits across time bases, the
// controls of each mode, the number entry and the refusals of OK.
#include "BlockDialogFixture.h"

#include "dialogs/function/CTimerDlg.h"
#include "dialogs/function/TimerPresets.h"

namespace {

// Timer numbers, modes and presets are typed or chosen in a running dialog, and the tests compare
// the controls during the run and the members after OK. Prepare sets the current and the opening
// mode to the same value and marks the block's own number as used; tests that need another
// starting point change the members afterwards. The number is checked in two stages: typing
// refuses what cannot be a number in range, while OK turns 0 into 1 and refuses a number held by
// another block. The count of free timers matters when a block becomes a twin, which takes two
// numbers.
class TimerDialogTest : public BlockDialogFixture {
protected:
    void Prepare(CTimerDlg& dialog, int mode, int number)
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_nMode = dialog.m_nOpeningMode = mode;
        // Numbers are shown as two hexadecimal digits, so 5 becomes "05".
        dialog.m_strNumber.Format("%.2X", number);
        Family(CResourceTable::FAMILY_TIMER).SetUsed(number, TRUE);
    }
    COperandFamily& Timers() { return Family(CResourceTable::FAMILY_TIMER); }
};

TEST_F(TimerDialogTest, PresetKeepsItsDigitsAcrossTimeBases)
{
    // The four digits stay and only the point moves: base 0 has two decimals, base 1 has one,
    // bases 2 and 3 have none. So 5.00 in base 0 holds the digits 0500, which read "050.0" in base
    // 1 and "0500" in base 2. In the same way 123 in base 2 holds 0123 and reads "012.3" in base
    // 1.
    struct Case {
        float value;
        int from, to;
        const char* shown;
    } const cases[] = {
        {12.34f, 0, 3, "1234"}, {1234.0f, 3, 0, "12.34"}, {123.4f, 1, 0, "12.34"}, {123.0f, 2, 1, "012.3"},
        {5.0f, 0, 1, "050.0"},  {5.0f, 0, 2, "0500"},     {5.0f, 0, 3, "0500"},    {500.0f, 2, 3, "0500"},
        {12.3f, 1, 3, "0123"},  {123.0f, 3, 1, "012.3"},  {5.0f, 0, 0, "05.00"},
    };
    for (const Case& c : cases) {
        const float converted = TimerPresets::Convert(c.value, c.from, c.to);
        EXPECT_EQ(TimerPresets::Format(converted, c.to), c.shown) << c.value << " " << c.from << "->" << c.to;
    }
}

TEST_F(TimerDialogTest, TimeBaseChangeConvertsThePresetAndItsUnit)
{
    CTimerDlg dialog;
    Prepare(dialog, 0, 1);
    dialog.m_fPreset1 = 12.34f;
    CString minutes, unit, back;
    Run(dialog, [&](CDialog& shown) {
        Choose(shown, IDC_TIMER_BASE1, 3);
        minutes = Text(shown, IDC_TIMER_PRESET1);
        unit = Text(shown, IDC_TIMER_UNIT1);
        Choose(shown, IDC_TIMER_BASE1, 0);
        back = Text(shown, IDC_TIMER_PRESET1);
        // The base is changed a third time so that OK stores the converted value: 1234 with base
        // 3, not the 12.34 the dialog opened with.
        Choose(shown, IDC_TIMER_BASE1, 3);
        PressOK(shown);
    });
    EXPECT_EQ(minutes, "1234");
    EXPECT_EQ(unit, "Min");
    EXPECT_EQ(back, "12.34");
    EXPECT_EQ(dialog.m_nTimeBase1, 3);
    EXPECT_FLOAT_EQ(dialog.m_fPreset1, 1234.0f);
}

TEST_F(TimerDialogTest, ModeControlsTheTimesShown)
{
    CTimerDlg dialog;
    Prepare(dialog, CTimerDlg::kNoPresetMode, 1);
    // Each flag starts opposite to the value expected of it, so a reading that was never made
    // shows up as a failure.
    bool lockedBase = true, lockedPreset = true, freedBase = false, freedPreset = false;
    bool twinShown = false, twinHidden = true;
    CString twinText;
    Run(dialog, [&](CDialog& shown) {
        lockedBase = Enabled(shown, IDC_TIMER_BASE1);
        lockedPreset = Enabled(shown, IDC_TIMER_PRESET1);
        twinHidden = Visible(shown, IDC_TIMER_PRESET2);
        // The list has one entry ahead of mode 0, so the index is the mode plus one. Leaving the
        // mode without a preset must enable the base and preset that were locked on opening.
        Choose(shown, IDC_TIMER_MODE, 1);   // mode 0
        freedBase = Enabled(shown, IDC_TIMER_BASE1);
        freedPreset = Enabled(shown, IDC_TIMER_PRESET1);
        Choose(shown, IDC_TIMER_MODE, 7);   // mode 6
        // Starting from true, one hidden control of the second time is enough to turn the result
        // false.
        twinShown = true;
        for (int id : {IDC_TIMER_BASE2, IDC_TIMER_PRESET2, IDC_TIMER_CURRENT2, IDC_TIMER_ON_CAPTION,
                       IDC_TIMER_OFF_CAPTION, IDC_TIMER_UNIT2, IDC_TIMER_UNIT2_CURRENT})
            twinShown = twinShown && Visible(shown, id);
        twinText = Text(shown, IDC_MODE_TEXT);
    });
    EXPECT_FALSE(lockedBase);
    EXPECT_FALSE(lockedPreset);
    EXPECT_FALSE(twinHidden);
    EXPECT_TRUE(freedBase);
    EXPECT_TRUE(freedPreset);
    EXPECT_TRUE(twinShown);
    EXPECT_EQ(twinText, "Flash timer mode 3");
}

TEST_F(TimerDialogTest, WiredPresetStaysDisabled)
{
    CTimerDlg dialog;
    Prepare(dialog, 0, 1);
    // The lock belongs to the block's wiring and not to a mode, so the enabling done by a mode
    // change must not undo it.
    dialog.m_bPreset1Locked = TRUE;
    bool first = true, afterMode = true, second = true;
    Run(dialog, [&](CDialog& shown) {
        first = Enabled(shown, IDC_TIMER_PRESET1);
        Choose(shown, IDC_TIMER_MODE, 3);   // mode 2
        afterMode = Enabled(shown, IDC_TIMER_PRESET1);
        Choose(shown, IDC_TIMER_MODE, 7);   // mode 6: the lock moves to the second time
        second = Enabled(shown, IDC_TIMER_PRESET2);
    });
    EXPECT_FALSE(first);
    EXPECT_FALSE(afterMode);
    EXPECT_FALSE(second);
}

TEST_F(TimerDialogTest, NumberEntryTakesOnlyHexNumbersUpToTheBound)
{
    // The bound is 240, hexadecimal F0: "F0" is taken, and "F1" is one too many.
    m_model.m_nTimer = 0xF0;
    // Lower case is raised to upper case. A third digit, a letter beyond F and an empty text bring
    // back "05", while "0" may stay because it can be the start of a number such as 0F.
    struct Case {
        const char* typed;
        const char* shown;
    } const cases[] = {
        {"a", "A"}, {"0f", "0F"}, {"F0", "F0"}, {"G", "05"}, {"123", "05"}, {"F1", "05"}, {"", "05"}, {"0", "0"},
    };
    for (const Case& c : cases) {
        CTimerDlg dialog;
        Prepare(dialog, 0, 5);
        CString text;
        int start = -1, end = -1;
        Run(dialog, [&](CDialog& shown) {
            Type(shown, IDC_BLOCK_NUMBER, c.typed);
            text = Text(shown, IDC_BLOCK_NUMBER);
            static_cast<CEdit*>(shown.GetDlgItem(IDC_BLOCK_NUMBER))->GetSel(start, end);
        });
        EXPECT_EQ(text, c.shown) << c.typed;
        // No case types "05", so this text can only be the restored one, and it must come back
        // fully selected for the next key to replace it.
        if (text == "05") {
            EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 2)) << c.typed;
        }
    }
}

// Typing leaves the 0 alone; it becomes "01" at OK, where number 1 is free in this test.
TEST_F(TimerDialogTest, ZeroIsConfirmedAsNumberOne)
{
    CTimerDlg dialog;
    Prepare(dialog, 0, 5);
    EXPECT_EQ(Run(dialog, [](CDialog& shown) {
                  Type(shown, IDC_BLOCK_NUMBER, "0");
                  PressOK(shown);
              }),
              IDOK);
    EXPECT_EQ(dialog.m_strNumber, "01");
}

TEST_F(TimerDialogTest, AnotherTimersNumberIsRefusedAndTheDialogStaysOpen)
{
    // Number 3 is marked as another timer's, while Prepare marks 5 as the dialog's own.
    Timers().SetUsed(3, TRUE);
    CTimerDlg dialog;
    Prepare(dialog, 0, 5);
    bool open = false;
    int start = -1, end = -1;
    bool focused = false;
    Run(dialog, [&](CDialog& shown) {
        Type(shown, IDC_BLOCK_NUMBER, "3");
        PressOK(shown);
        open = static_cast<CDialog&>(shown).ContinueModal();
        auto* edit = static_cast<CEdit*>(shown.GetDlgItem(IDC_BLOCK_NUMBER));
        edit->GetSel(start, end);
        focused = CWnd::GetFocus() == edit;
    });
    EXPECT_TRUE(open);
    EXPECT_TRUE(focused);
    // The edit still holds the single typed "3", so a full selection runs from 0 to 1. The message
    // shows the same number with two digits, as "03".
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 1));
    // ASSERT ends the test on a wrong count, so the element below is never read from an empty
    // list.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "T 03 is used by another block!");
}

TEST_F(TimerDialogTest, TwinTimerMayTakeItsOwnSecondNumber)
{
    CTimerDlg dialog;
    Prepare(dialog, CTimerDlg::kTwinMode, 5);
    // The block holds both 5 and 6. Number 6 is marked as used, but by this very timer, so moving
    // to it must not be refused as another block's.
    dialog.m_nOpeningNumber2 = 6;
    Timers().SetUsed(6, TRUE);
    EXPECT_EQ(Run(dialog, [](CDialog& shown) {
                  Type(shown, IDC_BLOCK_NUMBER, "06");
                  PressOK(shown);
              }),
              IDOK);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(TimerDialogTest, TwinModeNeedsFreeNumbers)
{
    // Turning a placed single timer into a twin takes one more number, so one free number is
    // enough and none is refused. A block still being placed holds no number yet and needs two.
    struct Case {
        int openingMode;   // -1: a block being placed
        int free;
        bool accepted;
    } const cases[] = {{0, 1, true}, {0, 0, false}, {-1, 2, true}, {-1, 1, false}};
    for (const Case& c : cases) {
        // The table is rebuilt for each case so that flags and the free count from the one before
        // do not carry over.
        RebuildTable();
        m_messages.clear();
        CTimerDlg dialog;
        Prepare(dialog, 0, 5);
        dialog.m_nOpeningMode = c.openingMode;
        // The count is written after Prepare has marked its number, so that it holds exactly what
        // the case asks for.
        Timers().m_nFree = c.free;
        const INT_PTR result = Run(dialog, [](CDialog& shown) {
            Choose(shown, IDC_TIMER_MODE, 7);
            PressOK(shown);
        });
        EXPECT_EQ(result == IDOK, c.accepted) << c.openingMode << " " << c.free;
        EXPECT_EQ(m_messages.empty(), c.accepted);
        // EXPECT lets the test go on after a failure, so the list is checked again before its
        // first element is read.
        if (!c.accepted && !m_messages.empty()) {
            EXPECT_EQ(m_messages[0], "The number of Timer is over ranged,mode can not be changed!");
        }
    }
}

TEST_F(TimerDialogTest, WhileRunningOnlyLabelAndCurrentValuesAreEditable)
{
    CTimerDlg dialog;
    // The twin mode is used so that the second time's controls take part in the check as well.
    Prepare(dialog, CTimerDlg::kTwinMode, 5);
    dialog.m_bEditable = FALSE;
    std::vector<int> enabled;
    Run(dialog, [&](CDialog& shown) {
        // The loop order is also the order of the expected list. Both current values stay open
        // while presets, bases, mode and number are locked.
        for (int id : {IDC_BLOCK_NUMBER, IDC_TIMER_MODE, IDC_TIMER_BASE1, IDC_TIMER_BASE2, IDC_TIMER_PRESET1,
                       IDC_TIMER_PRESET2, IDC_BLOCK_LABEL, IDC_TIMER_CURRENT1, IDC_TIMER_CURRENT2})
            if (Enabled(shown, id))
                enabled.push_back(id);
    });
    EXPECT_EQ(enabled, (std::vector<int>{IDC_BLOCK_LABEL, IDC_TIMER_CURRENT1, IDC_TIMER_CURRENT2}));
}

} // namespace
