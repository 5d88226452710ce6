// Block dialogs on the real backend under a private X server: the input,
// note, timer (mode 6), clock (date mode), PWM, analog ramp (mode 2) and
// truth table dialogs open from their templates of the resource library,
// a picture of each is kept for a person to look at once it is shown, and
// each closes again by Escape. A new timer's dialog has its mode switched,
// from its list as a user does, to the flash timer with an on and an off
// time and back: each time every control is whole and in its place, and
// the second row's fields stand under the headings of the first's. The
// timer, counter and comparator dialogs have their modes changed five times
// each: the window keeps the size it opened with, and each time every
// control is in its place (at the largest text size: on the screen, each
// edit holding its whole value). A counter's preset typed as 123456 shows
// whole, and again when the dialog opens on it. A data register's dialog
// opens at one size with a short label and with one of 122 characters, its
// value -32768 shown whole as it opens; typed into an AS block's first
// operand, -32768 shows whole too. The title block, whose texts are only
// capped, opens at its template's size whole on the screen, and keeps it
// once 200 characters were typed into its title. The program runs at the
// desktop's larger text sizes too.
#include "smoke/support/BlockStudioDialogApp.h"
#include "smoke/support/CDialogShotDriver.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/DialogFitFaults.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "blocks/BlockTypes.h"
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CASDlg.h"
#include "dialogs/function/CAnalogCompareDlg.h"
#include "dialogs/function/CBLDlg.h"
#include "dialogs/function/CCounterDlg.h"
#include "dialogs/function/CDRDlg.h"
#include "dialogs/blocks/CBlockNoteDlg.h"
#include "dialogs/blocks/CInputDlg.h"
#include "dialogs/function/CPWMDlg.h"
#include "dialogs/function/CRTCDlg.h"
#include "dialogs/function/CTimerDlg.h"
#include "dialogs/function/RampTexts.h"
#include "dialogs/print/CTitleBlockDlg.h"
#include "fbd_block_dialog_ids.h"
#include "fbd_print_ids.h"
#include "models/CModelType.h"
#include "models/CResourceSizes.h"
#include "models/CResourceTable.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "ui/CDialog.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Observed {
    std::vector<INT_PTR> results;
    std::vector<std::string> pictures;
    std::vector<int> switchedModes;       // the timer's mode after each switch
    std::vector<std::string> fitFaults;   // of the dialogs as their modes changed and values were typed
    std::vector<std::string> resized;     // a dialog whose size a mode change changed
    std::vector<int> modeChanges;         // mode changes seen, one count for each dialog
    int typedPreset = -1;                 // the counter's preset after OK
    std::vector<CSize> registerSizes;     // the register dialog with a short, then a long label
    std::string typedOperand;             // the AS block's first operand once -32768 was typed
    int typedTitleLength = -1;            // the title block's title once 200 characters were typed
    std::vector<std::string> sizeFaults;  // dialogs opened at another size than their template's
};

// A label as long as a user may write one: labels have no limit.
const char kLongLabel[] = "Tank 3 level: filled by the float switch on the north wall, and emptied by pump P2 "
                          "once the level rises past the top mark.";

// The most times the walk lets the program settle after many keys at once.
const int kMostSettles = 10;

// Each dialog's mode is changed this many times, as a user tries them.
const int kModeChanges = 5;

// The timer mode list's entries: the flash timer with two times stands
// six entries below a new timer's first mode.
const int kTwinModeEntriesDown = 6;

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CBlockDialogSmokeApp : public CBlockStudioDialogApp {
public:
    CBlockDialogSmokeApp() : CBlockStudioDialogApp("BlockDialogSmoke") {}

    BOOL InitInstance() override
    {
        if (!UseBlockStudioResources())
            return FALSE;
        m_model.m_nInput = 12;
        m_model.m_nTimer = 0x1F;
        m_model.m_nRTC = 0x1F;
        m_model.m_nPWM = 4;
        m_model.m_nAR = 30;
        m_model.m_nCounter = 0x1F;
        m_model.m_nAnalogCompare = 0x1F;
        m_model.m_nDR = 0xF0;
        m_model.m_nAS = 0x1F;
        CResourceTable table(CResourceSizes::FromModel(m_model));
        m_driver.Start();
        ShowInput(table);
        ShowNote();
        ShowTimer(table);
        SwitchTimerMode(table);
        ChangeModes(table);
        TypeCounterPreset(table);
        ShowRegister(table, "Level", "block-dialog-register.png");
        ShowRegister(table, kLongLabel, "block-dialog-register-long-label.png");
        TypeOperand(table);
        ShowClock(table);
        ShowPwm(table);
        ShowRamp(table);
        ShowTruthTable();
        ShowTitleBlock();
        Seen().pictures.insert(Seen().pictures.end(), m_driver.m_pictures.begin(), m_driver.m_pictures.end());
        m_driver.DestroyWindow();
        return FALSE;
    }

private:
    void ShowInput(CResourceTable& table)
    {
        CInputDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = &table;
        dialog.m_strName = "I03";
        dialog.m_strLabel = "Start button";
        Show(dialog, "block-dialog-input.png");
    }
    void ShowNote()
    {
        CBlockNoteDlg dialog;
        dialog.SetBlock(BlockType::High, "High002");
        Show(dialog, "block-dialog-note.png");
    }
    void ShowTimer(CResourceTable& table)
    {
        CTimerDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = &table;
        dialog.m_nMode = dialog.m_nOpeningMode = CTimerDlg::kTwinMode;
        dialog.m_strNumber = "01";
        dialog.m_nOpeningNumber2 = 2;
        dialog.m_fPreset1 = 1.5f;
        dialog.m_nTimeBase2 = 2;
        dialog.m_fPreset2 = 30;
        dialog.m_strLabel = "Blink";
        Show(dialog, "block-dialog-timer.png");
    }
    void SwitchTimerMode(CResourceTable& table)
    {
        CTimerDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = &table;
        dialog.m_strNumber = "03";
        dialog.m_fPreset1 = 2.5f;
        dialog.m_fPreset2 = 4;
        dialog.m_strLabel = "Lamp";
        Seen().results.push_back(m_driver.Show(dialog, "block-dialog-timer-switched-back.png", [](CDialog& shown) {
            auto& timer = static_cast<CTimerDlg&>(shown);
            ChooseMode(timer, VK_DOWN, "timer switched to the flash timer with two times");
            SaveScreen("block-dialog-timer-switched-to-two-times.png", Seen().pictures);
            ChooseMode(timer, VK_UP, "timer switched back");
        }));
    }

    // Opens the mode list by its arrow and goes six entries up or down.
    static void ChooseMode(CTimerDlg& timer, UINT key, const char* name)
    {
        ClickArrow(timer.GetDlgItem(IDC_TIMER_MODE));
        WxSettle();
        for (int entry = 0; entry < kTwinModeEntriesDown; ++entry)
            WxPressKey(key);
        WxPressKey(VK_RETURN);
        WxSettle();
        Seen().switchedModes.push_back(timer.m_nMode);
        NoteFaults(timer, name);
    }

    // `scrolling`: the edits given a free text longer than they are.
    static void NoteFaults(CDialog& dialog, const std::string& name, const std::set<UINT>& scrolling = {})
    {
        const std::vector<std::string> faults = DialogFaultsAtTextSize(dialog, name, scrolling);
        Seen().fitFaults.insert(Seen().fitFaults.end(), faults.begin(), faults.end());
    }

    // The timer, counter and comparator dialogs of new blocks, each with its
    // mode changed kModeChanges times one entry down its list.
    void ChangeModes(CResourceTable& table)
    {
        CTimerDlg timer;
        timer.m_pModel = &m_model;
        timer.m_pResources = &table;
        timer.m_strNumber = "04";
        timer.m_fPreset1 = 99.99f;
        ChangeModesOf(timer, IDC_TIMER_MODE, "timer");
        CCounterDlg counter;
        counter.m_pModel = &m_model;
        counter.m_pResources = &table;
        counter.m_strNumber = "01";
        counter.m_nMode = 2;
        counter.m_nPreset = 10;
        ChangeModesOf(counter, IDC_COUNTER_MODE, "counter");
        CAnalogCompareDlg comparator;
        comparator.m_pModel = &m_model;
        comparator.m_pResources = &table;
        comparator.m_strNumber = "01";
        comparator.m_fValueA = 12.34f;
        comparator.m_fReference = 99.99f;
        ChangeModesOf(comparator, IDC_COMPARE_MODE, "comparator");
    }

    void ChangeModesOf(CDialog& dialog, UINT modeList, const std::string& name)
    {
        const std::string picture = "block-dialog-" + name + "-modes-changed.png";
        Seen().results.push_back(m_driver.Show(dialog, picture.c_str(), [modeList, name](CDialog& shown) {
            const CSize opened = WindowSize(shown);
            int changes = 0;
            for (int change = 1; change <= kModeChanges; ++change) {
                ClickArrow(shown.GetDlgItem(modeList));
                WxSettle();
                PressDown(1);
                WxSettle();
                ++changes;
                const std::string step = name + " after mode change " + std::to_string(change);
                if (WindowSize(shown) != opened)
                    Seen().resized.push_back(step + ": " + std::to_string(WindowSize(shown).cx) + "x"
                                             + std::to_string(WindowSize(shown).cy) + ", opened "
                                             + std::to_string(opened.cx) + "x" + std::to_string(opened.cy));
                NoteFaults(shown, step);
            }
            Seen().modeChanges.push_back(changes);
        }));
    }

    static CSize WindowSize(CDialog& dialog)
    {
        CRect window;
        dialog.GetWindowRect(&window);
        return window.Size();
    }

    // A new counter's preset typed as 123456 and taken by Return; the dialog
    // opened again on what it took.
    void TypeCounterPreset(CResourceTable& table)
    {
        CCounterDlg typed;
        typed.m_pModel = &m_model;
        typed.m_pResources = &table;
        typed.m_strNumber = "02";
        typed.m_nPreset = 10;
        Seen().results.push_back(m_driver.Show(
            typed, "block-dialog-counter-preset-typed.png",
            [](CDialog& shown) {
                CWnd* preset = shown.GetDlgItem(IDC_COUNTER_PRESET);
                WxClickAt(preset, ControlMiddle(preset));
                WxPressKey(VK_END);
                for (int digit = 0; digit < 6; ++digit)
                    WxPressKey(VK_BACK);
                WxTypeText("123456");
                WxPressKey(VK_TAB);
                WxSettle();
                NoteFaults(shown, "counter with its preset typed");
            },
            VK_RETURN));
        Seen().typedPreset = typed.m_nPreset;
        CCounterDlg reopened;
        reopened.m_pModel = &m_model;
        reopened.m_pResources = &table;
        reopened.m_strNumber = "02";
        reopened.m_nPreset = typed.m_nPreset;
        Seen().results.push_back(m_driver.Show(reopened, "block-dialog-counter-preset-reopened.png",
                                               [](CDialog& shown) { NoteFaults(shown, "counter opened again"); }));
    }

    // A signed data register holding -32768.
    void ShowRegister(CResourceTable& table, const char* label, const char* pictureName)
    {
        CDRDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = &table;
        dialog.m_strNumber = "01";
        dialog.m_bSigned = 1;
        dialog.m_strValue = "-32768";
        dialog.m_strLabel = label;
        Seen().results.push_back(m_driver.Show(dialog, pictureName, [label](CDialog& shown) {
            Seen().registerSizes.push_back(WindowSize(shown));
            NoteFaults(shown, std::string("register labelled \"") + label + "\"", {IDC_FB_LABEL});
        }));
    }

    // A new AS block's first operand, 0, typed over with -32768 as a user
    // does.
    void TypeOperand(CResourceTable& table)
    {
        CASDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = &table;
        dialog.m_strNumber = "01";
        dialog.m_strV1 = dialog.m_strV2 = dialog.m_strV3 = "0";
        Seen().results.push_back(m_driver.Show(dialog, "block-dialog-as-operand-typed.png", [](CDialog& shown) {
            CWnd* operand = shown.GetDlgItem(IDC_FB_V1);
            WxClickAt(operand, ControlMiddle(operand));
            WxPressKey(VK_END);
            WxPressKey(VK_BACK);
            WxTypeText("-32768");
            WxPressKey(VK_TAB);
            WxSettle();
            Seen().typedOperand = operand->GetWindowText().c_str();
            NoteFaults(shown, "AS block with -32768 typed");
        }));
    }

    void ShowClock(CResourceTable& table)
    {
        CRTCDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = &table;
        dialog.m_nMode = CRTCDlg::kDateMode;
        dialog.m_strNumber = "01";
        dialog.m_nOnMonth = 3;
        dialog.m_nOnDay = 21;
        dialog.m_nOffMonth = 9;
        dialog.m_nOffDay = 23;
        Show(dialog, "block-dialog-clock.png");
    }

    void ShowPwm(CResourceTable& table)
    {
        CPWMDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = &table;
        dialog.m_strNumber = "P01";
        dialog.m_anPeriod[0] = 1000;
        dialog.m_anPulse[0] = 250;
        dialog.m_strLabel = "Heater";
        Show(dialog, "block-dialog-pwm.png");
    }

    void ShowRamp(CResourceTable& table)
    {
        CARDlg dialog;
        dialog.m_pModel = &m_model;
        dialog.m_pResources = &table;
        dialog.m_strNumber = "01";
        dialog.m_nModeIndex = 1;
        dialog.m_strParam1 = "0";
        dialog.m_strParam2 = "100";
        dialog.m_strParam3 = "200";
        dialog.m_strParam4 = "300";
        dialog.m_strParam5 = "1000";
        dialog.m_strParam7 = "0";
        dialog.m_strParam6 = "0.00";
        dialog.m_strParam6Alt = RampTexts::TimeText(12.5);
        Show(dialog, "block-dialog-ramp.png");
    }

    void ShowTruthTable()
    {
        CBLDlg dialog;
        dialog.m_nTruthTable = 0x8001;
        Show(dialog, "block-dialog-truth-table.png");
    }

    // The title block of a titled program: its texts are capped, not given
    // a form, so it opens at its template's size whole on the screen, and
    // keeps it once 200 characters were typed into its title.
    void ShowTitleBlock()
    {
        const PlainTemplate plain = MadePlainly(CTitleBlockDlg::IDD);
        CTitleBlockDlg dialog;
        dialog.m_strText[0] = "Comment lines";
        Seen().results.push_back(m_driver.Show(dialog, "block-dialog-title-block.png", [&plain](CDialog& shown) {
            NoteSizeFaults(shown, "title block", plain);
            NoteFaults(shown, "title block");
            CWnd* title = shown.GetDlgItem(IDC_TITLE_TEXT);
            WxClickAt(title, ControlMiddle(title));
            WxPressKey(VK_END);
            WxTypeTextAtOnce(std::string(200, 'w').c_str());
            // Each character past the cap is undone as it comes.
            for (int wait = 0; wait < kMostSettles && !WxSettle(); ++wait) {
            }
            Seen().typedTitleLength = title->GetWindowText().GetLength();
            const std::string typed = "title block with 200 characters typed into its title";
            NoteSizeFaults(shown, typed, plain);
            NoteFaults(shown, typed, {IDC_TITLE_TEXT});
        }));
    }

    static void NoteSizeFaults(CDialog& dialog, const std::string& name, const PlainTemplate& plain)
    {
        const std::vector<std::string> faults = TemplateSizeFaults(dialog, name, plain, TRUE);
        Seen().sizeFaults.insert(Seen().sizeFaults.end(), faults.begin(), faults.end());
    }

    void Show(CDialog& dialog, const char* pictureName)
    {
        Seen().results.push_back(m_driver.Show(dialog, pictureName));
    }

    CModelType m_model;
    CDialogShotDriver m_driver{"block dialog"};
};

} // namespace

using BlockDialogSmokeTest = XvfbSmokeTest;

TEST_F(BlockDialogSmokeTest, DialogsOpenFromTheirTemplatesAndClose)
{
    const int exitCode = RunSmokeApp<CBlockDialogSmokeApp>("smoke-block-dialogs");
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    // The counter whose preset was typed ends by Return, the others by Escape.
    std::vector<INT_PTR> results(17, IDCANCEL);
    results[7] = IDOK;
    EXPECT_EQ(seen.results, results);
    EXPECT_EQ(seen.pictures.size(), 18u);
    EXPECT_EQ(seen.switchedModes, (std::vector<int>{CTimerDlg::kTwinMode, 0}));
    EXPECT_EQ(seen.modeChanges, (std::vector<int>(3, kModeChanges)));
    EXPECT_EQ(seen.typedPreset, 123456);
    EXPECT_TRUE(seen.resized.empty()) << FaultLines(seen.resized);
    ASSERT_EQ(seen.registerSizes.size(), 2u);
    EXPECT_EQ(seen.registerSizes[1], seen.registerSizes[0]) << "the long label widened its dialog";
    EXPECT_EQ(seen.typedOperand, "-32768");
    // Typing past the title's 70 characters is undone at once.
    EXPECT_EQ(seen.typedTitleLength, CTitleBlockDlg::kTextLimits[0]);
    EXPECT_TRUE(seen.sizeFaults.empty()) << FaultLines(seen.sizeFaults);
    EXPECT_TRUE(seen.fitFaults.empty()) << FaultLines(seen.fitFaults);
}
