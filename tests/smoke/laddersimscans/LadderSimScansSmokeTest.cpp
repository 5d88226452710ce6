// RungStudio runs a program of three rungs on the PC under a private X
// server: I01 drives M01, M32 drives Q07, and Q07 drives Q08. The Simulator
// button of the toolbar, clicked through the X server, starts it; the test
// then runs the scans one by one and takes a picture of the screen after
// each. Every picture must hold together, read back from the screen: a
// contact drawn closed passes on the power drawn into it, one drawn open
// stops it. Then View > I/O Status and a click on I01's lamp, once while
// the scans go on and once with the run paused under Operation > Pause
// Simulation: the picture holds together after each click and after the
// scan that follows, and only that scan switches M01. The button stops the
// run again. The pictures land in the test-picture folder for a person to
// look at.
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "rungstudio/view/PowerFlowRungs.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"
#include "rungstudio_sim_tool_ids.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

namespace {

const UINT_PTR kScanTimer = 1;
const int kScans = 6;
const int kBlinkMarker = 0x32 - 1;

// The program as the table of drawn rungs knows it.
const PowerRung& BlinkRungs()
{
    static const PowerRung rungs = {
        "InputMarkerAndBlinkMarkerDrivingAnOutputThatDrivesTheNextRung",
        {{{"I01", "-  ", "-  "}, "M01"}, {{"M32", "-  ", "-  "}, "Q07"}, {{"Q07", "-  ", "-  "}, "Q08"}}, {}, {}, {}};
    return rungs;
}

// What one picture showed: the states of its scan and where it does not
// hold together.
struct ScanPicture {
    int m32 = -1;
    int q07 = -1;
    int q08 = -1;
    int i01 = -1;
    int m01 = -1;
    std::vector<std::string> faults;
};

// The pictures of the lamp clicks, in their order.
enum LampMoment { ClickedRunning, ScannedAfterIt, ClickedPaused, ScannedAfterResuming, kLampMoments };

struct Observed {
    BOOL startClicked = FALSE;
    BOOL simulating = FALSE;
    std::vector<ScanPicture> scans;
    BOOL lampsClicked = TRUE;
    BOOL paused = FALSE;
    BOOL resumed = FALSE;
    std::vector<ScanPicture> lampMoments;
    BOOL stopClicked = FALSE;
    BOOL stopped = FALSE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The faults of the picture just saved, read back from the file: the
// view's client area cut out of the screen.
std::vector<std::string> FaultsOnScreen(const std::string& path, const CQM5LADDERView& view)
{
    cairo_surface_t* screen = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(screen) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(screen);
        return {"the picture cannot be read back"};
    }
    CRect client;
    view.GetClientRect(&client);
    CPoint origin(0, 0);
    view.ClientToScreen(&origin);
    cairo_surface_t* viewArea = cairo_image_surface_create(CAIRO_FORMAT_RGB24, client.Width(), client.Height());
    cairo_t* cr = cairo_create(viewArea);
    cairo_set_source_surface(cr, screen, -origin.x, -origin.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::vector<std::string> faults = InconsistentJunctions(viewArea, view, BlinkRungs(), RGB(0, 255, 0));
    cairo_surface_destroy(viewArea);
    cairo_surface_destroy(screen);
    return faults;
}

class CScanPicturesDriver : public CSmokeStepDriver {
public:
    CScanPicturesDriver() : CSmokeStepDriver("RungStudio scan pictures") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        if (step == 0) {
            Seen().startClicked = ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR);
            return TRUE;
        }
        if (step == 1) {
            if (!view->m_bSimulating)
                return StayOnStep();
            Seen().simulating = TRUE;
            // The scan timer holds still for the pictures, so each shows
            // one scan; the test runs the next scan itself.
            view->KillTimer(kScanTimer);
            return TRUE;
        }
        if (step < 2 + kScans) {
            view->SendMessage(WM_TIMER, kScanTimer, 0);
            Seen().scans.push_back(TakeScanPicture(*view, "laddersimscans-scan-" + std::to_string(step - 1)));
            return TRUE;
        }
        if (step < 2 + kScans + kLampSteps)
            return RunLampStep(step - 2 - kScans, *main, *view);
        if (step == 2 + kScans + kLampSteps) {
            Seen().stopClicked = ClickToolBarButton(main->m_wndToolBar4, ID_LADDER_SIMULATOR);
            return TRUE;
        }
        if (view->m_bSimulating)
            return StayOnStep();
        Seen().stopped = TRUE;
        DestroyWindow();
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    static constexpr int kLampSteps = 11;

    // I/O Status from the View menu, a click on I01's lamp while the scans
    // go on (held still), the scan after it; the run paused from the
    // Operation menu, the lamp clicked again, the run resumed and the
    // first scan of its own timer.
    BOOL RunLampStep(int lampStep, CMainFrame& main, CQM5LADDERView& view)
    {
        switch (lampStep) {
        case 0:
            return Input(WxClickMenuTitle(&main, "View"));
        case 1:
            return Input(WxClickMenuItem(&main, "View", "I/O Status"));
        case 2:
            return Input(ClickI01Lamp(view));
        case 3:
            Seen().lampMoments.push_back(TakeScanPicture(view, "laddersimscans-lamp-clicked-running"));
            view.SendMessage(WM_TIMER, kScanTimer, 0);
            Seen().lampMoments.push_back(TakeScanPicture(view, "laddersimscans-lamp-scanned"));
            return Input(WxClickMenuTitle(&main, "Operation"));
        case 4:
            return Input(WxClickMenuItem(&main, "Operation", "Pause Simulation"));
        case 5:
            if (!view.m_bSimPaused)
                return StayOnStep();
            Seen().paused = TRUE;
            return Input(ClickI01Lamp(view));
        case 6:
            Seen().lampMoments.push_back(TakeScanPicture(view, "laddersimscans-lamp-clicked-paused"));
            return TRUE;
        case 7: {
            // The paused run stays as it was a step later.
            std::vector<std::string>& faults = Seen().lampMoments.back().faults;
            for (const std::string& fault : TakeScanPicture(view, "laddersimscans-lamp-still-paused").faults)
                faults.push_back("a step later: " + fault);
            return Input(WxClickMenuTitle(&main, "Operation"));
        }
        case 8:
            m_nPausedBlink = view.m_MState[kBlinkMarker];
            return Input(WxClickMenuItem(&main, "Operation", "Pause Simulation"));
        case 9:
            if (view.m_bSimPaused)
                return StayOnStep();
            Seen().resumed = TRUE;
            return TRUE;
        default:
            // The resumed run's own timer brings the next scan.
            if (view.m_MState[kBlinkMarker] == m_nPausedBlink)
                return StayOnStep();
            view.KillTimer(kScanTimer);
            Seen().lampMoments.push_back(TakeScanPicture(view, "laddersimscans-lamp-resumed-scan"));
            return TRUE;
        }
    }
    static BOOL Input(BOOL simulated)
    {
        Seen().lampsClicked = Seen().lampsClicked && simulated;
        return TRUE;
    }
    // A click on I01's lamp once the I/O status window is on the screen,
    // again while the input did not switch.
    static BOOL ClickI01Lamp(CQM5LADDERView& view)
    {
        const auto io = [&view]() -> CWnd* {
            CWnd* window = view.m_pIoStatusDlg.get();
            return window && window->GetSafeHwnd() ? window : nullptr;
        };
        const int before = view.m_IState[0];
        const ActionTarget target{[io] { return io() && WxIsShownOnScreen(io()); }, [io] { return io() != nullptr; },
                                  "the I/O status window"};
        return ActOnShownWindow(
            target,
            [io] {
                CWnd* lamp = io()->GetDlgItem(IDC_LIO_I_FIRST);
                CRect rect;
                lamp->GetClientRect(&rect);
                return WxClickAt(lamp, rect.CenterPoint());
            },
            [&view, before] { return view.m_IState[0] != before; });
    }
    static ScanPicture TakeScanPicture(CQM5LADDERView& view, const std::string& name)
    {
        const size_t saved = Seen().pictures.size();
        SaveScreen((name + ".png").c_str(), Seen().pictures);
        ScanPicture picture{view.m_MState[kBlinkMarker], view.m_QState[6], view.m_QState[7],
                            view.m_IState[0],            view.m_MState[0], {}};
        if (Seen().pictures.size() > saved)
            picture.faults = FaultsOnScreen(Seen().pictures.back(), view);
        else
            picture.faults = {"no picture"};
        return picture;
    }

    int m_nPausedBlink = -1;
};

bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        doc.m_nModelIndex = 5;
        doc.m_nModelCode = 0x14;
        PutRung(view, 0, "I01-", "\x07M01");
        PutRung(view, 1, "M32-", "\x07Q07");
        PutRung(view, 2, "Q07-", "\x07Q08");
    });
}

} // namespace

using LadderSimScansSmokeTest = XvfbSmokeTest;

TEST_F(LadderSimScansSmokeTest, EveryScanIsDrawnAsOneMoment)
{
    CSmokeTempFolder folder("laddersimscans-smoke");
    ASSERT_TRUE(folder.IsMade());
    const std::string program = folder.PathOf("blink.rng");
    ASSERT_TRUE(WriteProgram(program));
    ExpectCleanDrivenRungStudioRunOn<CScanPicturesDriver>("laddersimscans-smoke", program);
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.startClicked) << WhyInputFailed();
    EXPECT_TRUE(seen.simulating);
    ASSERT_EQ(seen.scans.size(), size_t(kScans));
    for (size_t scan = 0; scan < seen.scans.size(); ++scan) {
        const ScanPicture& picture = seen.scans[scan];
        EXPECT_EQ(picture.faults, std::vector<std::string>{}) << "scan " << scan;
        // Q07 follows M32 in its scan; Q08 follows Q07 a scan later.
        EXPECT_EQ(picture.q07, picture.m32) << "scan " << scan;
        if (scan > 0) {
            EXPECT_EQ(picture.q08, seen.scans[scan - 1].q07) << "scan " << scan;
        }
    }
    EXPECT_NE(seen.scans[0].m32, seen.scans[1].m32) << "M32 flips every scan";
    EXPECT_TRUE(seen.lampsClicked) << WhyInputFailed();
    EXPECT_TRUE(seen.paused);
    EXPECT_TRUE(seen.resumed);
    ASSERT_EQ(seen.lampMoments.size(), size_t(kLampMoments));
    static const char* const kMoments[] = {"clicked running", "scanned after it", "clicked paused", "scanned after resuming"};
    for (int moment = 0; moment < kLampMoments; ++moment)
        EXPECT_EQ(seen.lampMoments[moment].faults, std::vector<std::string>{}) << kMoments[moment];
    // The click switches I01; only the scan after it switches M01.
    const int m01BeforeClicks = seen.scans.back().m01;
    EXPECT_EQ(seen.lampMoments[ClickedRunning].i01, 1);
    EXPECT_EQ(seen.lampMoments[ClickedRunning].m01, m01BeforeClicks);
    EXPECT_EQ(seen.lampMoments[ScannedAfterIt].m01, 1);
    EXPECT_EQ(seen.lampMoments[ClickedPaused].i01, 0);
    EXPECT_EQ(seen.lampMoments[ClickedPaused].m01, 1);
    EXPECT_EQ(seen.lampMoments[ScannedAfterResuming].m01, 0);
    EXPECT_EQ(seen.pictures.size(), size_t(kScans + kLampMoments + 1));
    EXPECT_TRUE(seen.stopClicked);
    EXPECT_TRUE(seen.stopped);
}
