// RungStudio under a private X server: the relay panel takes the grid's
// place from the View menu, opened and chosen by key presses, and the grid
// comes back the same way at the place it was scrolled to; a repaint of the
// rung strip after an edit paints that strip, not the whole window.
// Pictures of every stage land in the test-picture folder for a person to
// look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL newProgram = FALSE;
    BOOL panelShown = FALSE;
    BOOL panelFillsClient = FALSE;
    BOOL gridBack = FALSE;
    CPoint scrollBefore;
    CPoint scrollAfter;
    long long stripPixels = 0;
    int clientHeight = 0;
    int clientWidth = 0;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CPanelDriver : public CNewLadderProgramDriver {
public:
    CPanelDriver() : CNewLadderProgramDriver("RungStudio relay panel") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            Seen().newProgram = TRUE;
            view->ScrollToPosition(CPoint(0, 62 * 20));
            Seen().scrollBefore = view->GetScrollPosition();
            Seen().Stage("ladderpanel-grid-scrolled.png");
            Seen().Note(WxPressKey('V', WX_KEY_ALT));
            return TRUE;
        case 2:
            Seen().Note(WxPressKey('P'));
            return TRUE;
        case 3: {
            Seen().panelShown = view->m_bPanelMode;
            Seen().panelFillsClient = view->GetTotalSize() == view->m_rcWidestClient.Size();
            Seen().Stage("ladderpanel-panel.png");
            Seen().Note(WxPressKey('V', WX_KEY_ALT));
            return TRUE;
        }
        case 4:
            Seen().Note(WxPressKey('G'));
            return TRUE;
        case 5:
            Seen().gridBack = !view->m_bPanelMode;
            Seen().scrollAfter = view->GetScrollPosition();
            Seen().Stage("ladderpanel-grid-back.png");
            return TRUE;
        case 6: {
            CRect client;
            view->GetClientRect(&client);
            Seen().clientHeight = client.Height();
            Seen().clientWidth = client.Width();
            const long long before = WxPaintedPixels(view);
            view->InvalidatePanelStrip();
            WxSettle();
            Seen().stripPixels = WxPaintedPixels(view) - before;
            return TRUE;
        }
        default:
            return FALSE;
        }
    }

private:
};

} // namespace

using LadderPanelSmokeTest = XvfbSmokeTest;

TEST_F(LadderPanelSmokeTest, ThePanelTakesTheGridsPlaceAndGivesItBack)
{
    ExpectCleanDrivenRungStudioRun<CPanelDriver>("ladderpanel-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    EXPECT_TRUE(seen.panelShown);
    EXPECT_TRUE(seen.panelFillsClient);
    EXPECT_TRUE(seen.gridBack);
    EXPECT_GT(seen.scrollBefore.y, 0);
    EXPECT_EQ(seen.scrollAfter, seen.scrollBefore);
    // The strip is 431 pixels wide; the header lines left of it widen the
    // area waiting for painting, but not to the whole window.
    EXPECT_GE(seen.stripPixels, 431LL * (seen.clientHeight - 20));
    EXPECT_LT(seen.stripPixels, (long long)seen.clientWidth * seen.clientHeight);
    EXPECT_EQ(seen.pictures.size(), 3u);
}
