// BlockStudio's Print Preview on the real backend under a private X server:
// chosen from the File menu by real clicks on a program of two pages, the
// preview shows with the main frame's bars hidden for as long as it is open
// (the toolkit renders and ends the job page by page meanwhile), and the
// bars come back when it closes. The preview is pictured for a person to
// judge the size of names and values against the symbols.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL clicked = TRUE;
    BOOL barsHiddenWhileShown = FALSE;
    BOOL previewClosed = FALSE;
    BOOL barsBackAfterwards = FALSE;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

BOOL ProgramBarsShown(CMainFrame& main)
{
    return main.m_wndToolBar131.IsWindowVisible() && main.m_wndStatusBar.IsWindowVisible();
}

bool BarsBack(CMainFrame& main)
{
    return ProgramBarsShown(main) && !main.m_bPrintPreview;
}

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("print preview smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            if (view) {
                AddUnwiredBlock(*view, BlockType::Input, "I01", 100, 100);
                AddUnwiredBlock(*view, BlockType::Timer, "B001", 220, 100);
                AddUnwiredBlock(*view, BlockType::Output, "Q01", 1300, 100);
                view->Redraw(TRUE);
            }
            return TRUE;
        case 2:
            Seen().clicked = WxClickMenuTitle(&main, "File");
            return TRUE;
        case 3:
            Seen().clicked = WxClickMenuItem(&main, "File", "Print Preview") && Seen().clicked;
            return TRUE;
        case 4:
            // The preview comes up and renders its first page.
            WaitForProgram([&main] { return main.m_bPrintPreview != 0; });
            WxSettle();
            Seen().barsHiddenWhileShown = !ProgramBarsShown(main) && main.m_bPrintPreview;
            SaveScreen("blockstudio-print-preview.png", Seen().pictures);
            Seen().previewClosed = WxClosePrintPreviews();
            return TRUE;
        case 5:
            // The closed preview goes at the toolkit's next idle time, and the
            // bars come back with it: wait for that, a bounded while.
            WaitForProgram([&main] { return BarsBack(main); });
            Seen().barsBackAfterwards = BarsBack(main);
            return TRUE;
        default:
            return FALSE;
        }
    }
};

}  // namespace

using PrintPreviewSmokeTest = XvfbSmokeTest;

TEST_F(PrintPreviewSmokeTest, TheBarsStayHiddenWhileThePreviewShows)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-print-preview");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_TRUE(seen.barsHiddenWhileShown);
    EXPECT_TRUE(seen.previewClosed);
    EXPECT_TRUE(seen.barsBackAfterwards);
    EXPECT_EQ(seen.pictures.size(), 1u);
}
