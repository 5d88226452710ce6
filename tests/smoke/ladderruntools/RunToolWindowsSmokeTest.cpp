// RungStudio's run tool windows under a private X server while a program
// runs on the PC: View > I/O Status and a real click on I01's lamp, which
// lights the lamp and powers the grid's I01 contact; the simulation analog
// tool's ON button of channel 1; the analog input tool's scale button; a
// click near the right end of the temperature tool's slider; a value typed
// into the high-speed input window and Return; the run stopped, which
// closes the windows, and started again, which brings them back. The
// pictures land in the test-picture folder for a person to look at.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"
#include "view/toolwindows/CLadderAnalogTempToolDlg.h"
#include "view/toolwindows/CLadderIOStatusDlg.h"
#include "view/toolwindows/CLadderSimAnalogToolDlg.h"

#include "backend/wx/WxAutomation.h"
#include "core/CResourceLibrary.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL clicks = TRUE;
    BOOL simulating = FALSE;
    int i01 = 0;
    BOOL i01Lit = FALSE;
    int i01Cell = 0;
    float a01 = 0;
    BOOL onLit = FALSE;
    int altScale = 0;
    float temperature = 0;
    int highSpeedValue = 0;
    int madeAfterStop = -1;
    int shownAfterStart = 0;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// A click in the middle of a control of the window.
BOOL ClickControl(CWnd& window, int id, double across = 0.5)
{
    CWnd* control = window.GetDlgItem(id);
    if (!control)
        return FALSE;
    CRect rect;
    control->GetClientRect(&rect);
    return WxClickAt(control, CPoint(int(rect.Width() * across), rect.Height() / 2));
}

// The run's windows that are there, and those on the screen.
std::vector<CWnd*> RunWindows(CQM5LADDERView& view)
{
    return {view.m_pIoStatusDlg.get(), view.m_pSimAnalogDlg.get(), view.m_pAnalogInputDlg.get(),
            view.m_pTempToolDlg.get(), view.m_pHsInputDlg.get()};
}

int MadeWindows(CQM5LADDERView& view, BOOL shownOnly)
{
    int count = 0;
    for (CWnd* window : RunWindows(view)) {
        if (window->GetSafeHwnd() && (!shownOnly || window->IsWindowVisible()))
            ++count;
    }
    return count;
}

BOOL Lit(CWnd& window, int id)
{
    auto* lamp = dynamic_cast<CLampButton*>(window.GetDlgItem(id));
    return lamp && lamp->IsOn();
}

class CRunToolsDriver : public CSmokeStepDriver {
public:
    CRunToolsDriver() : CSmokeStepDriver("RungStudio run tools") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (step) {
        case 0:
            Click(ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR));
            return TRUE;
        case 1:
            Seen().simulating = view->m_bSimulating;
            return Menu(main, step);
        case 2:
            return Menu(main, step, "I/O Status");
        case 3:
            Click(ClickControl(*view->m_pIoStatusDlg, IDC_LIO_I_FIRST));
            return TRUE;
        case 4:
        case 5:
            return TRUE;   // two scans
        case 6:
            Seen().i01 = view->m_IState[0];
            Seen().i01Lit = Lit(*view->m_pIoStatusDlg, IDC_LIO_I_FIRST);
            Seen().i01Cell = view->m_CellState[0][0];
            SaveScreen("rungstudio-io-status-i01.png", Seen().pictures);
            return Menu(main, step);
        case 7:
            return Menu(main, step, "Simulation Analog Inputs");
        case 8:
            Click(ClickControl(*view->m_pSimAnalogDlg, IDC_LSA_ON_FIRST));
            return TRUE;
        case 9:
            Seen().a01 = view->m_fAnalogIn[0];
            Seen().onLit = Lit(*view->m_pSimAnalogDlg, IDC_LSA_ON_FIRST);
            SaveScreen("rungstudio-sim-analog-on.png", Seen().pictures);
            return Menu(main, step);
        case 10:
            return Menu(main, step, "Analog Inputs");
        case 11:
            Click(ClickControl(*view->m_pAnalogInputDlg, IDC_ATOOL_SCALE_BUTTON));
            return TRUE;
        case 12:
            Seen().altScale = view->m_bAnalogAltScale;
            SaveScreen("rungstudio-analog-input-scale.png", Seen().pictures);
            return Menu(main, step);
        case 13:
            return Menu(main, step, "Temperature Inputs");
        case 14:
            Click(ClickControl(*view->m_pTempToolDlg, IDC_ATOOL_SLIDER1, 0.9));
            return TRUE;
        case 15:
            Seen().temperature = view->m_fTempIn[0];
            SaveScreen("rungstudio-temperature-slider.png", Seen().pictures);
            return Menu(main, step);
        case 16:
            return Menu(main, step, "Fast Inputs");
        case 17:
            Click(WxClickAndType(view->m_pHsInputDlg->GetDlgItem(IDC_HS_SETTING1), ""));
            Click(WxPressKey(VK_END) && WxPressKey(VK_BACK) && WxTypeText("250") && WxPressKey(VK_RETURN));
            return TRUE;
        case 18:
            Seen().highSpeedValue = view->m_nHighSpeedValue1;
            SaveScreen("rungstudio-high-speed-window.png", Seen().pictures);
            Click(ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR));
            return TRUE;
        case 19:
            Seen().madeAfterStop = MadeWindows(*view, FALSE);
            Click(ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR));
            return TRUE;
        default:
            Seen().shownAfterStart = MadeWindows(*view, TRUE);
            SaveScreen("rungstudio-run-tools-reopened.png", Seen().pictures);
            DestroyWindow();
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    static void Click(BOOL simulated) { Seen().clicks = Seen().clicks && simulated; }
    // The View menu's title, or its item.
    static BOOL Menu(CMainFrame* main, int, const char* item = nullptr)
    {
        Click(item ? WxClickMenuItem(main, "View", item) : WxClickMenuTitle(main, "View"));
        return TRUE;
    }
};

// I01 drives Q01, on the large unit with analog and temperature inputs.
bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        doc.m_nModelIndex = 5;
        doc.m_nModelCode = 0x14;
        PutRung(view, 0, "I01-", "\x07Q01");
    });
}

} // namespace

using RunToolWindowsSmokeTest = XvfbSmokeTest;

TEST_F(RunToolWindowsSmokeTest, TheRunsToolWindowsTakeRealClicks)
{
    CSmokeTempFolder folder("runtools-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("runtools.rng");
    ASSERT_TRUE(WriteProgram(program));
    ExpectCleanDrivenRungStudioRunOn<CRunToolsDriver>("runtools-smoke", program);
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.clicks) << WhyInputFailed();
    EXPECT_TRUE(seen.simulating);
    EXPECT_EQ(seen.i01, 1);
    EXPECT_TRUE(seen.i01Lit);
    EXPECT_EQ(seen.i01Cell, 1) << "the grid's I01 contact conducts";
    EXPECT_FLOAT_EQ(seen.a01, 9.8f);
    EXPECT_TRUE(seen.onLit);
    EXPECT_EQ(seen.altScale, 1);
    // The toolkit's slider takes the thumb to the click, near its right end.
    EXPECT_GT(seen.temperature, 300.0f);
    EXPECT_LE(seen.temperature, 600.0f);
    EXPECT_EQ(seen.highSpeedValue, 250) << "Return applies the typed value";
    EXPECT_EQ(seen.madeAfterStop, 0) << "the stop closes every run window";
    EXPECT_EQ(seen.shownAfterStart, 5) << "the start brings back all five";
    EXPECT_EQ(seen.pictures.size(), 6u);
}
