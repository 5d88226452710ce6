// RungStudio's contact operand dialog under a private X server: the letter
// I typed on a contact cell opens the dialog on I01, where the mouse
// chooses I03 and the negated contact and Enter writes the cell; a double
// click on the cell opens it again as written, closed by Escape; Shift+I on
// the next cell opens it negated, and "i02" typed with no pause on a third
// cell reaches the dialog the letter opens, as "q02" on a coil cell reaches
// the element dialog. Pictures of the screen land in the
// test-picture folder for a person to look at.
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownElementNumber.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/CContactOperandDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const UINT_PTR kActTimer = 1;
// How often the actor looks for its dialog.
const UINT kLookMs = 100;

struct Seen {
    BOOL input = TRUE;
    BOOL newProgram = FALSE;
    int dialogsSeen = 0;
    std::string letterTyped;          // letter and number the dialog opened on
    std::string reopened;
    BOOL reopenedNegated = FALSE;
    BOOL shiftNegated = FALSE;
    std::string typedAhead;           // what "i02" typed at once opened
    std::string coilTypedAhead;       // what "q02" typed at once opened
    std::vector<std::string> rows;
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

std::string Shown(CContactOperandDlg& dialog)
{
    CString letter;
    dialog.GetDlgItemText(IDC_CONTACT_LETTER, letter);
    CString number;
    dialog.GetDlgItem(IDC_CONTACT_NUMBER)->GetWindowText(number);
    return std::string(letter.c_str()) + number.c_str();
}

bool Negated(CContactOperandDlg& dialog)
{
    return dialog.IsDlgButtonChecked(IDC_CONTACT_NEGATED) == BST_CHECKED;
}

// Acts on the dialog from inside its modal loop once it is shown with the
// keys, after the program handled what waited for it (keys typed ahead).
class CDialogActor : public CWnd {
public:
    void Arm(std::function<void(CContactOperandDlg&)> act)
    {
        ArmFor<CContactOperandDlg>(std::move(act));
    }
    void ArmForCoil(std::function<void(CCoilParamDlg&)> act)
    {
        ArmFor<CCoilParamDlg>(std::move(act));
    }
    void OnTimer(UINT_PTR)
    {
        if (!m_ready())
            return;
        KillTimer(kActTimer);
        WxSettle();
        ++Observed().dialogsSeen;
        m_act();
    }

private:
    template <class Dialog>
    void ArmFor(std::function<void(Dialog&)> act)
    {
        m_ready = [] {
            Dialog* dialog = FocusedModalDialogOf<Dialog>();
            return dialog && WxHasKeyboard(dialog);
        };
        m_act = [act = std::move(act)] {
            if (Dialog* dialog = FocusedModalDialogOf<Dialog>())
                act(*dialog);
        };
        if (!m_hWnd)
            CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        SetTimer(kActTimer, kLookMs);
    }

    std::function<bool()> m_ready;
    std::function<void()> m_act;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDialogActor, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CContactDialogDriver : public CNewLadderProgramDriver {
public:
    CContactDialogDriver() : CNewLadderProgramDriver("RungStudio contact dialog") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame&, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            Observed().newProgram = TRUE;
            return TRUE;
        case 2:
            m_actor.Arm([](CContactOperandDlg& dialog) {
                Observed().letterTyped = Shown(dialog);
                SaveScreen("contact-dialog-typed.png", Observed().pictures);
                Note(ClickArrow(dialog.GetDlgItem(IDC_CONTACT_NUMBER)));
                WxSettle();
                Note(WxPressKey(VK_DOWN) && WxPressKey(VK_DOWN) && WxPressKey(VK_RETURN));
                WxSettle();
                Note(WxClickAt(dialog.GetDlgItem(IDC_CONTACT_NEGATED), CPoint(6, 6)));
                WaitForProgram([&dialog] { return Negated(dialog); });
                SaveScreen("contact-dialog-chosen.png", Observed().pictures);
                Note(WxPressKey(VK_RETURN));
            });
            Note(WxClickAt(view, GridPoint(view, 0, 0)));
            WxSettle();
            Note(WxPressKey('I'));
            Stage(view);
            return TRUE;
        case 3:
            m_actor.Arm([](CContactOperandDlg& dialog) {
                Observed().reopened = Shown(dialog);
                Observed().reopenedNegated = Negated(dialog);
                SaveScreen("contact-dialog-reopened.png", Observed().pictures);
                Note(WxPressKey(VK_ESCAPE));
            });
            Note(WxDoubleClickAt(view, GridPoint(view, 0, 0)));
            Stage(view);
            return TRUE;
        case 4:
            m_actor.Arm([](CContactOperandDlg& dialog) {
                Observed().shiftNegated = Negated(dialog);
                SaveScreen("contact-dialog-shift.png", Observed().pictures);
                Note(WxPressKey(VK_RETURN));
            });
            Note(WxClickAt(view, GridPoint(view, 2, 0)));
            WxSettle();
            Note(WxPressKey('I', WX_KEY_SHIFT));
            Stage(view);
            return TRUE;
        case 5:
            m_actor.Arm([](CContactOperandDlg& dialog) {
                Observed().typedAhead = Shown(dialog);
                Note(WxPressKey(VK_RETURN));
            });
            Note(WxClickAt(view, GridPoint(view, 4, 0)));
            WxSettle();
            // The digits leave before the dialog is up.
            Note(WxTypeTextAtOnce("i02"));
            Stage(view);
            return TRUE;
        case 6:
            m_actor.ArmForCoil([](CCoilParamDlg& dialog) {
                Observed().coilTypedAhead = ShownElementNumber(dialog);
                Note(WxPressKey(VK_RETURN));
            });
            Note(WxClickAt(view, GridPoint(view, 6, 0)));
            WxSettle();
            Note(WxTypeTextAtOnce("q02"));
            Stage(view);
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps() override { m_actor.DestroyWindow(); }

private:
    static void Stage(CQM5LADDERView* view)
    {
        WxSettle();
        Observed().rows.push_back(FirstRows(view));
    }

    CDialogActor m_actor;
};

} // namespace

using ContactDialogSmokeTest = XvfbSmokeTest;

TEST_F(ContactDialogSmokeTest, TheContactDialogWritesTheCellAndOpensOnIt)
{
    ExpectCleanDrivenRungStudioRun<CContactDialogDriver>("contact-dialog-smoke");
    const Seen& seen = Observed();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    EXPECT_EQ(seen.dialogsSeen, 5);
    EXPECT_EQ(seen.letterTyped, "I01");
    EXPECT_EQ(seen.reopened, "I03");
    EXPECT_TRUE(seen.reopenedNegated);
    EXPECT_TRUE(seen.shiftNegated) << "Shift held as the dialog opened";
    EXPECT_EQ(seen.typedAhead, "I02") << "keys typed while the dialog came up";
    EXPECT_EQ(seen.coilTypedAhead, "02") << "keys typed while the element dialog came up";
    ASSERT_EQ(seen.rows.size(), 5u);
    EXPECT_EQ(seen.rows[0].substr(0, 4), "i03-");
    EXPECT_EQ(seen.rows[1].substr(0, 4), "i03-") << "Escape changed nothing";
    EXPECT_EQ(seen.rows[2].substr(5, 4), "i01-");
    EXPECT_EQ(seen.rows[3].substr(10, 4), "I02-");
    EXPECT_EQ(seen.rows[4].substr(15, 4), std::string("\x07Q02")) << seen.rows[4];
    EXPECT_EQ(seen.pictures.size(), 4u);
}
