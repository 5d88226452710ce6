// RungStudio under a private X server with the relay on screen while a
// program (I01 drives Q01) runs on the PC: the OK key held down with the
// mouse shows its pressed image, a click on input terminal 1 lights it and
// Q01, a click on an analog up button raises the read-out, the numeric
// pad's 8 (with Num Lock on) shows the up key pressed, and the right
// button gives the second-function pointer. Pictures of models 8 and 16 running
// and 2 idle land in the test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"
#include "support/TestPictures.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL simulating = FALSE;
    BOOL okHeld = FALSE;
    BOOL okReleased = FALSE;
    int input1 = -1;
    int output1 = -1;
    float analog = -1;
    int numpadHotKey = -2;
    BOOL numpadHeld = FALSE;
    BOOL shift = FALSE;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

CPoint Centre(const RECT& rect)
{
    return CRect(rect).CenterPoint();
}

class CRelayDriver : public CNewLadderProgramDriver {
public:
    CRelayDriver() : CNewLadderProgramDriver("RungStudio relay on screen") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            WriteProgram(view);
            view->PostMessage(WM_COMMAND, ID_LADDER_PANEL_MODE);
            return TRUE;
        case 2:
            ShowModel(view, 8);
            view->OnSimulator();
            Seen().simulating = view->m_bSimulating;
            return TRUE;
        case 3:
            Seen().Stage("ladderrelay-model8-running.png");
            Seen().Note(WxPressAt(view, CPoint(view->m_aptKeyPoint[3])));
            return TRUE;
        case 4:
            Seen().okHeld = view->m_bKeyHeld && view->m_nHotKey == 3;
            Seen().Stage("ladderrelay-ok-held.png");
            Seen().Note(WxReleaseButton());
            return TRUE;
        case 5:
            Seen().okReleased = !view->m_bKeyHeld;
            Seen().Note(WxClickAt(view, Centre(view->m_InputRects.at(0))));
            return TRUE;
        case 6:
            // A scan passes the input to Q01.
            view->SendMessage(WM_TIMER, 1, 0);
            Seen().input1 = view->m_IState[0];
            Seen().output1 = view->m_QState[0];
            Seen().Stage("ladderrelay-input1-on.png");
            ShowModel(view, 16);
            return TRUE;
        case 7:
            Seen().Note(WxClickAt(view, Centre(view->m_arcAnalogSpin[2])));
            return TRUE;
        case 8:
            Seen().analog = view->m_afAnalogInput[0];
            Seen().Stage("ladderrelay-model16-analog-up.png");
            // The pad's digits need Num Lock on.
            Seen().Note(WxToggleNumLock());
            return TRUE;
        case 9:
            // 8 presses the up key, held for a picture taken at once and
            // let go well before the display's key repeat would start.
            Seen().Note(WxKeyDown(VK_NUMPAD8));
            Seen().numpadHotKey = view->m_nHotKey;
            Seen().numpadHeld = view->m_bKeyHeld;
            if (WxSaveScreenshot(TestPicturePath("ladderrelay-numpad8-held.png")))
                Seen().pictures.emplace_back("ladderrelay-numpad8-held.png");
            Seen().Note(WxKeyUp(VK_NUMPAD8));
            Seen().Note(WxToggleNumLock());
            return TRUE;
        case 10:
            Seen().Note(WxRightClickAt(view, CPoint(20, 20)));
            return TRUE;
        case 11:
            Seen().shift = view->m_bPanelShift;
            view->OnSimulator();
            ShowModel(view, 2);
            return TRUE;
        case 12:
            Seen().Stage("ladderrelay-model2-idle.png");
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    static void WriteProgram(CQM5LADDERView* view)
    {
        WriteLadderRow(view, 0, {"I01-", "----", "----", "\x07Q01"});
        view->RebuildAddressUsage();
        view->RebuildUsageTables();
    }
    static void ShowModel(CQM5LADDERView* view, int modelCode)
    {
        view->GetDocument()->m_nModelCode = modelCode;
        view->LayoutPanel(1, 0, 0);
        view->Invalidate();
    }
};

} // namespace

using LadderRelaySmokeTest = XvfbSmokeTest;

TEST_F(LadderRelaySmokeTest, TheRelayIsWorkedWithTheMouseAndTheNumericPad)
{
    ExpectCleanDrivenRungStudioRun<CRelayDriver>("ladderrelay-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_TRUE(seen.simulating);
    EXPECT_TRUE(seen.okHeld);
    EXPECT_TRUE(seen.okReleased);
    EXPECT_EQ(seen.input1, 1);
    EXPECT_EQ(seen.output1, 1);
    EXPECT_FLOAT_EQ(seen.analog, 1.0f);
    EXPECT_EQ(seen.numpadHotKey, 4);
    EXPECT_TRUE(seen.numpadHeld);
    EXPECT_TRUE(seen.shift);
    EXPECT_EQ(seen.pictures.size(), 6u);
}
