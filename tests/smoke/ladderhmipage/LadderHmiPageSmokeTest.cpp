// RungStudio's HMI coil page under a private X server, as a user reaches
// it: a coil cell of a new program clicked and "h05" typed ahead there (the
// "h" opens the element dialog on its H page, "05" reaches its number
// list), then one click on "Edit screens..." as a person clicks (the button
// held while the program handles its events). That one click opens the HMI
// text editor on screen H05, ten times over, each from a fresh dialog, and
// without keeping the program busy long enough to look lost; the walk
// never clicks twice. Then Space on the focused button opens the
// editor too, and the key never reaches the editor: the screen's text is
// as the click showed it and Cancel closes it without asking to save.
// Pictures of the page and the editor land in the test-picture folder for a
// person to look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_register_page_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

const int kLastModel = 7;
// The coil cell of the first line.
const int kCoilColumn = 6;
const int kClickRounds = 10;
const int kStepsPerRound = 4;
// An editor that keeps the program busy for seconds before it shows looks
// to a person like a lost click: with its lists and tabs rebuilt natively
// for every item added, it took 3.5 to 6.6 s of the program's time in the
// sanitized build; it now takes well under one.
const double kMostOpeningCpuSeconds = 2.0;

// What one round saw of the editor its click or key opened.
struct EditorSight {
    int pageKind = -1;
    int pageIndex = -1;
    BOOL shown = FALSE;
    int screen = -1;
    int tab = -1;
    BOOL phoneButtonEnabled = FALSE;
    std::string text;
    BOOL modified = FALSE;
    // The program's own time from the click or key to the editor shown.
    double cpuSeconds = -1;
};

struct Observed : SmokeWalkNotes {
    std::vector<EditorSight> clicks;
    EditorSight space;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The program's time, not the machine's: the bound holds however busy the
// machine running the tests is.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

CPoint CentreOf(CWnd* control)
{
    CRect rect;
    control->GetClientRect(&rect);
    return rect.CenterPoint();
}

class CHmiPageDriver : public CNewLadderProgramDriver {
public:
    CHmiPageDriver() : CNewLadderProgramDriver("RungStudio HMI page") {}

protected:
    // The TR-12D-N, the last model: its row of tabs is the longest.
    void ChooseModel() override { PressDown(kLastModel); }

    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        const int round = (step - 1) / kStepsPerRound;
        if (round > kClickRounds)
            return FALSE;
        const BOOL spaceRound = round == kClickRounds;
        switch ((step - 1) % kStepsPerRound) {
        case 0:
            OpenHmiPage(view);
            return TRUE;
        case 1:
            return OpenEditor(spaceRound);
        case 2:
            LookAtEditor(spaceRound ? Seen().space : Seen().clicks.back(), round);
            return TRUE;
        default:
            // The element dialog, cancelled.
            ClickCentre(m_pDialog->GetDlgItem(IDCANCEL));
            AwaitBeforeNextStep([this] { return !m_bDialogOpen; });
            return TRUE;
        }
    }
    void FinishSteps() override { m_later.DestroyWindow(); }

private:
    // "h05" on the coil cell opens the element dialog on H05; the next
    // steps run in its loop.
    void OpenHmiPage(CQM5LADDERView* view)
    {
        Seen().Note(WxClickAt(view, GridPoint(view, kCoilColumn, 0)));
        m_bDialogOpen = TRUE;
        m_later.Arm([this] {
            Seen().Note(WxTypeTextAtOnce("h05"));
            m_bDialogOpen = FALSE;
        });
        AwaitBeforeNextStep([] { return FocusedModalDialogOf<CCoilParamDlg>() != nullptr; });
    }

    // One click as a person clicks, or Space on the focused button; whether
    // it took effect is what the walk checks.
    BOOL OpenEditor(BOOL spaceRound)
    {
        auto* dialog = FocusedModalDialogOf<CCoilParamDlg>();
        if (!dialog)
            return FALSE;
        m_pDialog = dialog;
        WaitForProgram([dialog] { return dialog->m_pageH.m_nIndex == 4; });
        EditorSight& sight = spaceRound ? Seen().space : Seen().clicks.emplace_back();
        sight.pageKind = dialog->m_nKind;
        sight.pageIndex = dialog->m_pageH.m_nIndex;
        if (Seen().clicks.size() == 1 && !spaceRound)
            Seen().Stage("ladderhmipage-h05.png");
        CWnd* button = dialog->m_pageH.GetDlgItem(IDC_HMI_EDIT_SCREENS);
        m_bEditorOpen = TRUE;
        m_bActionEnded = FALSE;
        if (spaceRound)
            button->SetFocus();
        m_later.Arm([this, button, spaceRound] {
            m_actionCpuStart = ThreadCpuSeconds();
            Seen().Note(spaceRound ? WxPressKey(VK_SPACE) : WxClickAt(button, CentreOf(button)));
            m_bActionEnded = TRUE;
            m_bEditorOpen = FALSE;
        });
        AwaitBeforeNextStep([this] { return FocusedModalDialogOf<CLadderHmiTextDlg>() != nullptr || m_bActionEnded; });
        return TRUE;
    }

    // The editor has come up from the click, or the click came back without
    // it: allow the toolkit a bounded while either way.
    void LookAtEditor(EditorSight& sight, int round)
    {
        WaitForProgram([] { return FocusedModalDialogOf<CLadderHmiTextDlg>() != nullptr; });
        auto* editor = FocusedModalDialogOf<CLadderHmiTextDlg>();
        sight.shown = editor != nullptr;
        if (!editor) {
            Seen().Stage("ladderhmipage-no-editor.png");
            return;
        }
        sight.cpuSeconds = ThreadCpuSeconds() - m_actionCpuStart;
        WxSettle();
        sight.screen = editor->m_nScreen;
        sight.tab = editor->m_ScreenTabs.GetCurSel();
        sight.phoneButtonEnabled = editor->GetDlgItem(IDC_HMI_PHONE_BUTTON)->IsWindowEnabled();
        sight.text.assign(reinterpret_cast<const char*>(editor->m_abText[4]), CLadderHmiTextDlg::kCells);
        sight.modified = editor->m_bModified;
        if (round == 0 || round == kClickRounds)
            Seen().Stage(round == 0 ? "ladderhmipage-editor.png" : "ladderhmipage-editor-space.png");
        // An editor that took a key would ask whether to save it; the walk
        // has seen that and leaves it without asking.
        if (sight.modified)
            editor->EndDialog(IDCANCEL);
        else
            ClickCentre(editor->GetDlgItem(IDCANCEL));
        AwaitBeforeNextStep([this] { return !m_bEditorOpen; });
    }

    static void ClickCentre(CWnd* control) { Seen().Note(control && WxClickAt(control, CentreOf(control))); }

    CLaterAction m_later;
    CCoilParamDlg* m_pDialog = nullptr;
    // While the later key or click that opened a dialog has not come back,
    // its dialog is open.
    BOOL m_bDialogOpen = FALSE;
    BOOL m_bEditorOpen = FALSE;
    BOOL m_bActionEnded = FALSE;
    double m_actionCpuStart = 0;
};

} // namespace

using LadderHmiPageSmokeTest = XvfbSmokeTest;

TEST_F(LadderHmiPageSmokeTest, EditScreensOpensTheEditorOnThePagesScreenAtTheFirstClickOrSpace)
{
    ExpectCleanDrivenRungStudioRun<CHmiPageDriver>("ladderhmipage-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_EQ(seen.clicks.size(), size_t(kClickRounds));
    int opened = 0;
    double slowest = 0;
    for (const EditorSight& sight : seen.clicks) {
        EXPECT_EQ(sight.pageKind, kKindHmi);
        EXPECT_EQ(sight.pageIndex, 4) << "\"05\" typed into the number list";
        opened += sight.shown;
        if (!sight.shown)
            continue;
        EXPECT_EQ(sight.screen, 4) << "the editor opens on H05";
        EXPECT_EQ(sight.tab, 4);
        EXPECT_TRUE(sight.phoneButtonEnabled) << "H05 may be a phone screen";
        EXPECT_FALSE(sight.modified);
        EXPECT_LT(sight.cpuSeconds, kMostOpeningCpuSeconds) << "the program's own time from the click to the editor";
        slowest = std::max(slowest, sight.cpuSeconds);
    }
    EXPECT_EQ(opened, kClickRounds) << "first clicks on \"Edit screens...\" that opened the editor";
    std::printf("the slowest click took %.3f s of the program's time to open the editor\n", slowest);
    ASSERT_TRUE(seen.space.shown) << "Space on \"Edit screens...\" opened nothing";
    EXPECT_EQ(seen.space.screen, 4);
    EXPECT_EQ(seen.space.text, seen.clicks.front().text) << "the key reached the editor's screen";
    EXPECT_FALSE(seen.space.modified) << "Cancel would ask to save what the key typed";
    EXPECT_LT(seen.space.cpuSeconds, kMostOpeningCpuSeconds) << "the program's own time from Space to the editor";
}
