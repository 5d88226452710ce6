// Find and Replace of RungStudio under a private X server, used as a user
// does: Find opened from the Edit menu, an operand typed, Find Next and
// Find All clicked, a listed result clicked; then Replace opened from the
// Edit menu, its names typed around its fields' own menus (left by Escape,
// Paste), and Replace All by Alt+A from the second field, with its question
// answered by Enter. Each window, as it first
// shows, has every control whole and in its place (see DialogFitFaults.h).
// Then each window closed and shown again by its keys, as a user comes back
// to it: Replace closed by Escape from its second field and shown by
// Ctrl+H, a click in the name it shows and Left, Alt+Tab to the main
// window and Ctrl+H back, which selects that name again, and "X02" typed
// over it;
// then a click in another program's window and one back in the middle of
// Replace's second name, where Delete and "0" retype it, and Replace
// All; the first name's menu opened, the other program taking the keys by
// itself meanwhile, the menu left by Escape, the other program clicked,
// Alt+Tab back to the main window and Ctrl+H, which selects the name
// again, "X05" and "X07" typed over the names, the whole program chosen by
// Alt+H and Replace All; Find, closed by its Close button, shown by
// Ctrl+F, "X07" typed over the name it shows and Find All. The program saved and read again holds the replacement.
// Pictures of every stage land in the test-picture folder for a person to
// look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/COtherProgramWindow.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DialogFitFaults.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/CLadderMessageDlg.h"
#include "dialogs/find/CLadderFindDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"
#include "ui/detail/UiBackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const char kReplaceQuestion[] = "Replace X01 with X05?";
const char kReplaceAgainQuestion[] = "Replace X02 with X05?";
const char kReplaceBackQuestion[] = "Replace X05 with X07?";
// Another program's window, clear of Replace, that the user clicks in and
// comes back from.
const CRect kOtherProgramPlace(790, 450, 990, 570);

struct Observed : SmokeWalkNotes {
    BOOL newProgram = FALSE;
    BOOL findShown = FALSE;
    std::pair<int, int> afterFindNext{-1, -1};
    int results = 0;
    std::pair<int, int> afterResultClick{-1, -1};
    BOOL findHidden = FALSE;
    BOOL replaceShown = FALSE;
    int questions = 0;
    BOOL questionAnswered = FALSE;
    std::string rowsReplaced;
    std::vector<std::string> fitFaults;
    // Each window shown again: the control that has the focus then, and the
    // texts of the modal dialogs its button brought.
    BOOL replaceHidden = FALSE;
    int replaceAgainFocus = 0;
    int findAgainFocus = 0;
    std::vector<std::string> answeredTexts;
    int resultsAgain = 0;
    BOOL saved = FALSE;
    std::string savedPath;   // in a folder of the test's, read again once the run ended

    void LookAtFit(CDialog& dialog, const char* name)
    {
        const std::vector<std::string> faults = DialogFitFaults(dialog, name);
        fitFaults.insert(fitFaults.end(), faults.begin(), faults.end());
    }
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

std::pair<int, int> CursorOf(const CQM5LADDERView* view)
{
    int column = -1;
    int line = -1;
    view->FindCursor(&column, &line);
    return {column, line};
}

CPoint CentreOf(CWnd* control)
{
    CRect rect;
    control->GetClientRect(&rect);
    return rect.CenterPoint();
}

// The text a modal dialog of the program shows.
std::string DialogText(CDialog& dialog)
{
    if (auto* question = dynamic_cast<CConfirmDlg*>(&dialog))
        return question->m_strText.c_str();
    auto* message = dynamic_cast<CMessageDlg*>(&dialog);
    return message ? message->m_strText.c_str() : "";
}

// Whether the window is shown again with a control of it holding the focus
// of the layer and of the toolkit, and with the keys; the control's id then.
BOOL ShownAgainWithFocus(CWnd* window, int* focus)
{
    CWnd* control = CWnd::GetFocus();
    if (!window->IsWindowVisible() || !control || !window->IsChild(control) || !WxHasKeyboard(window)
        || !WxHasToolkitFocus(control))
        return FALSE;
    *focus = control->GetDlgCtrlID();
    return TRUE;
}

// Clicks the middle of the dialog's control `id`.
void ClickControl(CWnd* dialog, int id)
{
    Seen().Note(WxClickAt(dialog->GetDlgItem(id), CentreOf(dialog->GetDlgItem(id))));
}

void PutContact(CQM5LADDERView* view, int row, const char* name)
{
    std::memcpy(view->m_Text + row * 16, name, 3);
    view->m_Text[row * 16 + 3] = '-';
}

class CFindDriver : public CNewLadderProgramDriver {
public:
    CFindDriver() : CNewLadderProgramDriver("RungStudio find and replace") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        CLadderFindDlg* find = view ? view->m_pFindDlg.get() : nullptr;
        CLadderReplaceDlg* replace = view ? view->m_pReplaceDlg.get() : nullptr;
        switch (step) {
        case 1:
            Seen().newProgram = TRUE;
            PutContact(view, 1, "X01");
            PutContact(view, 2, "X02");
            PutContact(view, 4, "X01");
            view->Invalidate(TRUE);
            Seen().Note(WxClickAt(view, GridPoint(view, 0, 0)));
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 2:
            SaveScreen("ladderfind-edit-menu.png", Seen().pictures);
            Seen().Note(WxClickMenuItem(&main, "Edit", "Find..."));
            return TRUE;
        case 3:
            Seen().findShown = find->GetSafeHwnd() && find->IsWindowVisible();
            if (!Seen().findShown)
                return FALSE;
            Seen().LookAtFit(*find, "Find");
            Seen().Note(WxClickAndType(find->GetDlgItem(IDC_FIND_OPERAND), "X1"));
            ClickControl(find, IDC_FIND_NEXT);
            return TRUE;
        case 4:
            Seen().afterFindNext = CursorOf(view);
            Seen().Stage("ladderfind-find-next.png");
            ClickControl(find, IDC_FIND_ALL);
            return TRUE;
        case 5: {
            Seen().results = find->m_ResultList.GetItemCount();
            Seen().Stage("ladderfind-find-all.png");
            CRect row;
            if (!find->m_ResultList.GetItemRect(1, &row, LVIR_BOUNDS))
                return FALSE;
            Seen().Note(WxClickAt(&find->m_ResultList, CPoint(row.left + 20, row.CenterPoint().y)));
            return TRUE;
        }
        case 6:
            Seen().afterResultClick = CursorOf(view);
            Seen().Stage("ladderfind-result-clicked.png");
            ClickControl(find, IDCANCEL);
            return TRUE;
        case 7:
            Seen().findHidden = !find->IsWindowVisible();
            Seen().Note(WxClickAt(view, GridPoint(view, 0, 0)));
            Seen().Note(WxClickMenuTitle(&main, "Edit"));
            return TRUE;
        case 8:
            Seen().Note(WxClickMenuItem(&main, "Edit", "Replace..."));
            return TRUE;
        case 9:
            Seen().replaceShown = replace->GetSafeHwnd() && replace->IsWindowVisible();
            if (!Seen().replaceShown)
                return FALSE;
            Seen().LookAtFit(*replace, "Replace");
            TypeAroundFieldMenus(replace);
            Seen().Stage("ladderfind-replace.png");
            AnswerReplaceQuestion();
            // Replace All by its underlined letter, from the field typed in;
            // the button acts once the key is let go, after this step.
            Seen().Note(WxPressKey('A', WX_KEY_ALT));
            AwaitBeforeNextStep([] { return Seen().questionAnswered && !FocusedModalDialog(); });
            return TRUE;
        case 10:
            Seen().rowsReplaced = FirstRows(view);
            Seen().Stage("ladderfind-replaced.png");
            return TRUE;
        default:
            return ShowAgain(step - 10, main, view);
        }
    }
    // Each window closed and shown again by its keys, typed over and used;
    // FALSE past these steps.
    BOOL ShowAgain(int step, CMainFrame& main, CQM5LADDERView* view)
    {
        CLadderFindDlg* find = view->m_pFindDlg.get();
        CLadderReplaceDlg* replace = view->m_pReplaceDlg.get();
        switch (step) {
        case 1: {
            CWnd* newName = replace->GetDlgItem(IDC_REPLACE_NEW);
            Seen().Note(WxClickAt(newName, CentreOf(newName)) && WxPressKey(VK_ESCAPE));
            return TRUE;
        }
        case 2:
            Seen().replaceHidden = !replace->IsWindowVisible();
            Seen().Note(WxClickAt(view, GridPoint(view, 0, 0)) && WxPressKey('H', WX_KEY_CONTROL));
            return TRUE;
        case 3:
            if (!ShownAgainWithFocus(replace, &Seen().replaceAgainFocus))
                return StayOnStep();
            // The caret placed by a click and moved by Left, nothing selected,
            // as the user goes away.
            ClickBefore(replace->GetDlgItem(IDC_REPLACE_OLD), 2);
            Seen().Note(WxPressKey(VK_LEFT));
            WxSettle();
            SwitchWindowByKeys();
            return TRUE;
        case 4:
            if (!WxHasKeyboard(&main))
                return StayOnStep();
            // Replace belongs to the main window: the window manager's
            // Alt+Tab does not list it apart, and its own keys bring it back.
            Seen().Note(WxPressKey('H', WX_KEY_CONTROL));
            return TRUE;
        case 5:
            if (!WxHasKeyboard(replace))
                return StayOnStep();
            Seen().Note(WxTypeText("X02"));
            m_otherProgram = std::make_unique<COtherProgramWindow>(kOtherProgramPlace);
            return TRUE;
        case 6:
            if (!m_otherProgram->IsShown())
                return StayOnStep();
            Seen().Note(WxClickScreenAt(m_otherProgram->Centre()));
            return TRUE;
        case 7:
            if (!m_otherProgram->HasKeyboard())
                return StayOnStep();
            ClickBefore(replace->GetDlgItem(IDC_REPLACE_NEW), 1);
            return TRUE;
        case 8:
            if (!WxHasKeyboard(replace))
                return StayOnStep();
            Seen().Note(WxPressKey(VK_DELETE));
            TypeAndClick(replace, "0", "ladderfind-replace-again.png", IDC_REPLACE_ALL, kReplaceAgainQuestion);
            return TRUE;
        default:
            return LeaveDuringFieldMenu(step - 8, view, find, replace);
        }
    }
    // The first name's menu opened, the other program's window taking the
    // keyboard focus by itself meanwhile, the menu left by Escape (which the
    // menu still holds) and the other window clicked: the user is in the
    // other program. Alt+Tab back to the main window and Ctrl+H, which
    // brings Replace back, select the name, and "X05" typed over it
    // and "X07" over the second name by Tab are replaced throughout the
    // program, chosen by Alt+H. Then
    // the program saved, Find shown by Ctrl+F and "X07" typed over its name
    // and Find All. FALSE past these steps.
    BOOL LeaveDuringFieldMenu(int step, CQM5LADDERView* view, CLadderFindDlg* find, CLadderReplaceDlg* replace)
    {
        CWnd* oldName = replace->GetDlgItem(IDC_REPLACE_OLD);
        switch (step) {
        case 1:
            if (FocusedModalDialog() || !WxHasKeyboard(replace))
                return StayOnStep();
            Seen().Note(WxOpenFieldMenu(oldName, CentreOf(oldName)));
            m_otherProgram->TakeFocus();
            return TRUE;
        case 2:
            if (!m_otherProgram->HasKeyboard())
                return StayOnStep();
            Seen().Note(WxEscapeShownFieldMenu() && WxClickScreenAt(m_otherProgram->Centre()));
            return TRUE;
        case 3:
            if (!m_otherProgram->HasKeyboard())
                return StayOnStep();
            SwitchWindowByKeys();
            return TRUE;
        case 4:
            if (!WxHasKeyboard(view))
                return StayOnStep();
            Seen().Note(WxPressKey('H', WX_KEY_CONTROL));
            return TRUE;
        case 5:
            if (!WxHasKeyboard(replace))
                return StayOnStep();
            // The whole program chosen by its underlined letter from the field.
            Seen().Note(WxTypeText("X05") && WxPressKey(VK_TAB) && WxTypeText("X07")
                        && WxPressKey('H', WX_KEY_ALT));
            TypeAndClick(replace, "", "ladderfind-replace-back.png", IDC_REPLACE_ALL, kReplaceBackQuestion);
            return TRUE;
        case 6:
            if (FocusedModalDialog())
                return StayOnStep();
            Seen().saved = view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
            Seen().Note(WxClickAt(view, GridPoint(view, 0, 0)) && WxPressKey('F', WX_KEY_CONTROL));
            return TRUE;
        case 7:
            if (!ShownAgainWithFocus(find, &Seen().findAgainFocus))
                return StayOnStep();
            TypeAndClick(find, "X07", "ladderfind-find-again.png", IDC_FIND_ALL, nullptr);
            return TRUE;
        case 8:
            Seen().resultsAgain = find->m_ResultList.GetItemCount();
            return TRUE;
        default:
            return FALSE;
        }
    }
    void FinishSteps() override
    {
        m_answerer.DestroyWindow();
        m_otherProgram.reset();
    }
    // A click in the field's text just before its character `offset`.
    static void ClickBefore(CWnd* field, int offset)
    {
        CPoint point;
        Seen().Note(WxFieldTextPoint(field, offset, &point) && WxClickAt(field, point));
    }
    // Alt+Tab: the window manager brings the next window to the front with
    // the keys.
    static void SwitchWindowByKeys() { Seen().Note(WxPressKey(VK_TAB, WX_KEY_ALT)); }
    // "X01" and "X05" typed into Replace's fields, each in two parts: its
    // menu left by Escape after "X0" of the first, "1" typed at the caret;
    // "0" pasted by the menu after "X" of the second, "5" typed after it.
    void TypeAroundFieldMenus(CWnd* replace)
    {
        CWnd* oldName = replace->GetDlgItem(IDC_REPLACE_OLD);
        CWnd* newName = replace->GetDlgItem(IDC_REPLACE_NEW);
        Seen().Note(WxClickAndType(oldName, "X0") && WxEscapeFieldMenu(oldName, CentreOf(oldName))
                    && WxTypeText("1"));
        AfxGetBackend()->SetClipboardText("0");
        Seen().Note(WxClickAndType(newName, "X") && WxChooseFieldMenuItem(newName, CentreOf(newName), "Paste")
                    && WxTypeText("5"));
    }
    // Pictures the question the click opens and answers it with Enter,
    // from inside the question's own loop, once it is there.
    void AnswerReplaceQuestion()
    {
        AnswerModalDialogOnceShown<CLadderConfirmDlg>(
            m_answerer, [](CLadderConfirmDlg& question) { return question.m_strText == kReplaceQuestion; },
            [](CLadderConfirmDlg&) { ++Seen().questions; }, VK_RETURN, "ladderfind-replace-question.png",
            Seen().pictures, [](BOOL answered) { Seen().questionAnswered = answered; });
    }

    // `typed` typed where the focus is in `window`, pictured, then a click
    // on its button `button`, whose dialog is answered as below.
    void TypeAndClick(CWnd* window, const char* typed, const char* picture, int button, const char* question)
    {
        Seen().Note(WxTypeText(typed));
        Seen().Stage(picture);
        AnswerNextDialog(question);
        ClickControl(window, button);
    }
    // Answers the modal dialog a click opens once it holds the focus: Enter
    // when it asks `question`, Escape when it says anything else (a refusal,
    // a not-found message); its text is kept either way.
    void AnswerNextDialog(const char* question)
    {
        ActOnceShown(m_answerer, [] { return FocusedModalDialog() != nullptr; }, [question] {
            const std::string text = DialogText(*FocusedModalDialog());
            Seen().answeredTexts.push_back(text);
            const UINT key = question && text == question ? VK_RETURN : VK_ESCAPE;
            Seen().Note(EndModalDialogBy([key](CDialog&) { return WxPressKey(key); }, nullptr, Seen().pictures));
        });
    }

private:
    CLaterAction m_answerer;
    std::unique_ptr<COtherProgramWindow> m_otherProgram;
};

} // namespace

// Under a window manager, which switches windows by the keys as a user's
// desktop does.
class LadderFindSmokeTest : public XvfbSmokeTest {
protected:
    LadderFindSmokeTest() : XvfbSmokeTest("1024x768x24", XvfbDisplay::Desktop::WindowManaged) {}
};

TEST_F(LadderFindSmokeTest, FindAndReplaceWorkWithRealInput)
{
    const CSmokeTempFolder folder("ladderfind-smoke");
    Seen().savedPath = folder.PathOf("find.rng");
    ExpectCleanDrivenRungStudioRun<CFindDriver>("ladderfind-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.newProgram);
    ASSERT_TRUE(seen.findShown);
    EXPECT_EQ(seen.afterFindNext, std::make_pair(0, 1));
    EXPECT_EQ(seen.results, 2);
    EXPECT_EQ(seen.afterResultClick, std::make_pair(0, 4));
    EXPECT_TRUE(seen.findHidden);
    ASSERT_TRUE(seen.replaceShown);
    EXPECT_TRUE(seen.fitFaults.empty()) << FaultLines(seen.fitFaults);
    EXPECT_EQ(seen.questions, 1) << "the question \"" << kReplaceQuestion << "\" came";
    EXPECT_TRUE(seen.questionAnswered);
    const std::string empty = "   .|   .|   .|    |\n";
    EXPECT_EQ(seen.rowsReplaced, empty + "X05-|   .|   .|    |\n" + "X02-|   .|   .|    |\n" + empty
                                     + "X05-|   .|   .|    |\n" + empty);
    EXPECT_EQ(seen.pictures.size(), 10u);

    // Shown again, each window's field has the focus with its text selected,
    // as the window first opened, and again when the user comes back to it
    // from another window by the keys: what is typed replaces the name. A
    // click back into it from another program places the caret, where the
    // typing goes on.
    EXPECT_TRUE(seen.replaceHidden);
    EXPECT_EQ(seen.replaceAgainFocus, IDC_REPLACE_OLD);
    EXPECT_EQ(seen.findAgainFocus, IDC_FIND_OPERAND);
    EXPECT_EQ(seen.answeredTexts, (std::vector<std::string>{kReplaceAgainQuestion, kReplaceBackQuestion}))
        << "only the questions of the replacements came";
    ASSERT_TRUE(seen.saved);
    std::string savedRows;
    EXPECT_TRUE(ReadLadderProgramFile(seen.savedPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        savedRows = FirstRows(view);
    }));
    EXPECT_EQ(savedRows, empty + "X07-|   .|   .|    |\n" + "X07-|   .|   .|    |\n" + empty
                             + "X07-|   .|   .|    |\n" + empty)
        << "the names typed after the user came back by Alt+Tab and Ctrl+H from another program, which took the "
           "keys while a name's menu was open, replaced the names the fields showed selected";
    EXPECT_EQ(seen.resultsAgain, 3) << "X07 found in each of its rows";
}
