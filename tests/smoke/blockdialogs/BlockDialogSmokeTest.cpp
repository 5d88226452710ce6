// Block dialogs on the real backend under a private X server: the input,
// note, timer (mode 6), clock (date mode), PWM, analog ramp (mode 2) and
// truth table dialogs open from their templates of the resource library,
// a picture of each is kept for a person to look at once it is shown, and
// each closes again by Escape. A new timer's dialog has its mode switched,
// from its list as a user does, to the flash timer with an on and an off
// time and back: each time every control is whole and in its place, and
// the second row's fields stand under the headings of the first's.
#include "smoke/support/BlockStudioDialogApp.h"
#include "smoke/support/CDialogShotDriver.h"
#include "smoke/support/DialogFitFaults.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "blocks/BlockTypes.h"
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CBLDlg.h"
#include "dialogs/blocks/CBlockNoteDlg.h"
#include "dialogs/blocks/CInputDlg.h"
#include "dialogs/function/CPWMDlg.h"
#include "dialogs/function/CRTCDlg.h"
#include "dialogs/function/CTimerDlg.h"
#include "dialogs/function/RampTexts.h"
#include "fbd_block_dialog_ids.h"
#include "models/CModelType.h"
#include "models/CResourceSizes.h"
#include "models/CResourceTable.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "ui/CDialog.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed {
    std::vector<INT_PTR> results;
    std::vector<std::string> pictures;
    std::vector<int> switchedModes;       // the timer's mode after each switch
    std::vector<std::string> fitFaults;   // of the timer as it was switched
};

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
        CResourceTable table(CResourceSizes::FromModel(m_model));
        m_driver.Start();
        ShowInput(table);
        ShowNote();
        ShowTimer(table);
        SwitchTimerMode(table);
        ShowClock(table);
        ShowPwm(table);
        ShowRamp(table);
        ShowTruthTable();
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
        const std::vector<std::string> faults = DialogFitFaults(timer, name);
        Seen().fitFaults.insert(Seen().fitFaults.end(), faults.begin(), faults.end());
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
    EXPECT_EQ(seen.results, (std::vector<INT_PTR>(8, IDCANCEL)));
    EXPECT_EQ(seen.pictures.size(), 9u);
    EXPECT_EQ(seen.switchedModes, (std::vector<int>{CTimerDlg::kTwinMode, 0}));
    EXPECT_TRUE(seen.fitFaults.empty()) << FaultLines(seen.fitFaults);
}
