// BlockStudio under a private X server. First a user's main road on the
// emulated relay linked to the test relay (see KeyPadWalk.h); then the new
// program as a small relay and as a large relay, each shown in Key Pad mode
// from the toolbar, then simulated; the editing and running front panels
// pictured for a person to judge (the whole picture, the LCD window under
// its cells, the cursor, the terminals in place).
#include "KeyPadWalk.h"
#include "view/panel/CBlockRelayPanel.h"

#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/ListedRelaySmokeTest.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ToolBarClick.h"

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

// What the walk saw, kept once the program has ended.
KeyPadWalkSeen& WalkSeen()
{
    static KeyPadWalkSeen seen;
    return seen;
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
        view.Panel().m_Panel.LcdCell(c) = c < int(sizeof text) - 1 ? CharToGlyph(text[c]) : CharToGlyph(' ');
    view.Panel().m_Panel.DisplayMode() = 2;
    view.Panel().m_Panel.MenuState() = 1;
    view.Panel().m_nPanelEditState = 0;
    view.Panel().m_Panel.LcdCursor() = 16;
    view.Panel().m_Panel.m_nCursorSavedGlyph = CharToGlyph(' ');
    view.Panel().m_Panel.BlinkPhase() = 1;
}

// One new program: the walk first, then shown in Key Pad mode from the
// toolbar, as a small relay, editing and simulated, then as a large relay,
// editing and simulated.
class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver()
        : CNewProgramDriver("key pad smoke test"), m_walk(ListedRelay()->Relay(), ListedRelay()->Port())
    {
    }
    ~CSmokeDriver() override { WalkSeen() = m_walk.Seen(); }

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) override
    {
        if (m_walkSteps < 0) {
            if (m_walk.RunStage(main, *view))
                return TRUE;
            m_walkSteps = step - 1;
        }
        return RunPictureStep(step - m_walkSteps, main, view);
    }

    BOOL RunPictureStep(int step, CMainFrame& main, CTamblePCView* view)
    {
        const char* relay = step <= 5 ? "blockstudio-keypad-small" : "blockstudio-keypad-large";
        switch (step) {
        case 1:
            view->GetDocument()->m_nModuleCode = 0x00;
            ClickButton(main.m_wndToolBar131, ID_KEY_PAD);
            return TRUE;
        case 6:
            view->GetDocument()->m_nModuleCode = 0x14;
            view->Panel().LayoutPanel();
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
            view->Panel().LayoutPanel();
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

private:
    CKeyPadWalk m_walk;
    int m_walkSteps = -1;   // the steps the walk took, once it has ended
};

}  // namespace

using KeyPadSmokeTest = ListedRelaySmokeTest;

TEST_F(KeyPadSmokeTest, TheMainRoadOnTheRelayThenPanelsOfASmallAndALargeRelay)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-keypad");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    EXPECT_EQ(seen.keyPadShown, 2);
    EXPECT_EQ(seen.runningShown, 2);
    EXPECT_EQ(seen.pictures.size(), 4u);

    const KeyPadWalkSeen& walk = WalkSeen();
    ASSERT_TRUE(walk.input) << WhyInputFailed();
    EXPECT_EQ(walk.stuck, std::vector<std::string>{}) << "keys whose click showed no effect";
    EXPECT_EQ(walk.listedPort, ListedRelay()->Port());
    EXPECT_EQ(walk.linkMessage, "The relay is linked.");
    ASSERT_TRUE(walk.linked);
    ASSERT_EQ(walk.statusPages.size(), 2u);
    EXPECT_NE(walk.statusPages[0], 0) << "Up shows the next status page";
    EXPECT_EQ(walk.statusPages[1], 0) << "Down the first again";
    EXPECT_TRUE(walk.mainMenu);
    EXPECT_TRUE(walk.clockEditing);
    // Weekday, then hour and minute a step up from the relay's 10:20.
    ASSERT_GE(walk.clockFrame.size(), 16u);
    EXPECT_EQ(walk.clockFrame.substr(5, 6), "BWR010");
    EXPECT_EQ(walk.clockFrame.substr(12, 4), "1121") << walk.clockFrame;
    EXPECT_EQ(walk.passwordSet, 1);
    // The line's first cell is under the menu's blinking cursor.
    EXPECT_EQ(walk.noticeLine.substr(1, 7), "ASSWORD") << walk.noticeLine;
    EXPECT_EQ(walk.noticeMark, 498);
    EXPECT_EQ(walk.passwordAfterRemoval, 0);
    EXPECT_TRUE(walk.timerPage);
    EXPECT_NE(walk.presetAfter, walk.presetBefore);
    EXPECT_TRUE(walk.statusAfterParameters);
    EXPECT_EQ(walk.sourceKind, "Nr");
    EXPECT_EQ(walk.inserted, "B002");
    EXPECT_TRUE(walk.keyPadLeft);
    EXPECT_EQ(walk.q01Source, "B002");
    EXPECT_EQ(walk.insertedSource, "B001");
    EXPECT_FLOAT_EQ(walk.presetInDiagram, walk.presetAfter);
    EXPECT_TRUE(walk.insertedGone);
    EXPECT_EQ(walk.q01SourceAfterUndo, "B001");
    EXPECT_FLOAT_EQ(walk.presetAfterUndo, walk.presetPlaced);
    EXPECT_GE(walk.pictures.size(), 18u);
}
