// BlockStudio under a private X server: a new program of a small relay and
// one of a large relay, each shown in Key Pad mode from the toolbar, then
// simulated; the editing and running front panels pictured for a person
// to judge (the whole picture, the LCD window under its cells, the cursor,
// the terminals in place).
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Observed {
    BOOL clicked = TRUE;
    int keyPadShown = 0;
    int runningShown = 0;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

void ClickButton(CToolBar& bar, UINT command)
{
    Seen().clicked = Seen().clicked && ClickToolBarButton(bar, command);
}

// A line of text on the LCD with the cursor on its first cell, so the
// pictures show cells, cursor and window together.
void WriteLcdLine(CTamblePCView& view)
{
    const char text[] = "KEY PAD 0.00";
    for (int c = 0; c < 64; ++c)
        view.m_Panel.LcdCell(c) = c < int(sizeof text) - 1 ? CharToGlyph(text[c]) : CharToGlyph(' ');
    view.m_Panel.DisplayMode() = 2;
    view.m_Panel.MenuState() = 1;
    view.m_nPanelEditState = 0;
    view.m_Panel.LcdCursor() = 16;
    view.m_Panel.m_nCursorSavedGlyph = CharToGlyph(' ');
    view.m_Panel.BlinkPhase() = 1;
}

// One new program shown in Key Pad mode from the toolbar: first as a small
// relay, editing and simulated, then as a large relay, editing and
// simulated.
class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("key pad smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        const char* relay = step <= 5 ? "blockstudio-keypad-small" : "blockstudio-keypad-large";
        switch (step) {
        case 1:
            view->GetDocument()->m_nModuleCode = 0x00;
            ClickButton(main.m_wndToolBar131, ID_KEY_PAD);
            return TRUE;
        case 6:
            view->GetDocument()->m_nModuleCode = 0x14;
            view->LayoutPanel();
            [[fallthrough]];
        case 2:
            Seen().keyPadShown += view->m_bKeyPadMode;
            WriteLcdLine(*view);
            view->Invalidate(FALSE);
            return TRUE;
        case 3:
        case 7:
            SaveScreen((std::string(relay) + "-editing.png").c_str(), Seen().pictures);
            ClickButton(main.m_wndToolBar131, ID_SIMULATOR);
            return TRUE;
        case 4:
        case 8:
            Seen().runningShown += view->m_bSimulating && view->m_bKeyPadMode;
            view->LayoutPanel();
            view->m_anInputState[0] = view->m_anInputState[2] = 1;
            view->m_anQState[1] = 1;
            view->m_fAnalogIn[0] = 3.25f;
            WriteLcdLine(*view);
            view->Invalidate(FALSE);
            return TRUE;
        case 5:
        case 9:
            SaveScreen((std::string(relay) + "-running.png").c_str(), Seen().pictures);
            ClickButton(main.m_wndToolBar131, ID_SIMULATOR);   // back to editing
            return TRUE;
        default:
            return FALSE;
        }
    }

    void FinishSteps(CTamblePCView* view) override
    {
        if (view && view->m_bSimulating)
            view->OnSimulator();
    }
};

}  // namespace

using KeyPadSmokeTest = XvfbSmokeTest;

TEST_F(KeyPadSmokeTest, PanelsOfASmallAndALargeRelayEditingAndRunning)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-keypad");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << "input cannot be simulated on this display";
    EXPECT_EQ(seen.keyPadShown, 2);
    EXPECT_EQ(seen.runningShown, 2);
    EXPECT_EQ(seen.pictures.size(), 4u);
}
