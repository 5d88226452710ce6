// RungStudio's HMI text screen editor under a private X server, used as a
// user does: opened from the Operation menu, a cell of the LCD clicked,
// "Ab1" typed, Ctrl+A and Alt+A pressed (a letter with Ctrl or Alt types
// nothing), with Caps Lock on "a", Shift+"a" and "1" typed, a character and
// a fixed glyph clicked in the palettes, a phone number entered, the user
// glyph dialog opened with a cell clicked and cleared, screen H05 chosen,
// OK. Then File > Program Information... on a program named "Pump" by
// "Ann" of "Plant 4": "X" typed as the dialog opens replaces the name; Tab,
// Tab and Shift+Tab come back to the author, whose text the company's took
// the toolkit's selection from; "Z" typed after a click past its end goes
// on after it, and Enter takes both. The program saved and read again holds
// what was typed. Pictures of every
// stage land in the test-picture folder for a person to look at.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/DropDownKeys.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "dialogs/hmi/CLadderLcdTextDlg.h"
#include "dialogs/print/CPrintOptionsDlg.h"
#include "dialogs/print/CProgramInfoDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "common_hmi_dialog_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_print_ids.h"
#include "ui/detail/UiBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Observed : SmokeWalkNotes {
    BOOL editorShown = FALSE;
    std::string typedLine;
    int fixedGlyph = -1;
    BOOL glyphDialogShown = FALSE;
    int glyphCell = -1;
    int shownScreen = -1;
    std::string storedLine1;
    std::string storedPhone;
    BOOL modified = FALSE;
    BOOL infoShown = FALSE;
    CString typedName;       // the program's name once "X" was typed as its dialog opened
    CString typedAuthor;     // the author once "Z" was typed after a click past its end
    BOOL saved = FALSE;
    std::string savedPath;   // in a folder of the test's, read again once the run ended
    std::vector<CString> fieldTexts;   // of each field case's field, once its key was typed
    BOOL savedAgain = FALSE;
    std::string savedAgainPath;
    int notesBefore = -1;       // the print option Operand comments, before the print options
    int notesAfter = -1;        // and after them
    CString fromBefore;         // the print options' From field, before Alt+O
    CString fromAfterMnemonic;  // and after it
    CString typedLastLine;      // the To field once "12" was typed after the paper list
    int lastLine = -1;          // the print range's last line taken from it
};

// What the user does in one of the program information's texts, in a
// later opening of the dialog: a click in it just before a character (or a
// drag from there to just before another), then the field's own menu left
// by Escape ("") or an item of it clicked (with a text on the clipboard
// for Paste), then a key typed; with no window manager, as this walk runs.
struct InfoFieldCase {
    const char* what;
    int text;                // of m_ProgramInfo
    const char* opening;     // what the text holds as the dialog opens
    int clickBefore;
    int dragBefore;          // -1: a click, no drag
    const char* menuItem;    // nullptr: no menu
    const char* clipboard;
    const char* typed;
    const char* expected;    // what the saved program holds
};

const InfoFieldCase kInfoFieldCases[] = {
    {"a click in the middle of the company and a key", 2, "Plant", 2, -1, nullptr, nullptr, "k", "Plkant"},
    {"a click in the author, its menu left by Escape and a key", 1, "Ann", 1, -1, "", nullptr, "k", "Aknn"},
    {"Paste clicked in the menu, then a key", 3, "abc", 2, -1, "Paste", "Q", "w", "abQwc"},
    {"Cut clicked after a drag over two characters, then a key", 4, "X012", 1, 3, "Cut", nullptr, "w", "Xw2"},
    {"Delete clicked after a drag over two characters", 5, "X012", 1, 3, "Delete", nullptr, "", "X2"},
    {"Select All clicked, then a key", 6, "Pump", 1, -1, "Select All", nullptr, "n", "n"},
};
const int kInfoFieldCaseSteps = 4;

// The control of the program information's text `text`: the first five,
// then the date, which keeps no text, then the last three.
UINT InfoControl(int text)
{
    return text < 5 ? UINT(IDC_INFO_FIRST + text) : UINT(IDC_INFO_SIXTH + text - 5);
}

// Typed on the first line: "Ab1", then with Caps Lock on "a", Shift+"a" and
// "1", then "x" clicked in the palette.
const char kTypedLine[] = "Ab1Aa1x";
const size_t kTypedLength = sizeof kTypedLine - 1;
// The program information's second text, the author.
const UINT kAuthorField = IDC_INFO_FIRST + 1;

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

void ClickControl(CWnd* dialog, int id)
{
    CWnd* control = dialog->GetDlgItem(id);
    Seen().Note(control && WxClickAt(control, CentreOf(control)));
}

CPoint LcdPoint(int cell)
{
    return CPoint(30 + 12 * (cell % 16), 62 + 20 * (cell / 16));
}

CPoint CharPoint(int entry)
{
    return CPoint(35 + 12 * (entry % 36), 318 + 19 * (entry / 36));
}

CPoint GlyphPoint(int entry)
{
    return CPoint(40 + 22 * (entry % 20), 319 + 22 * (entry / 20));
}

class CHmiDriver : public CNewLadderProgramDriver {
public:
    CHmiDriver() : CNewLadderProgramDriver("RungStudio HMI text editor") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        // The editor is looked for once it came up; it stays until OK.
        if (!m_pEditor && step == 3)
            m_pEditor = dynamic_cast<CLadderHmiTextDlg*>(FocusedModalDialog());
        CLadderHmiTextDlg* editor = m_pEditor;
        switch (step) {
        case 1:
            Seen().Note(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 2:
            m_later.Arm([this, &main] {
                Seen().Note(WxClickMenuItem(&main, "Operation", "HMI Text Screens..."));
                m_bMenuClickEnded = TRUE;
            });
            return TRUE;
        case 3:
            // The editor comes up from the later click on its menu item,
            // late on a loaded machine: the step waits for it while that
            // click has not come back.
            if (!editor && !m_bMenuClickEnded)
                return StayOnStep();
            Seen().editorShown = editor != nullptr;
            if (!editor)
                return FALSE;
            Seen().Stage("ladderhmi-opened.png");
            Seen().Note(WxClickAt(editor, LcdPoint(0)));
            return TRUE;
        case 4:
            Seen().Note(WxTypeText("Ab1") && WxPressKey('A', WX_KEY_CONTROL) && WxPressKey('A', WX_KEY_ALT));
            Seen().Note(WxToggleCapsLock() && WxPressKey('A') && WxPressKey('A', WX_KEY_SHIFT) && WxPressKey('1')
                        && WxToggleCapsLock());
            return TRUE;
        case 5:
            Seen().Note(WxClickAt(editor, CharPoint('x' - 32)));
            return TRUE;
        case 6:
            Seen().typedLine = std::string(reinterpret_cast<const char*>(editor->m_abText[0]), kTypedLength);
            Seen().Stage("ladderhmi-typed.png");
            ClickControl(editor, IDC_HMI_PALETTE_FIXED);
            return TRUE;
        case 7:
            Seen().Note(WxClickAt(editor, LcdPoint(30)));
            Seen().Note(WxClickAt(editor, GlyphPoint(3)));
            return TRUE;
        case 8:
            Seen().fixedGlyph = editor->m_anCellGlyph[0][31];
            Seen().Stage("ladderhmi-fixed-glyph.png");
            ClickControl(editor, IDC_HMI_PALETTE_OWN);
            return TRUE;
        case 9:
            Seen().Stage("ladderhmi-user-palette.png");
            m_later.Arm([editor] { ClickControl(editor, IDC_HMI_OWN_GLYPHS); });
            return TRUE;
        case 10:
            return TRUE;   // the dialog comes up
        case 11: {
            auto* glyphs = dynamic_cast<CLadderLcdTextDlg*>(FocusedModalDialog());
            Seen().glyphDialogShown = glyphs != nullptr;
            if (!glyphs)
                return FALSE;
            Seen().Note(WxClickAt(glyphs, CPoint(15 + 22 * 3 + 10, 30)));
            Seen().glyphCell = glyphs->m_nSlot;
            ClickControl(glyphs, IDC_LADDER_GLYPH_CLEAR);
            Seen().Stage("ladderhmi-user-glyphs.png");
            ClickControl(glyphs, IDOK);
            return TRUE;
        }
        case 12:
            if (!editor)
                return FALSE;
            ClickControl(editor, IDC_HMI_PALETTE_CHAR);
            editor->m_ScreenTabs.SelectTabByUser(2);
            m_later.Arm([editor] { ClickControl(editor, IDC_HMI_PHONE_BUTTON); });
            return TRUE;
        case 13:
            return TRUE;   // the dialog comes up
        case 14:
            Seen().Note(WxTypeText("5551234"));
            Seen().Stage("ladderhmi-phone-number.png");
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        case 15:
            Seen().Stage("ladderhmi-phone-screen.png");
            editor->m_ScreenTabs.SelectTabByUser(4);
            return TRUE;
        case 16:
            Seen().shownScreen = editor->m_nScreen;
            Seen().Stage("ladderhmi-h05.png");
            ClickControl(editor, IDOK);
            m_pEditor = nullptr;
            return TRUE;
        case 17:
            Seen().storedLine1 = std::string(reinterpret_cast<const char*>(view->m_HmiScreens[0]), kTypedLength);
            Seen().storedPhone = std::string(reinterpret_cast<const char*>(view->m_HmiScreens[2]), 8);
            Seen().modified = view->GetDocument()->IsModified();
            Seen().Stage("ladderhmi-stored.png");
            std::strcpy(view->m_ProgramInfo[0], "Pump");
            std::strcpy(view->m_ProgramInfo[1], "Ann");
            std::strcpy(view->m_ProgramInfo[2], "Plant 4");
            Seen().Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 18:
            m_later.Arm([&main] { Seen().Note(WxClickMenuItem(&main, "File", "Program Information...")); });
            return TRUE;
        case 19: {
            // The dialog comes up from the later click, late on a loaded
            // machine; keys go once its first field has the focus.
            CWnd* name = InfoFieldWithKeys(IDC_INFO_FIRST);
            if (!name)
                return StayOnStep();
            Seen().infoShown = TRUE;
            Seen().Note(WxTypeText("X"));
            Seen().typedName = name->GetWindowText();
            Seen().Note(WxPressKey(VK_TAB) && WxPressKey(VK_TAB) && WxPressKey(VK_TAB, WX_KEY_SHIFT));
            return TRUE;
        }
        case 20: {
            CWnd* author = InfoFieldWithKeys(kAuthorField);
            if (!author)
                return StayOnStep();
            CRect field;
            author->GetClientRect(&field);
            Seen().Note(WxClickAt(author, CPoint(field.right - 3, field.CenterPoint().y)) && WxTypeText("Z"));
            Seen().typedAuthor = author->GetWindowText();
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        }
        case 21:
            // Again while the dialog stays: a loaded machine may lose a key.
            if (FocusedWindowOf<CProgramInfoDlg>()) {
                Seen().Note(WxPressKey(VK_RETURN));
                return StayOnStep();
            }
            Seen().saved = view->GetDocument()->OnSaveDocument(Seen().savedPath.c_str());
            for (const InfoFieldCase& field : kInfoFieldCases)
                std::strcpy(view->m_ProgramInfo[field.text], field.opening);
            return TRUE;
        default:
            return RunInfoFieldCase(step - 22, main, view);
        }
    }
    void FinishSteps() override { m_later.DestroyWindow(); }

private:
    // The main window takes the X server's keyboard focus, as it holds it
    // when the program starts on a program file with no window manager: a
    // dialog it opens then never holds it, and the main window passes the
    // keys on to it.
    static void KeepKeysInMainWindow(CMainFrame& main)
    {
        main.BringWindowToTop();
        WxSettle();
    }
    // The program information opened again for each field case from the
    // File menu, the case acted in its field once the dialog has the keys,
    // and Enter; the program saved after the last. FALSE past these steps.
    BOOL RunInfoFieldCase(int step, CMainFrame& main, CQM5LADDERView* view)
    {
        const int cases = int(std::size(kInfoFieldCases));
        const int index = step / kInfoFieldCaseSteps;
        if (index >= cases)
            return RunPrintOptionsStep(step - cases * kInfoFieldCaseSteps, view);
        const InfoFieldCase& field = kInfoFieldCases[index];
        switch (step % kInfoFieldCaseSteps) {
        case 0:
            KeepKeysInMainWindow(main);
            Seen().Note(WxClickMenuTitle(&main, "File"));
            return TRUE;
        case 1:
            m_later.Arm([&main] { Seen().Note(WxClickMenuItem(&main, "File", "Program Information...")); });
            return TRUE;
        case 2: {
            if (!InfoFieldWithKeys(IDC_INFO_FIRST))
                return StayOnStep();
            CWnd* control = FocusedWindowOf<CProgramInfoDlg>()->GetDlgItem(InfoControl(field.text));
            Seen().Note(ActInField(control, field));
            WxSettle();
            Seen().fieldTexts.push_back(control->GetWindowText());
            Seen().Note(WxPressKey(VK_RETURN));
            return TRUE;
        }
        default:
            // Again while the dialog stays: a loaded machine may lose a key.
            if (FocusedWindowOf<CProgramInfoDlg>()) {
                Seen().Note(WxPressKey(VK_RETURN));
                return StayOnStep();
            }
            return TRUE;
        }
    }
    // The program saved; then Ctrl+P: in the print options, Alt+O from the
    // From field, the paper list opened and left by Escape, "12" typed after
    // a click past the To field's 0, and Preview, whose window is closed.
    // FALSE past these steps.
    BOOL RunPrintOptionsStep(int step, CQM5LADDERView* view)
    {
        switch (step) {
        case 0:
            Seen().savedAgain = view->GetDocument()->OnSaveDocument(Seen().savedAgainPath.c_str());
            Seen().notesBefore = view->m_bPrintOperandComments;
            ActOnceShown(m_later, [] { return ShownPrintOptions() != nullptr; },
                         [] { ActInPrintOptions(ShownPrintOptions()); });
            Seen().Note(WxPressKey('P', WX_KEY_CONTROL));
            return TRUE;
        case 1:
            // The preview comes from a command the dialog posted.
            if (!WxClosePrintPreviews())
                return StayOnStep();
            Seen().notesAfter = view->m_bPrintOperandComments;
            Seen().lastLine = view->m_nPrintLastLine;
            return TRUE;
        default:
            return FALSE;
        }
    }
    // The print options once they hold the focus and show on the screen;
    // nullptr before.
    static CWnd* ShownPrintOptions()
    {
        auto* options = FocusedWindowOf<CPrintOptionsDlg>();
        return options && WxIsShownOnScreen(options) ? options : nullptr;
    }
    static void ActInPrintOptions(CWnd* options)
    {
        CWnd* from = options->GetDlgItem(IDC_PRINT_FIRST_LINE);
        CWnd* to = options->GetDlgItem(IDC_PRINT_LAST_LINE);
        CWnd* paper = options->GetDlgItem(IDC_PRINT_PAPER);
        CPoint point;
        Seen().fromBefore = from->GetWindowText();
        Seen().Note(WxFieldTextPoint(from, 1, &point) && WxClickAt(from, point) && WxPressKey('O', WX_KEY_ALT));
        WxSettle();
        Seen().fromAfterMnemonic = from->GetWindowText();
        Seen().Note(ClickArrow(paper) && WxPressKey(VK_ESCAPE));
        Seen().Note(WxFieldTextPoint(to, 1, &point) && WxClickAt(to, point) && WxTypeText("12"));
        WxSettle();
        Seen().typedLastLine = to->GetWindowText();
        ClickControl(options, IDC_PRINT_PREVIEW);
    }
    static BOOL ActInField(CWnd* control, const InfoFieldCase& field)
    {
        CPoint click, dragEnd;
        if (!WxFieldTextPoint(control, field.clickBefore, &click))
            return FALSE;
        const BOOL dragged = field.dragBefore < 0 ? WxClickAt(control, click)
                                                  : WxFieldTextPoint(control, field.dragBefore, &dragEnd)
                                                        && WxDragTo(control, click, dragEnd);
        if (!dragged)
            return FALSE;
        if (field.clipboard)
            AfxGetBackend()->SetClipboardText(field.clipboard);
        BOOL chosen = TRUE;
        if (field.menuItem && !*field.menuItem)
            chosen = WxEscapeFieldMenu(control, click);
        else if (field.menuItem)
            chosen = WxClickFieldMenuItem(control, click, field.menuItem);
        return chosen && WxTypeText(field.typed);
    }

    // The Program Information field, once it has the focus in the layer and
    // in the toolkit; nullptr before.
    static CWnd* InfoFieldWithKeys(UINT id)
    {
        auto* info = FocusedWindowOf<CProgramInfoDlg>();
        CWnd* field = info ? info->GetDlgItem(id) : nullptr;
        return field && CWnd::GetFocus() == field && WxHasToolkitFocus(field) ? field : nullptr;
    }

    CLaterAction m_later;
    BOOL m_bMenuClickEnded = FALSE;
    CLadderHmiTextDlg* m_pEditor = nullptr;
};

} // namespace

using LadderHmiSmokeTest = XvfbSmokeTest;

TEST_F(LadderHmiSmokeTest, TheEditorWritesScreensWithRealInput)
{
    // The user glyph palette is offered on Chinese systems.
    setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
    const CSmokeTempFolder folder("ladderhmi-smoke");
    Seen().savedPath = folder.PathOf("hmi.rng");
    Seen().savedAgainPath = folder.PathOf("information.rng");
    ExpectCleanDrivenRungStudioRun<CHmiDriver>("ladderhmi-smoke");
    unsetenv("LC_MESSAGES");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.editorShown);
    EXPECT_EQ(seen.typedLine, kTypedLine);
    EXPECT_EQ(seen.fixedGlyph, 5);
    EXPECT_TRUE(seen.glyphDialogShown);
    EXPECT_EQ(seen.glyphCell, 3);
    EXPECT_EQ(seen.shownScreen, 4);
    EXPECT_EQ(seen.storedLine1, kTypedLine);
    EXPECT_EQ(seen.storedPhone, "\xF3" "5551234");
    EXPECT_TRUE(seen.modified);
    EXPECT_EQ(seen.pictures.size(), 9u);
    EXPECT_TRUE(seen.infoShown);
    EXPECT_STREQ(seen.typedName, "X") << "typed as the dialog opened over the name it shows selected";
    EXPECT_STREQ(seen.typedAuthor, "AnnZ") << "typed after a click past the end of the author";
    ASSERT_TRUE(seen.saved);
    std::string savedLine;
    std::string savedName;
    std::string savedAuthor;
    EXPECT_TRUE(ReadLadderProgramFile(seen.savedPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        savedLine.assign(reinterpret_cast<const char*>(view->m_HmiScreens[0]), kTypedLength);
        savedName = view->m_ProgramInfo[0];
        savedAuthor = view->m_ProgramInfo[1];
    }));
    EXPECT_EQ(savedLine, kTypedLine) << "Caps Lock chooses the case of a letter, Shift with it the other; digits keep theirs";
    EXPECT_EQ(savedName, "X");
    EXPECT_EQ(savedAuthor, "AnnZ");

    // Opened again, a click, the field's menu and a key leave the text as
    // the field shows it: the first key after them selects nothing.
    ASSERT_EQ(seen.fieldTexts.size(), std::size(kInfoFieldCases));
    ASSERT_TRUE(seen.savedAgain);
    std::vector<std::string> savedTexts;
    EXPECT_TRUE(ReadLadderProgramFile(seen.savedAgainPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        savedTexts.assign(std::begin(view->m_ProgramInfo), std::end(view->m_ProgramInfo));
    }));
    for (size_t i = 0; i < std::size(kInfoFieldCases) && savedTexts.size() == 8; ++i) {
        const InfoFieldCase& field = kInfoFieldCases[i];
        EXPECT_STREQ(seen.fieldTexts[i], field.expected) << field.what;
        EXPECT_EQ(savedTexts[size_t(field.text)], field.expected) << field.what;
    }

    // Alt+O from a field of the print options checks Operand comments as
    // from any other control, and types nothing; the paper list opened and
    // closed leaves typing at the caret of the click after it.
    EXPECT_EQ(seen.notesAfter, !seen.notesBefore) << "Alt+O from the From field";
    EXPECT_STREQ(seen.fromAfterMnemonic, seen.fromBefore) << "Alt+O leaves the field's text as it was";
    EXPECT_STREQ(seen.typedLastLine, "012") << "typed after the To field's 0 after the paper list";
    EXPECT_EQ(seen.lastLine, 12);
}
