// BlockStudio under a private X server with a window manager, as a user's
// desktop has one: a program simulated with the analog channels tool and
// the I/O status window open, some channels and inputs switched on,
// pictured for a person to judge; Operation > I/O Status closed and opened
// again three times, each time where it stood, and Operation > Analog
// Inputs opening whole on the screen, both as the X server shows them. From
// the largest text size on the screen is a small one (800x600).
#include "smoke/support/DialogFitFaults.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/RectPrinting.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CTamblePCDoc.h"
#include "fbd_sim_tool_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kReopenings = 3;

// A window as the X server shows it: its own window and its frame.
struct ServerPlace {
    CRect window;
    CRect frame;
};

struct Observed {
    BOOL toolShown = FALSE;
    BOOL ioShown = FALSE;
    BOOL clicked = FALSE;
    int channelOn = 0;
    int inputOn = 0;
    BOOL menuClicks = TRUE;
    // The I/O status window where it stood first, and after each closing
    // and opening again.
    std::vector<ServerPlace> ioPlaces;
    ServerPlace analogInputs;
    BOOL analogInputsShown = FALSE;
    CRect workArea;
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

BOOL NoteServerPlace(CWnd& window, ServerPlace& place)
{
    return WxServerPlaceOf(&window, &place.window, &place.frame);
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
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        if (step <= kLastToolStep)
            return RunToolStep(step, view);
        step -= kLastToolStep + 1;
        if (step < kReopenings * kClicksPerReopening) {
            ReopenIoStatus(step, main, *view);
            return TRUE;
        }
        switch (step - kReopenings * kClicksPerReopening) {
        case 0:
            NoteIoStatusPlace(*view);
            Note(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 1:
            Note(WxClickMenuItem(&main, "Operation", "Analog Inputs"));
            AwaitShown(*view->m_pAnalogToolDlg);
            return TRUE;
        case 2:
            Seen().analogInputsShown = NoteServerPlace(*view->m_pAnalogToolDlg, Seen().analogInputs);
            Seen().workArea = WxServerWorkArea();
            SaveScreen(RunPictureName("blockstudio-analog-inputs-opened").c_str(), Seen().pictures);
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

private:
    static const int kLastToolStep = 3;
    // The menu's title, then its I/O Status item that closes the window;
    // the same again, which opens it.
    static const int kClicksPerReopening = 4;

    BOOL RunToolStep(int step, CTamblePCView* view)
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
            SaveScreen(RunPictureName("blockstudio-simulation-tools").c_str(), Seen().pictures);
            return TRUE;
        default:
            return FALSE;
        }
    }

    void ReopenIoStatus(int click, CMainFrame& main, CTamblePCView& view)
    {
        const int phase = click % kClicksPerReopening;
        if (phase == 0)
            NoteIoStatusPlace(view);
        if (phase % 2 == 0) {
            Note(WxClickMenuTitle(&main, "Operation"));
            return;
        }
        Note(WxClickMenuItem(&main, "Operation", "I/O Status"));
        if (phase == kClicksPerReopening - 1)
            AwaitShown(*view.m_pIoStatusDlg);
    }

    static void NoteIoStatusPlace(CTamblePCView& view)
    {
        ServerPlace place;
        if (NoteServerPlace(*view.m_pIoStatusDlg, place))
            Seen().ioPlaces.push_back(place);
    }

    void AwaitShown(CWnd& window)
    {
        AwaitBeforeNextStep([&window] { return WxIsShownOnScreen(&window); });
    }

    static void Note(BOOL clicked) { Seen().menuClicks = Seen().menuClicks && clicked; }
};

}  // namespace

// Under a window manager, which frames each window as a user's desktop
// does; at the largest text size on a small screen without one, where
// nothing but the program keeps a window on the screen, unless the run
// names a window manager, whose frames then take room on that screen too.
XvfbDisplay::Desktop DesktopOfRun()
{
    return LargestTextSize() && !std::getenv("SMOKE_WINDOW_MANAGER") ? XvfbDisplay::Desktop::Bare
                                                                      : XvfbDisplay::Desktop::WindowManaged;
}

class SimToolsSmokeTest : public XvfbSmokeTest {
protected:
    SimToolsSmokeTest() : XvfbSmokeTest(LargestTextSize() ? "800x600x24" : "1024x768x24", DesktopOfRun()) {}
};

TEST_F(SimToolsSmokeTest, ChannelsToolAndIoStatusWindowShowWhileSimulating)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-simtools");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.toolShown);
    EXPECT_TRUE(seen.ioShown);
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_EQ(seen.channelOn, 1);
    EXPECT_EQ(seen.inputOn, 1);
    EXPECT_TRUE(seen.menuClicks) << WhyInputFailed();
    ASSERT_EQ(seen.ioPlaces.size(), size_t(kReopenings + 1));
    for (int k = 1; k <= kReopenings; ++k) {
        EXPECT_EQ(seen.ioPlaces[k].window, seen.ioPlaces[0].window)
            << "the I/O status window, opened again " << k << " times, stands where it stood";
        EXPECT_EQ(seen.ioPlaces[k].frame, seen.ioPlaces[0].frame) << "and so does its frame";
    }
    ASSERT_TRUE(seen.analogInputsShown);
    CRect onArea;
    onArea.IntersectRect(seen.analogInputs.frame, seen.workArea);
    EXPECT_EQ(seen.analogInputs.frame, onArea) << "the Analog Inputs window opens whole on the screen's work area";
    EXPECT_EQ(seen.pictures.size(), 2u);
}
