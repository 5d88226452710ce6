// RungStudio's HMI coil page under a private X server, as a user reaches
// it: a coil cell of a new program clicked and "h05" typed ahead there (the
// "h" opens the element dialog on its H page, "05" reaches its number
// list), then one click on "Edit screens...". That one click opens the HMI
// text editor on screen H05; the walk never clicks twice. Pictures of the
// page and the editor land in the test-picture folder for a person to look
// at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/DrivenRungStudio.h"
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

namespace {

// The coil cell of the first line.
const int kCoilColumn = 6;
// Bounded waits of the walk, in rounds of 50 ms.

struct Observed : SmokeWalkNotes {
    int pageKind = -1;
    int pageIndex = -1;
    BOOL clickEnded = FALSE;
    BOOL editorShown = FALSE;
    int editorScreen = -1;
    int editorTab = -1;
    BOOL phoneButtonEnabled = FALSE;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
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
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            // "h05" on the coil cell opens the element dialog on H05; the
            // next steps run in its loop.
            Seen().Note(WxClickAt(view, GridPoint(view, kCoilColumn, 0)));
            m_bDialogOpen = TRUE;
            m_later.Arm([this] {
                Seen().Note(WxTypeTextAtOnce("h05"));
                m_bDialogOpen = FALSE;
            });
            AwaitBeforeNextStep([] { return FocusedModalDialogOf<CCoilParamDlg>() != nullptr; });
            return TRUE;
        case 2: {
            auto* dialog = FocusedModalDialogOf<CCoilParamDlg>();
            if (!dialog)
                return FALSE;
            m_pDialog = dialog;
            WaitForProgram([dialog] { return dialog->m_pageH.m_nIndex == 4; });
            Seen().pageKind = dialog->m_nKind;
            Seen().pageIndex = dialog->m_pageH.m_nIndex;
            Seen().Stage("ladderhmipage-h05.png");
            // One click; whether it took effect is what the walk checks.
            CWnd* button = dialog->m_pageH.GetDlgItem(IDC_HMI_EDIT_SCREENS);
            m_bEditorOpen = TRUE;
            m_later.Arm([this, button] {
                Seen().Note(WxClickAt(button, CentreOf(button)));
                Seen().clickEnded = TRUE;
                m_bEditorOpen = FALSE;
            });
            AwaitBeforeNextStep([] {
                return FocusedModalDialogOf<CLadderHmiTextDlg>() != nullptr || Seen().clickEnded;
            });
            return TRUE;
        }
        case 3: {
            // The editor has come up from the click, or the click came back
            // without it: allow the toolkit a bounded while either way.
            WaitForProgram([] { return FocusedModalDialogOf<CLadderHmiTextDlg>() != nullptr; });
            auto* editor = FocusedModalDialogOf<CLadderHmiTextDlg>();
            Seen().editorShown = editor != nullptr;
            if (!editor) {
                Seen().Stage("ladderhmipage-no-editor.png");
                return TRUE;
            }
            Seen().editorScreen = editor->m_nScreen;
            Seen().editorTab = editor->m_ScreenTabs.GetCurSel();
            Seen().phoneButtonEnabled = editor->GetDlgItem(IDC_HMI_PHONE_BUTTON)->IsWindowEnabled();
            Seen().Stage("ladderhmipage-editor.png");
            ClickCentre(editor->GetDlgItem(IDCANCEL));
            AwaitBeforeNextStep([this] { return !m_bEditorOpen; });
            return TRUE;
        }
        case 4:
            // The element dialog, cancelled.
            ClickCentre(m_pDialog->GetDlgItem(IDCANCEL));
            AwaitBeforeNextStep([this] { return !m_bDialogOpen; });
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps() override { m_later.DestroyWindow(); }

private:
    static void ClickCentre(CWnd* control) { Seen().Note(control && WxClickAt(control, CentreOf(control))); }

    CLaterAction m_later;
    CCoilParamDlg* m_pDialog = nullptr;
    // While the later key or click that opened a dialog has not come back,
    // its dialog is open.
    BOOL m_bDialogOpen = FALSE;
    BOOL m_bEditorOpen = FALSE;
};

} // namespace

using LadderHmiPageSmokeTest = XvfbSmokeTest;

TEST_F(LadderHmiPageSmokeTest, EditScreensOpensTheEditorOnThePagesScreenAtTheFirstClick)
{
    ExpectCleanDrivenRungStudioRun<CHmiPageDriver>("ladderhmipage-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    EXPECT_EQ(seen.pageKind, kKindHmi);
    EXPECT_EQ(seen.pageIndex, 4) << "\"05\" typed into the number list";
    ASSERT_TRUE(seen.editorShown) << "the first click on \"Edit screens...\" opened nothing";
    EXPECT_EQ(seen.editorScreen, 4) << "the editor opens on H05";
    EXPECT_EQ(seen.editorTab, 4);
    EXPECT_TRUE(seen.phoneButtonEnabled) << "H05 may be a phone screen";
}
