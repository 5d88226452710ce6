// BlockStudio under a private X server, driven with the mouse on the
// emulated relay: clicks on its Escape key open the main menu and return to
// the status display; while simulating, a click on input terminal 1 lights
// I01 on status page 0 and a click on the first analog up button raises
// the drawn analog value; pictured for a person to judge.
#include "blockstudio/support/PanelKeyPoint.h"
#include "view/panel/CBlockRelayPanel.h"
#include "blockstudio/support/PlacedBlocks.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SimulatedProgramDriver.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kLitOne = LcdGlyph::FirstDigit + 1 + 619;   // the digit 1 of an input that is on

struct Observed : SmokeWalkNotes {
    int menuOpened = 0;
    int statusBack = 0;
    int inputLit = 0;
    int analogRaised = 0;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// A click at a point of the panel's canvas.
void ClickPanel(CTamblePCView& view, CPoint canvas)
{
    const CPoint client = canvas - view.GetScrollPosition();
    Seen().Note(WxMoveMouseTo(&view, client) && WxClickAt(&view, client));
}

class CKeyPadClicksDriver : public CSimulatedProgramDriver {
public:
    CKeyPadClicksDriver() : CSimulatedProgramDriver("key pad clicks smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            view->GetDocument()->m_nModuleCode = 0x00;
            PlaceBlock(*view, BlockType::Input, "I01", 120, 120);
            PlaceBlock(*view, BlockType::Output, "Q01", 400, 120);
            view->ConnectPins(PinIndexOf(*view, "I01", "0"), PinIndexOf(*view, "Q01", "1"));
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_KEY_PAD));
            return TRUE;
        case 2:
            ClickPanel(*view, PanelKeyPoint(*view, 2));
            return TRUE;
        case 3:
            if (view->Panel().m_Panel.DisplayMode() == 2 && view->Panel().m_Panel.MenuState() == 0)
                ++Seen().menuOpened;
            SaveScreen("blockstudio-keypad-main-menu.png", Seen().pictures);
            ClickPanel(*view, PanelKeyPoint(*view, 2));
            return TRUE;
        case 4:
            if (view->Panel().m_Panel.DisplayMode() == 1)
                ++Seen().statusBack;
            SaveScreen("blockstudio-keypad-menu-left.png", Seen().pictures);
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_RUN));
            return TRUE;
        case 5:
            if (!view->Panel().m_PanelLayout.m_dqMainInputRect.empty())
                ClickPanel(*view, view->Panel().m_PanelLayout.m_dqMainInputRect[0].CenterPoint());
            else
                Seen().Note(FALSE);
            ClickPanel(*view, view->Panel().m_PanelLayout.m_arcAnalogButton[0][2].CenterPoint());
            return TRUE;
        case 6:
            return TRUE;   // a scan
        case 7:
            if (view->m_bSimulating && view->Panel().m_Panel.LcdCell(2) == kLitOne)
                ++Seen().inputLit;
            if (view->m_fAnalogIn[0] > 0.99f)
                ++Seen().analogRaised;
            SaveScreen("blockstudio-keypad-input-clicked.png", Seen().pictures);
            Seen().Note(ClickToolBarButton(main.m_wndToolBar131, ID_STOP));
            return TRUE;
        default:
            return FALSE;
        }
    }
};

}  // namespace

using KeyPadClicksSmokeTest = XvfbSmokeTest;

TEST_F(KeyPadClicksSmokeTest, ClicksOnTheRelayOpenTheMenuAndSwitchItsInputs)
{
    ExpectCleanDrivenRun<CKeyPadClicksDriver>("blockstudio-keypad-clicks");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.menuOpened, 1);
    EXPECT_EQ(seen.statusBack, 1);
    EXPECT_EQ(seen.inputLit, 1);
    EXPECT_EQ(seen.analogRaised, 1);
    EXPECT_EQ(seen.pictures.size(), 3u);
}
