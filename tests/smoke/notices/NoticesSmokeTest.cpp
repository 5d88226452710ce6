// BlockStudio's notices under a private X server with a window manager,
// where a user meets them: the refusal of Key Pad for a diagram with an
// open input shows inside the program's view, and "Search finished!" comes
// up framed beside the Find dialog rather than over it, their frames apart
// as the X server shows them. Both are pictured for a person to judge.
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ProgramSteps.h"
#include "smoke/support/RectPrinting.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "blocks/BlockTypes.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/find/CFindDlg.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const UINT_PTR kLookTimer = 1;
const UINT kLookMs = 700;
const int kMaxLooks = 60;   // a loaded machine may be slow to show a dialog

struct Observed {
    BOOL clicked = TRUE;
    CRect view;              // the program's view, on the screen
    CRect refusal;           // the Key Pad refusal, on the screen
    CString refusalText;
    CRect find;              // the Find dialog, on the screen
    CRect notice;            // "Search finished!", on the screen
    CRect findFrame;         // both frames, as the X server shows them
    CRect noticeFrame;
    DWORD noticeStyle = 0;
    CString noticeText;
    std::vector<std::string> pictures;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// Looks at the modal dialogs from inside their loops, one look a tick: the
// Key Pad refusal first, then the Find dialog and its notice.
class CLooker : public CWnd {
public:
    enum class Phase { Refusal, Find, Notice, Closing, Done };

    // `action`, when given, runs on the first tick: a click whose modal
    // dialog the following ticks look at from inside its loop, while the
    // driver's steps go on waiting.
    void Arm(Phase phase, std::function<void()> action = nullptr)
    {
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        m_phase = phase;
        m_nLooks = 0;
        m_action = std::move(action);
        SetTimer(kLookTimer, kLookMs);
    }

    void OnTimer(UINT_PTR)
    {
        KillTimer(kLookTimer);
        if (m_action) {
            const std::function<void()> action = std::move(m_action);
            m_action = nullptr;
            SetTimer(kLookTimer, kLookMs);
            action();
            return;
        }
        if (Look() || ++m_nLooks >= kMaxLooks) {
            m_phase = Phase::Done;
            return;
        }
        SetTimer(kLookTimer, kLookMs);
    }

    // TRUE while a dialog's loop is being looked at: the driver's steps wait,
    // so the program is not closed under the dialog.
    BOOL Busy() const { return m_phase != Phase::Done; }

    DECLARE_MESSAGE_MAP()

private:
    // TRUE when the phase is over.
    BOOL Look()
    {
        switch (m_phase) {
        case Phase::Refusal:
            if (auto* refusal = dynamic_cast<CMessageDlg*>(FocusedModalDialog())) {
                refusal->GetWindowRect(&Seen().refusal);
                Seen().refusalText = refusal->m_strText;
                SaveScreen("blockstudio-keypad-refused.png", Seen().pictures);
                refusal->EndDialog(IDCANCEL);
                m_phase = Phase::Closing;
            }
            return FALSE;
        case Phase::Find:
            if (auto* find = dynamic_cast<CFindDlg*>(FocusedModalDialog())) {
                m_pFind = find;
                find->GetDlgItem(IDC_FIND_NAME)->SetWindowText("Q99");
                CRect button;
                find->GetDlgItem(IDC_FIND_NEXT)->GetClientRect(&button);
                Seen().clicked = WxClickAt(find->GetDlgItem(IDC_FIND_NEXT), button.CenterPoint()) && Seen().clicked;
                m_phase = Phase::Notice;
            }
            return FALSE;
        case Phase::Notice:
            if (m_pFind->m_pNotice && m_pFind->m_pNotice->GetSafeHwnd()
                && WxIsShownOnScreen(m_pFind->m_pNotice)) {
                CMessageDlg& notice = *m_pFind->m_pNotice;
                CRect window;
                WxServerPlaceOf(&notice, &window, &Seen().noticeFrame);
                WxServerPlaceOf(m_pFind, &window, &Seen().findFrame);
                notice.GetWindowRect(&Seen().notice);
                Seen().noticeStyle = notice.GetStyle();
                Seen().noticeText = notice.m_strText;
                m_pFind->GetWindowRect(&Seen().find);
                SaveScreen("blockstudio-search-finished.png", Seen().pictures);
                m_pFind->PostMessage(WM_COMMAND, IDCANCEL);
                m_pFind = nullptr;
                m_phase = Phase::Closing;
            }
            return FALSE;
        case Phase::Closing:
            // The next step may start only once the dialog's loop is over:
            // the focus leaves a dialog when it is destroyed.
            return FocusedModalDialog() == nullptr;
        case Phase::Done:
            return TRUE;
        }
        return TRUE;
    }

    Phase m_phase = Phase::Done;
    std::function<void()> m_action;
    int m_nLooks = 0;
    CFindDlg* m_pFind = nullptr;
};

BEGIN_MESSAGE_MAP(CLooker, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CSmokeDriver : public CNewProgramDriver {
public:
    CSmokeDriver() : CNewProgramDriver("notices smoke test") {}

protected:
    BOOL RunProgramStep(int, CMainFrame& main, CTamblePCView* view) override
    {
        if (m_looker.Busy())
            return TRUE;
        switch (m_nStage++) {
        case 0:
            // An output fed by nothing: the diagram cannot become a key pad
            // program.
            AddUnwiredBlock(*view, BlockType::Output, "Q01", 300, 200);
            view->GetWindowRect(&Seen().view);
            m_looker.Arm(CLooker::Phase::Refusal, [&main] {
                Seen().clicked = ClickToolBarButton(main.m_wndToolBar131, ID_KEY_PAD) && Seen().clicked;
            });
            return TRUE;
        case 1:
            m_looker.Arm(CLooker::Phase::Find);
            view->PostMessage(WM_COMMAND, ID_EDIT_FIND);
            return TRUE;
        default:
            return FALSE;
        }
    }

    void FinishSteps(CTamblePCView*) override
    {
        m_looker.DestroyWindow();
    }

private:
    CLooker m_looker;
    int m_nStage = 0;
};

}  // namespace

class NoticesSmokeTest : public XvfbSmokeTest {
protected:
    NoticesSmokeTest() : XvfbSmokeTest("1024x768x24", XvfbDisplay::Desktop::WindowManaged) {}
};

TEST_F(NoticesSmokeTest, TheKeyPadRefusalStaysInTheViewAndSearchFinishedBesideFind)
{
    ExpectCleanDrivenRun<CSmokeDriver>("blockstudio-notices");
    const Observed& seen = Seen();
    ASSERT_TRUE(seen.clicked) << WhyInputFailed();
    ASSERT_FALSE(seen.refusal.IsRectEmpty()) << "no Key Pad refusal was seen";
    EXPECT_NE(seen.refusalText.Find("not integrate"), -1);
    CRect inside;
    EXPECT_TRUE(inside.IntersectRect(seen.view, seen.refusal) && inside == seen.refusal)
        << "refusal " << seen.refusal.left << "," << seen.refusal.top << "-" << seen.refusal.right << ","
        << seen.refusal.bottom << " view " << seen.view.left << "," << seen.view.top << "-" << seen.view.right
        << "," << seen.view.bottom;
    ASSERT_FALSE(seen.notice.IsRectEmpty()) << "no notice was seen";
    EXPECT_EQ(seen.noticeText, "Search finished!");
    EXPECT_TRUE((seen.noticeStyle & WS_CAPTION) == WS_CAPTION) << "the notice has a frame with its title";
    CRect overlap;
    EXPECT_FALSE(overlap.IntersectRect(seen.find, seen.notice)) << "the notice covers the Find dialog";
    ASSERT_FALSE(seen.noticeFrame.IsRectEmpty()) << "the X server shows no frame of the notice";
    EXPECT_FALSE(overlap.IntersectRect(seen.findFrame, seen.noticeFrame))
        << "the notice's frame " << testing::PrintToString(seen.noticeFrame) << " covers the Find dialog's "
        << testing::PrintToString(seen.findFrame);
    EXPECT_EQ(seen.pictures.size(), 2u);
}
