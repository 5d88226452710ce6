// Typing in BlockStudio's Title Block on the keyboard layouts of German
// and French users, under a private X server: on a German layout "x",
// AltGr+Q, "y", AltGr+E and "z" typed past the title's end give "x@y€z";
// on a French layout "r", AltGr+0, AltGr+5, AltGr+E and "w" past the
// remark's end give "r@[€w". The program saved and read again holds both.
#include "smoke/support/BlockProgramFile.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/DrivenBlockStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/KeyboardLayout.h"
#include "smoke/support/NewProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "fbd_app_ids.h"
#include "fbd_print_ids.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kTitleText = 0;
const int kRemarkText = 3;
const char kTitleOpening[] = "Pump";
const char kRemarkOpening[] = "R";
const char kTitleTyped[] = "Pumpx@y\x80z";   // the euro sign is 0x80 in the program's character set
const char kRemarkTyped[] = "Rr@[\x80w";

struct Observed : SmokeWalkNotes {
    BOOL german = FALSE;
    BOOL french = FALSE;
    BOOL titleShown = FALSE;
    BOOL saved = FALSE;
    std::string savedPath;   // in a folder of the test's, read again once the run ended
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

// The Title Block's field, once the dialog shows with its title field
// holding the keys in the layer and the toolkit; nullptr before.
CWnd* TitleFieldOnceOpened(UINT id)
{
    CDialog* dialog = FocusedModalDialog();
    CWnd* title = dialog ? dialog->GetDlgItem(IDC_TITLE_TEXT) : nullptr;
    if (!title || CWnd::GetFocus() != title || !WxHasToolkitFocus(title))
        return nullptr;
    return dialog->GetDlgItem(id);
}

class CTypingDriver : public CNewProgramDriver {
public:
    CTypingDriver() : CNewProgramDriver("BlockStudio typing on other keyboard layouts") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CTamblePCView* view) override
    {
        if (!view)
            return step == 1 ? StayOnStep() : FALSE;
        switch (step) {
        case 1:
            Seen().german = SetKeyboardLayout("de");
            view->m_strTitle[kTitleText] = kTitleOpening;
            view->m_strTitle[kRemarkText] = kRemarkOpening;
            view->PostMessage(WM_COMMAND, ID_TITLE_BLOCK);
            return TRUE;
        case 2: {
            CWnd* title = TitleFieldOnceOpened(IDC_TITLE_TEXT);
            if (!title)
                return StayOnStep();
            Seen().titleShown = TRUE;
            Seen().Note(ClickPastFieldEnd(title) && WxTypeText("x") && WxPressKey('Q', WX_KEY_ALTGR) && WxTypeText("y")
                        && WxPressKey('E', WX_KEY_ALTGR) && WxTypeText("z"));
            Seen().french = SetKeyboardLayout("fr");
            Seen().Note(ClickPastFieldEnd(title->GetParent()->GetDlgItem(IDC_TITLE_REMARK)) && WxTypeText("r")
                        && WxPressKey('0', WX_KEY_ALTGR) && WxPressKey('5', WX_KEY_ALTGR)
                        && WxPressKey('E', WX_KEY_ALTGR) && WxTypeText("w"));
            // Enter, and again while the dialog stays: a loaded machine may
            // lose a key.
            Seen().Note(WxPressKey(VK_RETURN));
            AwaitBeforeNextStep([] {
                if (!FocusedModalDialog())
                    return TRUE;
                Seen().Note(WxPressKey(VK_RETURN));
                return FALSE;
            });
            return TRUE;
        }
        case 3:
            Seen().saved = view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
            return TRUE;
        default:
            return FALSE;
        }
    }
};

} // namespace

using BlockTypingSmokeTest = XvfbSmokeTest;

TEST_F(BlockTypingSmokeTest, TheTitleBlockTypesWhatTheKeyboardLayoutGives)
{
    const CSmokeTempFolder folder("blocktyping-smoke");
    Seen().savedPath = folder.PathOf("typed.tbk");
    ExpectCleanDrivenRun<CTypingDriver>("blocktyping-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.german) << "the German keyboard layout could not be set";
    ASSERT_TRUE(seen.french) << "the French keyboard layout could not be set";
    ASSERT_TRUE(seen.titleShown);
    ASSERT_TRUE(seen.saved);
    std::string title;
    std::string remark;
    ASSERT_TRUE(ReadBlockProgramFile(seen.savedPath, [&](CTamblePCView& view) {
        title = view.m_strTitle[kTitleText].c_str();
        remark = view.m_strTitle[kRemarkText].c_str();
    }));
    EXPECT_EQ(title, kTitleTyped) << "x, AltGr+Q, y, AltGr+E, z on a German layout";
    EXPECT_EQ(remark, kRemarkTyped) << "r, AltGr+0, AltGr+5, AltGr+E, w on a French layout";
}
