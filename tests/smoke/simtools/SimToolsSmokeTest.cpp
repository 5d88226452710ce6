// BlockStudio under a private X server: a program simulated with the analog
// channels tool and the I/O status window open, some channels and inputs
// switched on, pictured for a person to judge.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CTamblePCDoc.h"
#include "fbd_sim_tool_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL toolShown = FALSE;
    BOOL ioShown = FALSE;
    BOOL clicked = FALSE;
    int channelOn = 0;
    int inputOn = 0;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

bool IsShown(CWnd& window)
{
    return window.GetSafeHwnd() && window.IsWindowVisible();
}

// A click through the X server in the middle of the dialog's control.
BOOL ClickControl(CWnd& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    CRect rect;
    control->GetClientRect(&rect);
    return WxClickAt(control, rect.CenterPoint());
}

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("simulation tools smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            view->GetDocument()->m_nModelFlags = 0x10;
            view->OnSimulator();
            // Entering the simulation may bring back the windows of an
            // earlier run.
            if (!IsShown(*view->m_pSimAnalogTool))
                view->OnToggleSimAnalogTool();
            if (!IsShown(*view->m_pIoStatusDlg))
                view->OnToggleIoStatusWindow();
            // The picture is of these two alone.
            if (IsShown(*view->m_pAnalogToolDlg))
                view->OnToggleAnalogTool();
            if (IsShown(*view->m_pAnalogTempDlg))
                view->OnToggleAnalogTempTool();
            return TRUE;
        case 2: {
            CSimAnalogToolDlg& tool = *view->m_pSimAnalogTool;
            tool.SetDlgItemText(IDC_SIMTOOL_EDIT_FIRST, "3.25");
            Seen().clicked = ClickControl(tool, IDC_SIMTOOL_PRESET_FIRST + 2)   // channel 2 to 9.80 V
                && ClickControl(*view->m_pIoStatusDlg, IDC_IOS_I_FIRST + 4);    // I05 on
            view->m_anInputState[0] = view->m_anInputState[2] = 1;
            view->m_anQState[1] = 1;
            view->m_anMState[4] = 1;
            view->RefreshIoStatus();
            Seen().toolShown = tool.IsWindowVisible();
            Seen().ioShown = view->m_pIoStatusDlg->IsWindowVisible();
            return TRUE;
        }
        case 3:
            Seen().channelOn = view->m_anInputState[9];
            Seen().inputOn = view->m_anInputState[4];
            SaveScreen("blockstudio-simulation-tools.png", Seen().pictures);
            return TRUE;
        default:
            return FALSE;
        }
    }

    void FinishSteps(CTamblePCView* view) override
    {
        if (view)
            view->OnSimulator();
    }
};

}  // namespace

using SimToolsSmokeTest = XvfbSmokeTest;

TEST_F(SimToolsSmokeTest, ChannelsToolAndIoStatusWindowShowWhileSimulating)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-simtools");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.toolShown);
    EXPECT_TRUE(seen.ioShown);
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_EQ(seen.channelOn, 1);
    EXPECT_EQ(seen.inputOn, 1);
    EXPECT_EQ(seen.pictures.size(), 1u);
}
