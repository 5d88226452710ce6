// BlockStudio under a private X server: a double click on a timer's symbol
// opens the timer's dialog on the program's window, pictured for a person
// to judge, and Escape closes it with one undo step.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/XvfbSmokeTest.h"
#include "smoke/support/ViewClientPoint.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"
#include "ui/CDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT_PTR kCloseTimer = 1;
const UINT kCloseMs = 1500;

struct Observed {
    BOOL clicked = TRUE;
    int stepsBefore = -1;
    int stepsAfter = -1;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// Pictures the dialog that the double click opened and closes it with
// Escape, from inside its modal loop.
class CDialogCloser : public CWnd {
public:
    void Arm()
    {
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kCloseTimer, kCloseMs);
    }
    // A loaded machine can open the dialog after the first tick: the closer
    // waits for it (the step driver's watchdog bounds the wait).
    void OnTimer(UINT_PTR)
    {
        if (!ModalDialogHasFocus())
            return;
        KillTimer(kCloseTimer);
        SaveScreen("blockstudio-timer-properties.png", Seen().pictures);
        WxPressKey(VK_ESCAPE);
    }

private:
    static BOOL ModalDialogHasFocus()
    {
        for (CWnd* wnd = CWnd::GetFocus(); wnd; wnd = wnd->GetParent())
            if (wnd->IsKindOf(RUNTIME_CLASS(CDialog)))
                return static_cast<CDialog*>(wnd)->IsModal();
        return FALSE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDialogCloser, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("properties smoke test") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CTamblePCView* view) override
    {
        switch (step) {
        case 1:
            if (view) {
                AddUnwiredBlock(*view, BlockType::Timer, "B001", 100, 100);
                view->Redraw(TRUE);
            }
            return TRUE;
        case 2:
            if (view) {
                Seen().stepsBefore = view->m_nItemUndoCount;
                m_closer.Arm();
                Seen().clicked = WxDoubleClickAt(view, ViewClientPoint(*view, CPoint(130, 130)));
                Seen().stepsAfter = view->m_nItemUndoCount;
            }
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    CDialogCloser m_closer;
};

}  // namespace

using PropertiesSmokeTest = XvfbSmokeTest;

TEST_F(PropertiesSmokeTest, DoubleClickOnATimerOpensItsDialog)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-properties");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << "input cannot be simulated on this display";
    EXPECT_EQ(seen.stepsAfter, seen.stepsBefore + 1);
    EXPECT_EQ(seen.pictures.size(), 1u);
}
