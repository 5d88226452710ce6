// BlockStudio under a private X server, driven with the mouse on the
// emulated relay's Escape and OK keys: the menu's first line opens program
// editing at Q01, the parameters line the program's timer, the clock line
// the clock page (Escape returns to its line), and the run/stop page starts
// the simulation; pictured for a person to judge. The menu lines are chosen
// by placing the cursor where the Down key would have moved it.
#include "blockstudio/support/PanelKeyPoint.h"
#include "blockstudio/support/PlacedBlocks.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kEscapeKey = 2;
const int kOkKey = 3;

struct Observed {
    BOOL clicked = TRUE;
    int programEditing = 0;
    int timerPage = 0;
    int clockPage = 0;
    int clockLine = 0;
    int running = 0;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void Note(BOOL done)
{
    Seen().clicked = Seen().clicked && done;
}

void ClickKey(CTamblePCView& view, int key)
{
    const CPoint client = PanelKeyPoint(view, key) - view.GetScrollPosition();
    Note(WxMoveMouseTo(&view, client) && WxClickAt(&view, client));
}

// The main menu's cursor on the line, as the Down key leaves it.
void PointAtLine(CTamblePCView& view, int line)
{
    view.m_Panel.LcdCursor() = 16 * line;
    view.m_Panel.MainMenuFirstLine() = line < 4 ? 0 : line - 3;
}

class CKeyPadOkDriver : public CNewProgramDriver {
public:
    CKeyPadOkDriver() : CNewProgramDriver("key pad OK smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        CPanelState& panel = view->m_Panel;
        switch (step) {
        case 1:
            view->GetDocument()->m_nModuleCode = 0x00;
            PlaceBlock(*view, BlockType::Input, "I01", 120, 120);
            PlaceBlock(*view, BlockType::Output, "Q01", 420, 120);
            view->ConnectPins(PinIndexOf(*view, "I01", "0"), PinIndexOf(*view, "Q01", "1"));
            Note(ClickToolBarButton(main.m_wndToolBar131, ID_KEY_PAD));
            return TRUE;
        case 2:
            // The program's timer, fed by I01 (it joins while the panel shows).
            PlaceBlock(*view, BlockType::Timer, "B001", 260, 120);
            if (PinIndexOf(*view, "B001", "1") >= 0)
                view->ConnectPins(PinIndexOf(*view, "I01", "0"), PinIndexOf(*view, "B001", "1"));
            ClickKey(*view, kEscapeKey);   // the main menu
            return TRUE;
        case 3:
            ClickKey(*view, kOkKey);       // line 0: program editing
            return TRUE;
        case 4:
            if (panel.MenuState() == 1 && view->m_pPanelItem && view->m_pPanelItem->m_strName == "Q01")
                ++Seen().programEditing;
            SaveScreen("blockstudio-keypad-ok-program-editing.png", Seen().pictures);
            ClickKey(*view, kEscapeKey);
            return TRUE;
        case 5:
            PointAtLine(*view, 1);
            ClickKey(*view, kOkKey);       // the parameters of B001
            return TRUE;
        case 6:
            if (panel.MenuState() == 2 && view->m_pPanelItem && view->m_pPanelItem->m_strName == "B001")
                ++Seen().timerPage;
            SaveScreen("blockstudio-keypad-ok-timer-page.png", Seen().pictures);
            ClickKey(*view, kEscapeKey);
            return TRUE;
        case 7:
            PointAtLine(*view, 8);
            ClickKey(*view, kOkKey);       // the clock page
            return TRUE;
        case 8:
            if (panel.MenuState() == 9 && panel.LcdCell(12) == 333)
                ++Seen().clockPage;
            SaveScreen("blockstudio-keypad-ok-clock.png", Seen().pictures);
            ClickKey(*view, kEscapeKey);
            return TRUE;
        case 9:
            if (panel.MenuState() == 0 && panel.LcdCursor() == 16 * 8)
                ++Seen().clockLine;
            PointAtLine(*view, 2);
            ClickKey(*view, kOkKey);       // the run/stop page
            return TRUE;
        case 10:
            SaveScreen("blockstudio-keypad-ok-run-stop.png", Seen().pictures);
            ClickKey(*view, kOkKey);       // its first choice
            return TRUE;
        case 11:
            if (view->m_bSimulating && panel.MenuState() == 0)
                ++Seen().running;
            SaveScreen("blockstudio-keypad-ok-running.png", Seen().pictures);
            return TRUE;
        default:
            return FALSE;
        }
    }

    void FinishSteps(CTamblePCView* view) override
    {
        if (view && view->m_bSimulating)
            view->OnSimulator();
        if (view)
            view->GetDocument()->SetModifiedFlag(FALSE);
    }
};

}  // namespace

using KeyPadOkSmokeTest = XvfbSmokeTest;

TEST_F(KeyPadOkSmokeTest, OkOpensTheMenusPagesAndStartsTheRun)
{
    ExpectCleanDrivenRun<CKeyPadOkDriver>("blockstudio-keypad-ok");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << "input cannot be simulated on this display";
    EXPECT_EQ(seen.programEditing, 1);
    EXPECT_EQ(seen.timerPage, 1);
    EXPECT_EQ(seen.clockPage, 1);
    EXPECT_EQ(seen.clockLine, 1);
    EXPECT_EQ(seen.running, 1);
    EXPECT_EQ(seen.pictures.size(), 5u);
}
