// RungStudio's PWM and PID pages on the real backend under a private X
// server: a new program for a model with PWM outputs, the element dialog opened on P01 in mode 1, mode 2
// chosen in the mode list with the mouse and the keys, then the dialog
// opened on PI01 and "AT" chosen as the sample time's source, which opens
// the register picker beside the list. Pictures of the screen land in the
// test-picture folder for a person to look at.
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/ElementDialogDriver.h"
#include "smoke/support/PickerBesideList.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "grid/PwmRecord.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <string>
#include <vector>

namespace {

const int kLastModel = 7;

struct Observed {
    BOOL programOpen = FALSE;
    int modelCode = 0;
    INT_PTR results[2] = {0, 0};
    int modeByte = -1;
    CString pulseFrequency;
    BOOL pickerShown = FALSE;
    BOOL pickerBesideList = FALSE;
    int pickerFamily = 0;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CPwmPidPagesDriver : public CElementDialogDriver {
public:
    CPwmPidPagesDriver() : CElementDialogDriver("RungStudio PWM and PID pages") {}

protected:
    // The model with PWM outputs and a data link port.
    void ChooseModel() override { PressDown(kLastModel); }

    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        CPwmPageDlg* pwm = m_pDialog ? &m_pDialog->m_pageP : nullptr;
        CPidPageDlg* pid = m_pDialog ? &m_pDialog->m_pagePI : nullptr;
        switch (step) {
        case 1:
            Seen().programOpen = TRUE;
            Seen().modelCode = view->GetDocument()->m_nModelCode;
            // The stand-in for the grid's element editor: element 1 of the
            // kind in a new cell.
            OpenElementDialog(kKindPwm, 1, &Seen().results[0]);
            return TRUE;
        case 2:
            if (!pwm || !pwm->m_hWnd)
                return FALSE;
            SaveScreen("pwm-page-mode1.png", Seen().pictures);
            return ClickArrow(pwm->GetDlgItem(IDC_PAGE_MODE));
        case 3:
            return PressDown(1);      // mode 1 to mode 2
        case 4:
            Seen().modeByte = PwmRecordOf(pwm->m_Block, 1)[kPwmModeByte];
            Seen().pulseFrequency = pwm->GetDlgItem(IDC_PWM_FIRST_VALUE)->GetWindowText();
            SaveScreen("pwm-page-mode2.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 5:
            OpenElementDialog(kKindPid, 1, &Seen().results[1]);
            return TRUE;
        case 6:
            if (!pid || !pid->m_hWnd)
                return FALSE;
            SaveScreen("pid-page.png", Seen().pictures);
            return ClickArrow(pid->GetDlgItem(IDC_PID_SAMPLE_SOURCE));
        case 7:
            return PressDown(5);      // N to AT
        case 8:
            NotePicker(*pid);
            SaveScreen("pid-page-at-picker.png", Seen().pictures);
            WxPressKey(VK_ESCAPE);
            return TRUE;
        case 9:
            if (m_pDialog)
                WxPressKey(VK_ESCAPE);
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    static void NotePicker(CPidPageDlg& page)
    {
        CAnalogRegPickerDlg& picker = *page.m_fieldSampleTime.m_listKind.m_pRegPicker;
        const PickerPlace place = PlaceOfPicker(picker, *page.GetDlgItem(IDC_PID_SAMPLE_SOURCE));
        Seen().pickerShown = place.shown;
        Seen().pickerFamily = picker.m_nFamily;
        Seen().pickerBesideList = place.besideList;
    }
};

using PwmPidPagesSmokeTest = XvfbSmokeTest;

TEST_F(PwmPidPagesSmokeTest, TheMouseChoosesThePulseOutputAndATemperatureSource)
{
    ExpectCleanDrivenRungStudioRun<CPwmPidPagesDriver>("pwm-pid-pages-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.programOpen);
    EXPECT_EQ(seen.modelCode & 0x04, 0x04) << "a model with PWM outputs";
    EXPECT_EQ(seen.results[0], IDCANCEL);
    EXPECT_EQ(seen.results[1], IDCANCEL);
    EXPECT_EQ(seen.modeByte, 0x21);
    EXPECT_EQ(seen.pulseFrequency, "00001");
    EXPECT_TRUE(seen.pickerShown);
    EXPECT_TRUE(seen.pickerBesideList);
    EXPECT_EQ(seen.pickerFamily, CAnalogRegPickerDlg::kFamilyAT);
    EXPECT_EQ(seen.pictures.size(), 4u);
}

} // namespace
