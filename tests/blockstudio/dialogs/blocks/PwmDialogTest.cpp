// The PWM dialog: reference numbers held to their kind, the channel table
// and the single pair with their checks at OK, and which P number may use
// which layout.
#include "BlockDialogFixture.h"

#include "diagram/Globals.h"
#include "dialogs/function/CPWMDlg.h"

namespace {

// The tests fill the dialog's channel arrays, run it and compare the arrays after OK. Period and
// pulse each have a value array and a parallel array for the kind of reference, all indexed by
// channel from 0, while the channel list shows numbers from 1. The controls show one channel at a
// time, so changing the channel has to store one set of values and load another. The single pair
// uses element 0 of the same value arrays and has its own limits at OK.
const char kTableError[] = "Error:\nT(1~32767),t(0~32767) and T must be  larger than t!";
const char kPairError[] = "Error:\nT(0~32767),t(1~1000)!";

// The family has four P numbers; 1 is the dialog's own and 3 belongs to another block, which
// leaves 01, 02 and 04 to choose from.
class PwmDialogTest : public BlockDialogFixture {
protected:
    void SetUp() override
    {
        BlockDialogFixture::SetUp();
        m_model.m_nPWM = 4;
        RebuildTable();
        Family(CResourceTable::FAMILY_P).SetUsed(1, TRUE);
        Family(CResourceTable::FAMILY_P).SetUsed(3, TRUE);   // another block's
    }
    void Prepare(CPWMDlg& dialog, const char* name = "P01")
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        // The number goes in with its letter, as "P01", but is stored after OK as two digits, such
        // as "02".
        dialog.m_strNumber = dialog.m_strOwnName = name;
    }
};

TEST_F(PwmDialogTest, ReferenceNumbersFitTheirKind)
{
    // Kind 1 takes 1 to 8 and stores two digits. Kind 5 stores three digits, reads 0 as number 1
    // and stays below the limit: with 260, "259" is taken and "260" refused; with 99, "98" becomes
    // "098" and "99" is refused. Its digits are decimal, so "1A" is refused.
    struct Case {
        int kindIndex;
        const char* typed;
        int limit;
        const char* stored;   // empty: refused
    } const cases[] = {
        {1, "9", 260, ""},     {1, "8", 260, "08"},   {2, "1", 260, "01"},   {3, "5", 260, ""},
        {4, "4", 260, "04"},   {5, "0", 260, "001"},  {5, "259", 260, "259"}, {5, "260", 260, ""},
        {5, "98", 99, "098"},  {5, "99", 99, ""},     {5, "1A", 260, ""},    {1, "0", 260, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPWMDlg::ReferenceText(c.kindIndex, c.typed, c.limit), c.stored) << c.kindIndex << " " << c.typed;
}

TEST_F(PwmDialogTest, TypedDigitOverwritesTheNextOne)
{
    CPWMDlg dialog;
    Prepare(dialog);
    // The stored kind is the list index plus one: 2 here is kind index 1, whose numbers end at 8.
    dialog.m_anPeriodRef[0] = 2;   // V01
    dialog.m_anPeriod[0] = 1;
    CString overwritten, refused;
    Run(dialog, [&](CDialog& shown) {
        auto* edit = static_cast<CEdit*>(shown.GetDlgItem(IDC_PWM_PERIOD_REF));
        // The edit holds "01" with the caret after the 0. Typing 8 replaces the 1 and gives "08"
        // instead of a third digit. Typing 9 at the same place would give "09", above this kind's
        // 8, so "08" stays.
        edit->SetSel(1, 1);
        edit->ReplaceSel("8");
        overwritten = Text(shown, IDC_PWM_PERIOD_REF);
        edit->SetSel(1, 1);
        edit->ReplaceSel("9");
        refused = Text(shown, IDC_PWM_PERIOD_REF);
        PressOK(shown);
    });
    EXPECT_EQ(overwritten, "08");
    EXPECT_EQ(refused, "08");
    EXPECT_EQ(dialog.m_anPeriod[0], 8);
    EXPECT_EQ(dialog.m_anPeriodRef[0], 2);
}

TEST_F(PwmDialogTest, TableCheckShowsTheLastChannelFound)
{
    // Channels are counted from 0 here. A T of 0 is refused, and so is T 10 with t 20, but equal
    // values such as 50 and 50 pass. When channels 2 and 5 are both wrong, the dialog ends on 5.
    // Channels not named keep their defaults, which pass the check.
    struct Case {
        std::vector<std::pair<int, std::pair<int, int>>> values;   // channel, T, t
        int shownChannel;   // -1: accepted
        int focus;
    } const cases[] = {
        {{{3, {0, 0}}}, 3, IDC_PWM_PERIOD},
        {{{2, {50, 50}}}, -1, 0},
        {{{2, {0, 0}}, {5, {0, 0}}}, 5, IDC_PWM_PERIOD},
        {{{1, {10, 20}}}, 1, IDC_PWM_PERIOD},
    };
    for (const auto& c : cases) {
        // The fixture collects messages over the whole test, so each case has to start with an
        // empty list.
        m_messages.clear();
        CPWMDlg dialog;
        Prepare(dialog);
        for (const auto& [channel, value] : c.values) {
            dialog.m_anPeriod[channel] = value.first;
            dialog.m_anPulse[channel] = value.second;
        }
        bool open = false;
        CString channel;
        CWnd* focus = nullptr;
        Run(dialog, [&](CDialog& shown) {
            PressOK(shown);
            open = shown.ContinueModal();
            channel = Selected(shown, IDC_PWM_CHANNEL);
            focus = CWnd::GetFocus();
            if (open) {
                // The focused window is compared in here because GetDlgItem needs the dialog's
                // controls.
                EXPECT_EQ(focus, shown.GetDlgItem(c.focus));
            }
        });
        EXPECT_EQ(open, c.shownChannel >= 0);
        if (c.shownChannel >= 0) {
            EXPECT_EQ(channel, CString(std::to_string(c.shownChannel + 1).c_str()));
            EXPECT_EQ(m_messages, std::vector<CString>{kTableError});
        }
    }
}

TEST_F(PwmDialogTest, SinglePairCheck)
{
    // T may be 0 here, unlike in the table, and need not exceed t: 0 with 100 is accepted. The
    // pulse must lie within 1 to 1000, so 0 and 1001 are refused with the focus put on it.
    struct Case {
        const char* period;
        const char* pulse;
        int focus;   // 0: accepted
    } const cases[] = {{"0", "100", 0}, {"32767", "1000", 0}, {"5", "0", IDC_PWM_PAIR_PULSE},
                       {"5", "1001", IDC_PWM_PAIR_PULSE}};
    for (const Case& c : cases) {
        m_messages.clear();
        CPWMDlg dialog;
        Prepare(dialog);
        dialog.m_nLayout = CPWMDlg::kPairLayout;
        bool open = false, focused = false;
        Run(dialog, [&](CDialog& shown) {
            Type(shown, IDC_PWM_PAIR_PERIOD, c.period);
            Type(shown, IDC_PWM_PAIR_PULSE, c.pulse);
            PressOK(shown);
            open = shown.ContinueModal();
            // For an accepted case c.focus is 0 and this stays false, which is what the comparison
            // after the run expects.
            focused = c.focus && CWnd::GetFocus() == shown.GetDlgItem(c.focus);
        });
        EXPECT_EQ(open, c.focus != 0) << c.period << " " << c.pulse;
        EXPECT_EQ(focused, c.focus != 0);
        EXPECT_EQ(m_messages.empty(), c.focus == 0);
        if (!c.focus) {
            EXPECT_EQ(dialog.m_anPeriod[0], std::atoi(c.period));
            EXPECT_EQ(dialog.m_anPulse[0], std::atoi(c.pulse));
        }
    }
}

TEST_F(PwmDialogTest, OnlyP01TakesTheSinglePair)
{
    CPWMDlg dialog;
    Prepare(dialog);
    CString numbers;
    bool layoutForP01 = false, layoutForP02 = true;
    Run(dialog, [&](CDialog& shown) {
        numbers = ComboItems(shown, IDC_PWM_NUMBER);
        layoutForP01 = Enabled(shown, IDC_PWM_LAYOUT);
        // Switching to the pair brings up its defaults, 0 and 100, and swaps the channel table for
        // the pair's edits.
        Choose(shown, IDC_PWM_LAYOUT, CPWMDlg::kPairLayout);
        EXPECT_EQ(Text(shown, IDC_PWM_PAIR_PERIOD), "0");
        EXPECT_EQ(Text(shown, IDC_PWM_PAIR_PULSE), "100");
        EXPECT_TRUE(Visible(shown, IDC_PWM_PAIR_PERIOD));
        EXPECT_FALSE(Visible(shown, IDC_PWM_CHANNEL));
        // Choosing 02 while the pair is shown must also drop the pair: the layout returns to the
        // table and channel 1 ends with T 1 and t 0, not with the pair's 0 and 100.
        Choose(shown, IDC_PWM_NUMBER, 1);   // "02"
        layoutForP02 = Enabled(shown, IDC_PWM_LAYOUT);
        PressOK(shown);
    });
    EXPECT_EQ(numbers, "01,02,04");
    EXPECT_TRUE(layoutForP01);
    EXPECT_FALSE(layoutForP02);
    EXPECT_EQ(dialog.m_strNumber, "02");
    EXPECT_EQ(dialog.m_nLayout, CPWMDlg::kTableLayout);
    EXPECT_EQ(dialog.m_anPeriod[0], 1);
    EXPECT_EQ(dialog.m_anPulse[0], 0);
}

TEST_F(PwmDialogTest, ChannelValuesFollowTheChosenChannel)
{
    CPWMDlg dialog;
    Prepare(dialog);
    dialog.m_anPeriod[4] = 900;
    dialog.m_anPulse[4] = 300;
    CString shownPeriod;
    Run(dialog, [&](CDialog& shown) {
        // The 700 is typed while channel 1 is shown. The channel change must store it in element 0
        // before loading the 900 of element 4, or the typed value would be lost.
        Type(shown, IDC_PWM_PERIOD, "700");
        Choose(shown, IDC_PWM_CHANNEL, 4);
        shownPeriod = Text(shown, IDC_PWM_PERIOD);
        // The kind is chosen before the number is typed, since the kind decides which numbers are
        // taken. Index 5 is stored as 6.
        Choose(shown, IDC_PWM_PULSE_KIND, 5);   // t of channel 5 from a function block
        Type(shown, IDC_PWM_PULSE_REF, "12");
        PressOK(shown);
    });
    EXPECT_EQ(shownPeriod, "900");
    EXPECT_EQ(dialog.m_anPeriod[0], 700);
    EXPECT_EQ(dialog.m_anPulseRef[4], 6);
    EXPECT_EQ(dialog.m_anPulse[4], 12);
    EXPECT_EQ(dialog.m_anPeriod[4], 900);
}

TEST_F(PwmDialogTest, LockedControlsWhileSimulatingAndInTheCompactFamily)
{
    // Switching off the number also locks the second layout control. Family 1 goes further and
    // locks the first layout control and both kind lists, while the channel, the values and the
    // label stay open. The expected lists follow the order of the loop below.
    struct Case {
        BOOL numberEditable;
        int family;
        std::vector<int> disabled;
    } const cases[] = {
        {FALSE, 0, {IDC_PWM_NUMBER, IDC_PWM_LAYOUT2}},
        {TRUE, 1, {IDC_PWM_NUMBER, IDC_PWM_LAYOUT, IDC_PWM_LAYOUT2, IDC_PWM_PERIOD_KIND, IDC_PWM_PULSE_KIND}},
    };
    for (const auto& c : cases) {
        CPWMDlg dialog;
        Prepare(dialog);
        dialog.m_bNumberEditable = c.numberEditable;
        dialog.m_nModelFamily = c.family;
        std::vector<int> disabled;
        Run(dialog, [&](CDialog& shown) {
            for (int id : {IDC_PWM_NUMBER, IDC_PWM_LAYOUT, IDC_PWM_LAYOUT2, IDC_PWM_CHANNEL, IDC_PWM_PERIOD_KIND,
                           IDC_PWM_PULSE_KIND, IDC_PWM_PERIOD, IDC_PWM_PULSE, IDC_BLOCK_LABEL})
                if (!Enabled(shown, id))
                    disabled.push_back(id);
        });
        EXPECT_EQ(disabled, c.disabled) << c.family;
    }
}

} // namespace
