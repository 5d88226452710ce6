// RungStudio's printing under a private X server: a new program drawn with
// the keys and the contact dialog (I01, a negated i02) and wires by the
// wire tool, the print options chosen from the File menu by real clicks
// and closed, then File > Print Preview by real clicks, pictured and
// closed. Pictures land in the test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/SmokeStepDriver.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_edit_ids.h"
#include "rungstudio_ids.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const UINT_PTR kActTimer = 1;
// Long enough for a dialog to come up.
const UINT kActMs = 1500;

struct Seen {
    BOOL input = TRUE;
    BOOL newProgram = FALSE;
    int dialogsAnswered = 0;
    BOOL printingDuringPreview = FALSE;
    BOOL previewClosed = FALSE;
    BOOL printingAfterwards = TRUE;
    std::string rows;
    std::vector<std::string> pictures;
};

Seen& Observed()
{
    static Seen seen;
    return seen;
}

void Note(BOOL done)
{
    Observed().input = Observed().input && done;
}

// Acts from inside a modal loop once its dialog is up.
class CModalActor : public CWnd {
public:
    void Arm(std::function<void()> act)
    {
        m_act = std::move(act);
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kActTimer, kActMs);
    }
    void OnTimer(UINT_PTR)
    {
        KillTimer(kActTimer);
        ++Observed().dialogsAnswered;
        m_act();
    }

private:
    std::function<void()> m_act;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalActor, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CLadderPrintDriver : public CSmokeStepDriver {
public:
    CLadderPrintDriver() : CSmokeStepDriver("RungStudio printing") {}

protected:
    BOOL RunStep(int step) override
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        switch (step) {
        case 0:
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        case 1:
            WxPressKey(VK_RETURN);   // the Select Model dialog's first model
            return TRUE;
        case 2:
            Observed().newProgram = view != nullptr;
            return view != nullptr;
        case 3:
            // I01 by its letter, the contact dialog confirmed by Enter.
            m_actor.Arm([] { Note(WxPressKey(VK_RETURN)); });
            Note(WxClickAt(view, GridPoint(view, 0, 0)));
            WxProcessEventsFor(100);
            Note(WxPressKey('I'));
            return TRUE;
        case 4:
            // A negated contact on the second row by Shift and the letter.
            m_actor.Arm([] { Note(WxPressKey(VK_RETURN)); });
            Note(WxClickAt(view, GridPoint(view, 0, 1)));
            WxProcessEventsFor(100);
            Note(WxPressKey('I', WX_KEY_SHIFT));
            return TRUE;
        case 5:
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_WIRE));
            for (int line : {0, 1})
                for (int column : {2, 4})
                    Note(WxClickAt(view, GridPoint(view, column, line)));
            Note(ClickToolBarButton(main->m_wndToolBar2, ID_TOOL_VERTICAL_LINK));
            Note(WxClickAt(view, GridPoint(view, 5, 1)));
            WxProcessEventsFor(100);
            Observed().rows = FirstRows(view);
            SaveScreen("ladderprint-program.png", Observed().pictures);
            return TRUE;
        case 6:
            // File > Print: the print options, pictured and cancelled.
            m_actor.Arm([] {
                SaveScreen("ladderprint-options.png", Observed().pictures);
                Note(WxPressKey(VK_ESCAPE));
            });
            Note(WxClickMenuTitle(main, "File"));
            return TRUE;
        case 7:
            Note(WxClickMenuItem(main, "File", "Print..."));
            return TRUE;
        case 8:
            Note(WxClickMenuTitle(main, "File"));
            return TRUE;
        case 9:
            Note(WxClickMenuItem(main, "File", "Print Preview"));
            return TRUE;
        case 10:
            WxProcessEventsFor(500);
            Observed().printingDuringPreview = main->m_bPrinting;
            SaveScreen("ladderprint-preview.png", Observed().pictures);
            Observed().previewClosed = WxClosePrintPreviews();
            return TRUE;
        case 11:
            WxProcessEventsFor(200);
            Observed().printingAfterwards = main->m_bPrinting;
            return TRUE;
        default:
            m_actor.DestroyWindow();
            DestroyWindow();
            if (view)
                view->GetDocument()->SetModifiedFlag(FALSE);
            main->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }

private:
    CModalActor m_actor;
};

} // namespace

using LadderPrintSmokeTest = XvfbSmokeTest;

TEST_F(LadderPrintSmokeTest, TheProgramIsPreviewedFromTheFileMenu)
{
    ExpectCleanDrivenRungStudioRun<CLadderPrintDriver>("ladderprint-smoke");
    const Seen& seen = Observed();
    EXPECT_TRUE(seen.input) << "input cannot be simulated on this display";
    ASSERT_TRUE(seen.newProgram);
    EXPECT_EQ(seen.dialogsAnswered, 3);
    EXPECT_NE(seen.rows.find("I01"), std::string::npos) << seen.rows;
    EXPECT_NE(seen.rows.find("i01"), std::string::npos) << seen.rows;
    EXPECT_TRUE(seen.printingDuringPreview);
    EXPECT_TRUE(seen.previewClosed);
    EXPECT_FALSE(seen.printingAfterwards);
}
