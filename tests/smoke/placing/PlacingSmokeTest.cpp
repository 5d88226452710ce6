// BlockStudio under a private X server: an input, an AND gate and an output
// placed by mouse clicks on the palette bars and the sheet, pictured for a
// person to judge.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"
#include "smoke/support/ViewClientPoint.h"

#include "app/CMainFrame.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the program through numbered steps, one action each, so that control returns to the
// driver between a click and whatever depends on it. Steps 1 to 7 alternate palette and sheet
// clicks, and step 8 reads back the block names and saves the picture. Findings gather in this one
// shared record, which the test checks once the run is over. The flag for the clicks starts TRUE
// and can only fall, while the one for the sheet starts FALSE and must be earned in step 2.
struct Observed {
    BOOL clicked = TRUE;
    BOOL sheetStayed = FALSE;
    std::vector<std::string> names;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// After one failed click the && stops short, so no later click is tried and the flag stays FALSE.
void ClickButton(CToolBar& bar, UINT command)
{
    Seen().clicked = Seen().clicked && ClickToolBarButton(bar, command);
}

// Where the screen shows the diagram point.
CPoint OnScreen(CTamblePCView& view, CPoint at)
{
    CPoint point = ViewClientPoint(view, at);
    view.ClientToScreen(&point);
    return point;
}

// A missing view counts as a failed click; it is tested before being dereferenced.
void ClickSheet(CTamblePCView* view, int x, int y)
{
    Seen().clicked = Seen().clicked && view && WxClickAt(view, ViewClientPoint(*view, CPoint(x, y)));
}

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("placing smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            if (view)
                m_ptBeforeBar = OnScreen(*view, CPoint(100, 100));
            ClickButton(main.m_wndToolBar133, ID_BAR_CONSTANTS);   // arms the input
            return TRUE;
        case 2:
            // The bar that came up took room from the window, not the sheet's place.
            Seen().sheetStayed = view && OnScreen(*view, CPoint(100, 100)) == m_ptBeforeBar;
            // Clicks the same diagram point that was just compared, so the check has to come
            // first.
            ClickSheet(view, 100, 100);
            return TRUE;
        case 3:
            ClickButton(main.m_wndToolBar133, ID_BAR_LOGIC);       // arms the AND gate
            return TRUE;
        case 4:
            // The three sheet clicks share y = 100 and lie 160 apart, at x = 100, 260 and 420.
            ClickSheet(view, 260, 100);
            return TRUE;
        case 5:
            ClickButton(main.m_wndToolBar133, ID_BAR_CONSTANTS);
            return TRUE;
        case 6:
            ClickButton(main.m_wndToolBar135, ID_TOOL_OUTPUT);
            return TRUE;
        case 7:
            ClickSheet(view, 420, 100);
            return TRUE;
        case 8:
            if (view) {
                // Names are taken in list order, which the test expects to be the order of
                // placing.
                for (const CItemBase* block : view->m_Items.m_items)
                    Seen().names.push_back(block->m_strName.c_str());
            }
            SaveScreen("blockstudio-placed-blocks.png", Seen().pictures);
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    // Kept as a member because step 1 measures it and step 2, a separate call, compares against
    // it.
    CPoint m_ptBeforeBar;
};

}  // namespace

using PlacingSmokeTest = XvfbSmokeTest;

TEST_F(PlacingSmokeTest, AnInputAnAndAndAnOutputArePlacedByMouseClicks)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-placing");
    const Observed& seen = Seen();
    // Stops here on a failed click, since the names below would then differ merely as a
    // consequence.
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_EQ(seen.names, (std::vector<std::string>{"I01", "B001", "Q01"}));
    EXPECT_TRUE(seen.sheetStayed);
    EXPECT_EQ(seen.pictures.size(), 1u);
}
