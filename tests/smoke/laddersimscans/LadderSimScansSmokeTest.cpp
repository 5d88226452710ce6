// RungStudio runs a program of two rungs on the PC under a private X
// server: M32 drives Q07, and Q07 drives Q08. The Simulator button of the
// toolbar, clicked through the X server, starts it; the test then runs the
// scans one by one and takes a picture of the screen after each. Every
// picture must hold together, read back from the screen: a contact drawn
// closed passes on the power drawn into it, one drawn open stops it. The
// button stops the run again. The pictures land in the test-picture folder
// for a person to look at.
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

#include "rungstudio_ids.h"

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
        "BlinkMarkerDrivesAnOutputThatDrivesTheNextRung",
        {{{"M32", "-  ", "-  "}, "Q07"}, {{"Q07", "-  ", "-  "}, "Q08"}}, {}, {}, {}};
    return rungs;
}

// What one picture showed: the states of its scan and where it does not
// hold together.
struct ScanPicture {
    int m32 = -1;
    int q07 = -1;
    int q08 = -1;
    std::vector<std::string> faults;
};

struct Observed {
    BOOL startClicked = FALSE;
    BOOL simulating = FALSE;
    std::vector<ScanPicture> scans;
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
            TakeScanPicture(*view, step - 1);
            return TRUE;
        }
        if (step == 2 + kScans) {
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
    static void TakeScanPicture(CQM5LADDERView& view, int scan)
    {
        const std::string name = "laddersimscans-scan-" + std::to_string(scan) + ".png";
        const size_t saved = Seen().pictures.size();
        SaveScreen(name.c_str(), Seen().pictures);
        ScanPicture picture{view.m_MState[kBlinkMarker], view.m_QState[6], view.m_QState[7], {}};
        if (Seen().pictures.size() > saved)
            picture.faults = FaultsOnScreen(Seen().pictures.back(), view);
        Seen().scans.push_back(picture);
    }
};

bool WriteProgram(const std::string& path)
{
    return WriteLadderProgramFile(path, [](CQM5LADDERDoc& doc, CQM5LADDERView* view) {
        doc.m_nModelIndex = 5;
        doc.m_nModelCode = 0x14;
        PutRung(view, 0, "M32-", "\x07Q07");
        PutRung(view, 1, "Q07-", "\x07Q08");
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
    EXPECT_EQ(seen.pictures.size(), size_t(kScans));
    for (size_t scan = 0; scan < seen.scans.size(); ++scan) {
        const ScanPicture& picture = seen.scans[scan];
        EXPECT_EQ(picture.faults, std::vector<std::string>{}) << "scan " << scan;
        // Q07 follows M32 in its scan; Q08 follows Q07 a scan later.
        EXPECT_EQ(picture.q07, picture.m32) << "scan " << scan;
        if (scan > 0)
            EXPECT_EQ(picture.q08, seen.scans[scan - 1].q07) << "scan " << scan;
    }
    EXPECT_NE(seen.scans[0].m32, seen.scans[1].m32) << "M32 flips every scan";
    EXPECT_TRUE(seen.stopClicked);
    EXPECT_TRUE(seen.stopped);
}
