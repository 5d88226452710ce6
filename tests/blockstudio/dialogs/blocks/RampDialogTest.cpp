// The analog ramp dialog: captions, shown edits, ranges and defaults by
// mode, and the decimal parameters of each mode.
#include "BlockDialogFixture.h"

#include "dialogs/function/CARDlg.h"
#include "dialogs/function/RampTexts.h"

namespace {

// Ramp dialogs are opened in one of two modes, by index 0 or 1, and the tests read which captions,
// edits and texts each mode gives. Prepare fills every parameter with a value that is valid for
// the requested mode, and that value also returns when typed text is refused. The static checks in
// RampTexts are tested on their own first; the other tests go through the controls. Parameter 5
// and the time differ between the modes, so they show whether a mode change really loaded new
// defaults.
class RampDialogTest : public BlockDialogFixture {
protected:
    void Prepare(CARDlg& dialog, int modeIndex)
    {
        m_model.m_nAR = 30;
        RebuildTable();
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_strNumber = "01";
        dialog.m_nModeIndex = modeIndex;
        dialog.m_strParam1 = dialog.m_strParam2 = dialog.m_strParam3 = dialog.m_strParam4 = "0";
        dialog.m_strParam7 = "0";
        dialog.m_strParam5 = modeIndex ? "1000" : "1";
        dialog.m_strParam6 = "0.00";
        // The 12.5 is deliberately not the second mode's default of 10.0, so a dialog that
        // replaced the block's time by the default on opening would be noticed.
        dialog.m_strParam6Alt = modeIndex ? RampTexts::TimeText(12.5) : "0000.1";
        Family(CResourceTable::FAMILY_AR).SetUsed(1, TRUE);
    }
};

TEST_F(RampDialogTest, DecimalParametersOfBothModes)
{
    // A factor ends at 10.00 and may hold only one point. A time ends at 3276.7; "0000.0" is
    // refused as zero, yet "0000." is taken because a digit may still follow while typing.
    struct Case {
        bool time;
        const char* text;
        bool taken;
    } const cases[] = {
        {false, "5.00", true},    {false, "10.00", true},   {false, "10.01", false}, {false, "1.2.", false},
        {false, "123", false},    {true, "0010.0", true},   {true, "0000.0", false}, {true, "3276.8", false},
        {true, "0000.", true},    {true, "3276.7", true},   {true, "12a", false},
    };
    for (const Case& c : cases) {
        const bool taken = c.time ? RampTexts::IsTimeText(c.text) : RampTexts::IsFactorText(c.text);
        EXPECT_EQ(taken, c.taken) << c.text;
    }
    // A time has four digits before the point and one after it, filled with zeros from the left.
    EXPECT_EQ(RampTexts::TimeText(12.5), "0012.5");
    EXPECT_EQ(RampTexts::TimeText(3.5), "0003.5");
}

TEST_F(RampDialogTest, ModeTwoBlockShowsItsRampTimeAndLevels)
{
    CARDlg dialog;
    Prepare(dialog, 1);
    CString time, first, sixth;
    // These start as true so that only a reading from the running dialog can make the three
    // expectations of false hold.
    bool factorShown = true, offsetShown = true, offsetCaptionShown = true;
    Run(dialog, [&](CDialog& dlg) {
        time = Text(dlg, IDC_AR_TIME);
        first = Text(dlg, IDC_AR_CAPTION1);
        sixth = Text(dlg, IDC_AR_CAPTION6);
        factorShown = Visible(dlg, IDC_AR_FACTOR);
        offsetShown = Visible(dlg, IDC_AR_PARAM7);
        offsetCaptionShown = Visible(dlg, IDC_AR_CAPTION7);
    });
    EXPECT_EQ(time, "0012.5");
    EXPECT_EQ(first, "Level 0:");
    EXPECT_EQ(sixth, "Ramp time:");
    EXPECT_FALSE(factorShown);
    EXPECT_FALSE(offsetShown);
    EXPECT_FALSE(offsetCaptionShown);
}

TEST_F(RampDialogTest, ModeChangeStartsFromTheModesDefaults)
{
    CARDlg dialog;
    Prepare(dialog, 0);
    // The 500 shows that a mode change resets the parameter: the second mode must start with "0"
    // instead of taking the value over.
    dialog.m_strParam1 = "500";
    CString toTwo5, toTwoTime, toTwo1, backOne5, backOneTime, backFactor, caption;
    Run(dialog, [&](CDialog& dlg) {
        Choose(dlg, IDC_AR_MODE, 1);
        toTwo5 = Text(dlg, IDC_AR_PARAM5);
        toTwoTime = Text(dlg, IDC_AR_TIME);
        toTwo1 = Text(dlg, IDC_AR_PARAM1);
        // Going back loads the first mode's defaults again, so parameter 5 drops from 1000 to 1
        // and the time from 0010.0 to 0000.1.
        Choose(dlg, IDC_AR_MODE, 0);
        backOne5 = Text(dlg, IDC_AR_PARAM5);
        backOneTime = Text(dlg, IDC_AR_TIME);
        backFactor = Text(dlg, IDC_AR_FACTOR);
        caption = Text(dlg, IDC_AR_CAPTION7);
    });
    EXPECT_EQ(toTwo5, "1000");
    EXPECT_EQ(toTwoTime, "0010.0");
    EXPECT_EQ(toTwo1, "0");
    EXPECT_EQ(backOne5, "1");
    EXPECT_EQ(backOneTime, "0000.1");
    EXPECT_EQ(backFactor, "0.00");
    EXPECT_EQ(caption, "Offset:");
}

TEST_F(RampDialogTest, RangesFollowTheMode)
{
    // Parameter 1 takes -10000 but not 20001 in the first mode; in the second it takes 32767 but
    // no negative number. An emptied parameter 5 returns to "1" in the first mode and may stay
    // empty in the second.
    struct Case {
        int modeIndex;
        int id;
        const char* typed;
        const char* shown;
    } const cases[] = {
        {0, IDC_AR_PARAM1, "20001", "0"}, {0, IDC_AR_PARAM1, "-10000", "-10000"}, {1, IDC_AR_PARAM1, "-5", "0"},
        {1, IDC_AR_PARAM1, "32767", "32767"}, {0, IDC_AR_PARAM5, "", "1"},        {1, IDC_AR_PARAM5, "", ""},
        {0, IDC_AR_PARAM7, "-10001", "0"},    {0, IDC_AR_PARAM4, "-1", "0"},
    };
    for (const Case& c : cases) {
        CARDlg dialog;
        // The refused texts return to what is prepared here, which is why the expected "0" and "1"
        // appear.
        Prepare(dialog, c.modeIndex);
        CString shown;
        Run(dialog, [&](CDialog& dlg) {
            Type(dlg, c.id, c.typed);
            shown = Text(dlg, c.id);
        });
        EXPECT_EQ(shown, c.shown) << c.modeIndex << " " << c.id << " " << c.typed;
    }
}

TEST_F(RampDialogTest, WhileRunningTheModeIsLockedWithTheParameters)
{
    CARDlg dialog;
    Prepare(dialog, 0);
    // The mode is locked along with the number, option and parameters; just the current value and
    // the label can still be changed.
    dialog.m_bEditable = 0;
    std::vector<int> enabled;
    Run(dialog, [&](CDialog& dlg) {
        for (int id : {IDC_BLOCK_NUMBER, IDC_AR_MODE, IDC_FB_OPTION, IDC_AR_PARAM1, IDC_AR_FACTOR, IDC_AR_TIME,
                       IDC_AR_PARAM7, IDC_FB_CURRENT, IDC_FB_LABEL})
            if (Enabled(dlg, id))
                enabled.push_back(id);
    });
    EXPECT_EQ(enabled, (std::vector<int>{IDC_FB_CURRENT, IDC_FB_LABEL}));
}

} // namespace
