// Typing in RungStudio's fields on the keyboard layouts of German and
// French users, under a private X server with no window manager, or with
// jwm or openbox as the run names in SMOKE_WINDOW_MANAGER. On a German
// layout, File > Program Information: after a click past the author's end,
// "x", AltGr+Q, "y", AltGr+E and "z" type "x@y€z", and Ctrl+C types
// nothing; a click in the middle of three texts, then Alt alone, Alt+Z (no
// mnemonic) or AltGr alone, then "k": the key goes where the click put the
// caret. Under jwm, also a click in a fourth text, Alt+Tab to another
// program and back to the dialog, then "k". On a French layout the dialog
// opened again: "r", AltGr+0, AltGr+5, AltGr+E and "w" type "r@[€w" past the
// remark's end. Back on the German layout, Find's remark: "a", AltGr+Q,
// AltGr+7 and "w" type "a@{w", and Alt+U, the mnemonic of Up, chooses the
// direction and types nothing. A paste of "Xąłó€Y" into a text keeps what
// the program's character set holds. On a French layout, "h" on a coil
// cell, then in the number list Shift+- chooses H06, the number pad's 5
// with Num Lock off nothing, Shift+_ H08, and Shift+à and Shift+( choose
// H05 as the number pad's 0 and 5 do. On the layouts "us,de" switched to
// the German one, the key that gives z there opens the Z page on a contact
// cell; on a Greek layout the key at Q's place, which gives ";" there,
// opens the element dialog on the coil cell for a Q coil, and on "us,gr"
// switched to the Greek one the contact dialog for a Q contact; on
// "us,ru" switched to the Russian one, the key that gives m on the US one
// opens the M page, and a click, Ctrl+A and Delete empty the program
// information's first text. In
// the HMI text screen editor every key that gives a character of the
// relay's display types it, every other key nothing (the keys of
// DisplayCharacterKeys on US, French, German and Czech layouts); on a
// German layout "k", the dead ^ and Enter end the editor; opened again,
// "a e k" type as they are, the dead ^ then x types ^x, Shift+´ twice `,
// and the dead ^ then the number pad's 5, or a click, leaves the next "e"
// as it is; a click on the display option check box, the dead ´ and the
// space bar write nothing and leave the box as the click left it. The program saved by Ctrl+S on a Russian layout alone and read
// again holds what was typed; there Alt and the key at F's place open the
// File menu by its underlined letter, where the key at I's place chooses
// Program Information by its own; Ctrl and the key at H's place open
// Replace, where Alt and the key at D's place choose Down.
#include "smoke/support/CLaterAction.h"
#include "smoke/support/COtherProgramWindow.h"
#include "smoke/support/CSmokeTempFolder.h"
#include "smoke/support/DisplayCharacterKeys.h"
#include "smoke/support/ControlClicks.h"
#include "smoke/support/DrivenRungStudio.h"
#include "smoke/support/FocusedModalDialog.h"
#include "smoke/support/KeyboardLayout.h"
#include "smoke/support/LadderGridPoints.h"
#include "smoke/support/LadderProgramFile.h"
#include "smoke/support/NewLadderProgramDriver.h"
#include "smoke/support/ShownElementNumber.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/SmokeWalkNotes.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "app/CMainFrame.h"
#include "dialogs/element/CContactOperandDlg.h"
#include "dialogs/find/CLadderFindDlg.h"
#include "dialogs/find/CLadderReplaceDlg.h"
#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "dialogs/print/CProgramInfoDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_find_ids.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_print_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Where the walk runs: a bare X server, or a desktop with the window
// manager the run names.
XvfbDisplay::Desktop DesktopOfRun()
{
    return std::getenv("SMOKE_WINDOW_MANAGER") ? XvfbDisplay::Desktop::WindowManaged : XvfbDisplay::Desktop::Bare;
}

BOOL UnderJwm()
{
    return DesktopOfRun() == XvfbDisplay::Desktop::WindowManaged
        && XvfbDisplay::WindowManagerOfRun() == XvfbDisplay::WindowManager::Jwm;
}

// A click just before a character of a text, a key that moves no caret,
// then "k".
struct AltKeyCase {
    const char* what;
    int text;   // of m_ProgramInfo
    int clickBefore;
    UINT key;   // 0: AltGr alone
    UINT modifiers;
};

const char kAltOpening[] = "Probe";
const char kAltTyped[] = "Prokbe";
const AltKeyCase kAltKeyCases[] = {
    {"Alt alone", 2, 3, VK_MENU, WX_KEY_PLAIN},
    {"Alt+Z, no mnemonic", 3, 3, 'Z', WX_KEY_ALT},
    {"AltGr alone", 4, 3, 0, WX_KEY_PLAIN},
};
// The text the Alt+Tab case types into under jwm.
const int kSwitchedText = 7;
// The text emptied by Ctrl+A and Delete on a layout whose letters are not
// Latin.
const int kClearedText = 0;

const char kAuthorOpening[] = "Ann";
const char kAuthorTyped[] = "Annx@y\x80z";   // the euro sign is 0x80 in the program's character set
const char kRemarkTyped[] = "r@[\x80w";
const char kFindRemarkTyped[] = "a@{w";

// A paste into the program information's seventh text of a clipboard
// text that the program's character set holds only in part.
const int kPastedText = 6;
const char kPasteOpening[] = "Co";
const char kClipboard[] = "X\xC4\x85\xC5\x82\xC3\xB3\xE2\x82\xAC" "Y";   // "Xąłó€Y" in UTF-8
const char kPasted[] = "CoX\xF3\x80Y";   // ó and € in the program's character set; ą and ł it lacks

// On a French layout, after "h" on a coil cell: Shift+- and Shift+_ give
// 6 and 8, the number pad's 5 with Num Lock off gives nothing, Shift+à and
// Shift+( give 0 and 5. The number shown after each key.
const LayoutKeys kNumberKeys = {"fr",
                                {{'-', WX_KEY_SHIFT},
                                 {kNumberPadFiveWithoutNumLock, WX_KEY_PLAIN},
                                 {'_', WX_KEY_SHIFT},
                                 {0xE0, WX_KEY_SHIFT},
                                 {'(', WX_KEY_SHIFT}}};
const char kCoilNumbersShown[] = "06 06 08 08 05";
const char kCoilChosen[] = "05";
const int kCoilLine = 1;

// A letter key pressed on a cell of the first line while a layout of the
// layouts is on (Find's dialog, still open, lies over the lines below):
// the operand the dialog it opens (the contact dialog on a contact cell,
// the element dialog on the coil cell) takes on Enter.
struct LetterOnCell {
    const char* layouts;
    int group;           // the layout switched to
    unsigned symbol;     // what the key gives on the first layout
    int column;
    const char* chosen;
    const char* what;
};
const int kCoilColumn = 6;
const int kContactLine = 0;
// The walk goes on with "us,ru" switched to Russian, the last.
const LetterOnCell kLettersOnCells[] = {
    {"us,de", 1, 'y', 4, "Z01", "the key that gives z on \"us,de\" switched to German, on a contact cell"},
    {"gr", 0, ';', kCoilColumn, "Q01", "the key at Q's place, which gives ; on a Greek layout, on the coil cell"},
    {"us,gr", 1, 'q', 0, "Q01", "the key at Q's place on \"us,gr\" switched to Greek, on a contact cell"},
    {"us,ru", 1, 'm', 2, "M01", "the key that gives m on \"us,ru\", switched to Russian, on a contact cell"},
};
// Where a line's text holds the operand of a grid column's cell.
int TextOffsetOfColumn(int column)
{
    return column == kCoilColumn ? 13 : 4 * (column / 2);
}
const int kLetterSteps = 3;   // for each: the click, the key, Enter on the dialog

// The HMI text editor opened again after the keys of DisplayCharacterKeys,
// "k", the dead ^ and Enter (OK): on a German layout, from a click on the
// cell after them, "a", "e", "k"; the dead ^ then x; Shift+´ twice; the
// dead ^, the number pad's 5 with Num Lock off, "e"; the dead ^, a click on
// the cell the cursor is in, "e".
const unsigned kDeadCircumflex = 0xFE52, kDeadAcute = 0xFE51;
const int kCellAfterDisplayCharacters = int(kDisplayCharactersLength);
const LayoutKey kKeysAfterOpeningAgain[] = {
    {'a', WX_KEY_PLAIN},           {'e', WX_KEY_PLAIN},
    {'k', WX_KEY_PLAIN},           {kDeadCircumflex, WX_KEY_PLAIN},
    {'x', WX_KEY_PLAIN},           {kDeadAcute, WX_KEY_SHIFT},
    {kDeadAcute, WX_KEY_SHIFT},    {kDeadCircumflex, WX_KEY_PLAIN},
    {kNumberPadFiveWithoutNumLock, WX_KEY_PLAIN}, {'e', WX_KEY_PLAIN},
    {kDeadCircumflex, WX_KEY_PLAIN},
};
const char kTypedAfterOpeningAgain[] = "aek^x`ee";
const std::string kHmiTyped = std::string(kDisplayCharactersTyped) + kTypedAfterOpeningAgain;

// Ctrl and the key that gives s on a US layout, on a Russian one alone;
// Alt and the key that gives f there.
const unsigned kCyrillicYeru = 0x6D9;
const unsigned kCyrillicA = 0x6C1;
// In the File menu opened so, the key that gives i on a US layout; Ctrl
// and the key that gives h, and Alt and the key that gives d, on a US
// layout, on a Russian one alone.
const unsigned kCyrillicSha = 0x6DB;
const unsigned kCyrillicEr = 0x6D2;
const unsigned kCyrillicVe = 0x6D7;

// Another program's window, clear of the dialogs, that Alt+Tab reaches.
const CRect kOtherProgramPlace(790, 450, 990, 570);

struct Observed : SmokeWalkNotes {
    BOOL german = FALSE;
    BOOL french = FALSE;
    int infoOpenings = 0;
    BOOL switchedAway = FALSE;
    BOOL switchedBack = FALSE;
    CString authorAfterCopy;   // the author once Ctrl+C was pressed after the typing
    CString findRemark;
    BOOL findUp = FALSE;
    BOOL layoutsForKeys = TRUE;   // every layout of the key walks could be set
    std::string coilNumbers;      // the element dialog's number after each key typed ahead
    int lettersShown = 0;         // dialogs opened by kLettersOnCells, in turn
    int hmiShown = 0;
    std::string hmiTyped;         // the editor's first screen once the keys were typed
    BOOL optionKept = FALSE;      // the focused check box kept its state through a dead ´ and Space
    BOOL saved = FALSE;
    BOOL fileMenuByAlt = FALSE;   // Alt and the key at F's place opened the File menu
    BOOL infoByMenuLetter = FALSE;   // there the key at I's place chose Program Information
    BOOL replaceDownByAlt = FALSE;   // in Replace opened by Ctrl+H, Alt and the key at D's place chose Down
    std::string savedPath;   // in a folder of the test's, read again once the run ended
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

UINT InfoControl(int text)
{
    return text < 5 ? UINT(IDC_INFO_FIRST + text) : UINT(IDC_INFO_SIXTH + text - 5);
}

// The program information's field, once the dialog shows with its first
// field holding the keys in the layer and the toolkit; nullptr before.
CWnd* InfoFieldOnceOpened(int text)
{
    auto* info = FocusedWindowOf<CProgramInfoDlg>();
    CWnd* first = info ? info->GetDlgItem(IDC_INFO_FIRST) : nullptr;
    if (!first || CWnd::GetFocus() != first || !WxHasToolkitFocus(first))
        return nullptr;
    return info->GetDlgItem(InfoControl(text));
}

// The program information's field while the dialog is open.
CWnd* InfoField(int text)
{
    auto* info = FocusedWindowOf<CProgramInfoDlg>();
    return info ? info->GetDlgItem(InfoControl(text)) : nullptr;
}

// A click just before the character `offset` of the field.
BOOL ClickBefore(CWnd* field, int offset)
{
    CPoint point;
    return WxFieldTextPoint(field, offset, &point) && WxClickAt(field, point);
}

BOOL PressAltKey(const AltKeyCase& altKey)
{
    return altKey.key ? WxPressKey(altKey.key, altKey.modifiers) : WxPressAltGr();
}

class CTypingDriver : public CNewLadderProgramDriver {
public:
    CTypingDriver() : CNewLadderProgramDriver("RungStudio typing on other keyboard layouts") {}

protected:
    BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) override
    {
        switch (step) {
        case 1:
            Seen().german = SetKeyboardLayout("de");
            std::strcpy(view->m_ProgramInfo[1], kAuthorOpening);
            for (const AltKeyCase& altKey : kAltKeyCases)
                std::strcpy(view->m_ProgramInfo[altKey.text], kAltOpening);
            std::strcpy(view->m_ProgramInfo[kSwitchedText], kAltOpening);
            std::strcpy(view->m_ProgramInfo[kClearedText], kAltOpening);
            std::strcpy(view->m_ProgramInfo[kPastedText], kPasteOpening);
            return OpenInfo(main);
        case 2:
            return ClickInfoItem(main);
        case 3: {
            CWnd* author = InfoFieldOnceOpened(1);
            if (!author)
                return StayOnStep();
            ++Seen().infoOpenings;
            Seen().Note(ClickPastFieldEnd(author) && WxTypeText("x") && WxPressKey('Q', WX_KEY_ALTGR) && WxTypeText("y")
                        && WxPressKey('E', WX_KEY_ALTGR) && WxTypeText("z") && WxPressKey('C', WX_KEY_CONTROL));
            WxSettle();
            Seen().authorAfterCopy = author->GetWindowText();
            Seen().Note(WxPutClipboardText(kClipboard));
            Seen().Note(ClickPastFieldEnd(InfoField(kPastedText)) && WxPressKey('V', WX_KEY_CONTROL));
            for (const AltKeyCase& altKey : kAltKeyCases) {
                CWnd* field = InfoField(altKey.text);
                Seen().Note(ClickBefore(field, altKey.clickBefore) && PressAltKey(altKey) && WxTypeText("k"));
            }
            if (!UnderJwm())
                return EndInfo();
            m_pInfo = FocusedWindowOf<CProgramInfoDlg>();
            m_otherProgram = std::make_unique<COtherProgramWindow>(kOtherProgramPlace);
            Seen().Note(ClickBefore(InfoField(kSwitchedText), 3));
            return TRUE;
        }
        default:
            return UnderJwm() ? RunSwitchStep(step - 4, main, view) : RunFrenchStep(step - 4, main, view);
        }
    }

    void FinishSteps() override
    {
        m_otherProgram.reset();
        m_later.DestroyWindow();
    }

private:
    BOOL OpenInfo(CMainFrame& main)
    {
        Seen().Note(WxClickMenuTitle(&main, "File"));
        return TRUE;
    }
    BOOL ClickInfoItem(CMainFrame& main)
    {
        m_later.Arm([&main] { Seen().Note(WxClickMenuItem(&main, "File", "Program Information...")); });
        return TRUE;
    }
    template <class Dialog>
    BOOL EndDialogByEnter()
    {
        return EndByEnter(Seen(), [] { return !FocusedWindowOf<Dialog>(); });
    }
    BOOL EndInfo() { return EndDialogByEnter<CProgramInfoDlg>(); }

    // Under jwm: Alt+Tab to the other program, Alt+Tab back to the
    // program information, "k" and Enter; then the French steps.
    BOOL RunSwitchStep(int step, CMainFrame& main, CQM5LADDERView* view)
    {
        switch (step) {
        case 0:
            if (!m_otherProgram->IsShown())
                return StayOnStep();
            Seen().Note(WxPressKey(VK_TAB, WX_KEY_ALT));
            return TRUE;
        case 1:
            // The window after the dialog may be its main window, which
            // hands the keys back to the dialog: Alt+Tab again, a few
            // times at most.
            if (!m_otherProgram->HasKeyboard()) {
                WxSettle();
                if (++m_nSwitchesAway < kMostSwitchesAway && !m_otherProgram->HasKeyboard())
                    Seen().Note(WxPressKey(VK_TAB, WX_KEY_ALT));
                return StayOnStep();
            }
            Seen().switchedAway = TRUE;
            Seen().Note(WxPressKey(VK_TAB, WX_KEY_ALT));
            return TRUE;
        case 2:
            // The X server gives the dialog the keys: the key goes where
            // its field shows the caret, whatever the layer took for the
            // focus meanwhile.
            if (!WxHasKeyboard(m_pInfo))
                return StayOnStep();
            Seen().switchedBack = TRUE;
            Seen().Note(WxTypeText("k"));
            m_otherProgram.reset();
            return EndInfo();
        default:
            return RunFrenchStep(step - 3, main, view);
        }
    }

    // On a French layout: the program information opened again, its
    // remark typed after; back on the German one, Find's remark. FALSE
    // past these steps.
    BOOL RunFrenchStep(int step, CMainFrame& main, CQM5LADDERView* view)
    {
        switch (step) {
        case 0:
            Seen().french = SetKeyboardLayout("fr");
            return OpenInfo(main);
        case 1:
            return ClickInfoItem(main);
        case 2: {
            CWnd* remark = InfoFieldOnceOpened(5);
            if (!remark)
                return StayOnStep();
            ++Seen().infoOpenings;
            Seen().Note(ClickPastFieldEnd(remark) && WxTypeText("r") && WxPressKey('0', WX_KEY_ALTGR)
                        && WxPressKey('5', WX_KEY_ALTGR) && WxPressKey('E', WX_KEY_ALTGR) && WxTypeText("w"));
            return EndInfo();
        }
        case 3:
            Seen().german = SetKeyboardLayout("de") && Seen().german;
            Seen().Note(WxClickAt(view, GridPoint(view, 0, 0)) && WxPressKey('F', WX_KEY_CONTROL));
            AwaitBeforeNextStep([view] { return view->m_pFindDlg && WxIsShownOnScreen(view->m_pFindDlg.get()); });
            return TRUE;
        case 4: {
            CLadderFindDlg* find = view->m_pFindDlg.get();
            if (!WxHasKeyboard(find))
                return StayOnStep();
            CWnd* mode = find->GetDlgItem(IDC_FIND_MODE_COMMENT);
            CRect rect;
            mode->GetClientRect(&rect);
            CWnd* remark = find->GetDlgItem(IDC_FIND_COMMENT);
            Seen().Note(WxClickAt(mode, rect.CenterPoint()) && WxClickAndType(remark, "a")
                        && WxPressKey('Q', WX_KEY_ALTGR) && WxPressKey('7', WX_KEY_ALTGR) && WxTypeText("w")
                        && WxPressKey('U', WX_KEY_ALT));
            WxSettle();
            Seen().findRemark = remark->GetWindowText();
            Seen().findUp = find->IsDlgButtonChecked(IDC_FIND_UP) == BST_CHECKED;
            return TRUE;
        }
        default:
            return RunLayoutKeyStep(step - 5, main, view);
        }
    }

    // Keys that give a character only on the layout set: on a French one,
    // "h" on a coil cell and a number typed ahead by Shift+main-row keys;
    // on "us,de" switched to German, the Z key on a contact cell; then the
    // HMI text editor typed into on four layouts; the program saved. FALSE
    // past these steps.
    BOOL RunLayoutKeyStep(int step, CMainFrame& main, CQM5LADDERView* view)
    {
        switch (step) {
        case 0:
            Seen().layoutsForKeys = SetKeyboardLayout(kNumberKeys.layout);
            Seen().Note(WxClickAt(view, GridPoint(view, kCoilColumn, kCoilLine)));
            // The element dialog the letter opens runs its own loop.
            m_later.Arm([] { Seen().Note(WxPressKey('H')); });
            return TRUE;
        case 1: {
            auto* coil = FocusedModalDialogOf<CCoilParamDlg>();
            if (!coil || !WxHasKeyboard(coil))
                return StayOnStep();
            for (const LayoutKey& key : kNumberKeys.keys) {
                Seen().Note(WxPressLayoutKey(key.symbol, key.modifiers));
                Seen().coilNumbers += (Seen().coilNumbers.empty() ? "" : " ") + ShownElementNumber(*coil);
            }
            return EndDialogByEnter<CCoilParamDlg>();
        }
        default:
            if (step - 2 < kLetterSteps * int(std::size(kLettersOnCells)))
                return RunLetterStep(kLettersOnCells[(step - 2) / kLetterSteps], (step - 2) % kLetterSteps, view);
            return RunFieldAndHmiStep(step - 2 - kLetterSteps * int(std::size(kLettersOnCells)), main, view);
        }
    }

    // A layout's letter key on a cell of the first line: the click, the
    // key, Enter on the dialog it opens.
    BOOL RunLetterStep(const LetterOnCell& letter, int step, CQM5LADDERView* view)
    {
        switch (step) {
        case 0:
            Seen().layoutsForKeys = SetKeyboardLayoutGroup(letter.layouts, letter.group) && Seen().layoutsForKeys;
            Seen().Note(WxClickAt(view, GridPoint(view, letter.column, kContactLine)));
            return TRUE;
        case 1:
            // A window manager gives the keys back to Find's dialog as the
            // element dialog ends: the click again until the view has them.
            if (!WxHasKeyboard(view)) {
                Seen().Note(WxClickAt(view, GridPoint(view, letter.column, kContactLine)));
                return StayOnStep();
            }
            m_later.Arm([symbol = letter.symbol] { Seen().Note(WxPressLayoutKey(symbol)); });
            return TRUE;
        default:
            return letter.column == kCoilColumn ? EndOpenedDialog<CCoilParamDlg>() : EndOpenedDialog<CContactOperandDlg>();
        }
    }

    // A dialog a letter key opened, once it has the keys, ended by Enter.
    template <class Dialog>
    BOOL EndOpenedDialog()
    {
        auto* dialog = FocusedModalDialogOf<Dialog>();
        if (!dialog || !WxHasKeyboard(dialog))
            return StayOnStep();
        ++Seen().lettersShown;
        return EndDialogByEnter<Dialog>();
    }

    // Still on "us,ru" switched to Russian, the program information's
    // first text emptied by a click in it, Ctrl+A and Delete; then the HMI
    // text editor typed into on four layouts, closed by Enter with a dead
    // key's accent waiting and opened again; the program saved by Ctrl+S on
    // a Russian layout alone. FALSE past these steps.
    BOOL RunFieldAndHmiStep(int step, CMainFrame& main, CQM5LADDERView* view)
    {
        switch (step) {
        case 0:
            return OpenInfo(main);
        case 1:
            return ClickInfoItem(main);
        case 2: {
            CWnd* first = InfoFieldOnceOpened(kClearedText);
            if (!first)
                return StayOnStep();
            ++Seen().infoOpenings;
            Seen().Note(ClickPastFieldEnd(first) && WxPressKey('A', WX_KEY_CONTROL) && WxPressKey(VK_DELETE));
            return EndInfo();
        }
        case 3:
        case 6:
            Seen().Note(WxClickMenuTitle(&main, "Operation"));
            return TRUE;
        case 4:
        case 7:
            m_later.Arm([&main] { Seen().Note(WxClickMenuItem(&main, "Operation", "HMI Text Screens...")); });
            return TRUE;
        case 5: {
            auto* editor = FocusedModalDialogOf<CLadderHmiTextDlg>();
            if (!editor || !WxHasKeyboard(editor))
                return StayOnStep();
            ++Seen().hmiShown;
            Seen().Note(WxClickAt(editor, CPoint(30, 62)));   // the first cell of the LCD
            for (const LayoutKeys& typing : DisplayCharacterKeys())
                Seen().Note(PressLayoutKeys(typing, Seen().layoutsForKeys));
            Seen().Note(PressLayoutKeys({"de", {{'k', WX_KEY_PLAIN}, {kDeadCircumflex, WX_KEY_PLAIN}}},
                                        Seen().layoutsForKeys));
            return EndDialogByEnter<CLadderHmiTextDlg>();
        }
        case 8: {
            auto* editor = FocusedModalDialogOf<CLadderHmiTextDlg>();
            if (!editor || !WxHasKeyboard(editor))
                return StayOnStep();
            ++Seen().hmiShown;
            Seen().Note(WxClickAt(editor, editor->m_LcdRects[size_t(kCellAfterDisplayCharacters)].CenterPoint()));
            for (const LayoutKey& key : kKeysAfterOpeningAgain)
                Seen().Note(WxPressLayoutKey(key.symbol, key.modifiers));
            const int cursor = editor->m_nCursor;
            Seen().Note(WxClickAt(editor, editor->m_LcdRects[size_t(cursor)].CenterPoint()) && WxTypeText("e"));
            // The check box a click gave the focus keeps its state while
            // the dead ´ and the space bar type into the LCD, which cannot
            // hold the accent.
            Seen().Note(ClickDialogControl(*editor, IDC_HMI_SCREEN_OPTION));
            const UINT optionClicked = editor->IsDlgButtonChecked(IDC_HMI_SCREEN_OPTION);
            Seen().Note(PressLayoutKeys({"de", {{kDeadAcute, WX_KEY_PLAIN}, {' ', WX_KEY_PLAIN}}}, Seen().layoutsForKeys));
            Seen().optionKept = editor->IsDlgButtonChecked(IDC_HMI_SCREEN_OPTION) == optionClicked;
            Seen().hmiTyped.assign(reinterpret_cast<const char*>(editor->m_abText[0]), kHmiTyped.size());
            Seen().Note(ClickDialogControl(*editor, IDOK));
            AwaitBeforeNextStep([] { return !FocusedModalDialogOf<CLadderHmiTextDlg>(); });
            return TRUE;
        }
        case 9:
            Seen().layoutsForKeys = SetKeyboardLayout("ru") && Seen().layoutsForKeys;
            // A program that has its file already: Ctrl+S asks for none.
            view->GetDocument()->SetPathName(Seen().savedPath.c_str(), FALSE);
            view->GetDocument()->m_bNoFileName = FALSE;
            Seen().Note(WxClickAt(view, GridPoint(view, 0, kContactLine)));
            return TRUE;
        case 10:
            if (!WxHasKeyboard(view)) {
                Seen().Note(WxClickAt(view, GridPoint(view, 0, kContactLine)));
                return StayOnStep();
            }
            Seen().Note(WxPressLayoutKey(kCyrillicYeru, WX_KEY_CONTROL));
            WxSettle();
            Seen().saved = access(Seen().savedPath.c_str(), F_OK) == 0;
            Seen().Note(WxPressLayoutKey(kCyrillicA, WX_KEY_ALT));
            WaitForProgram([&main] { return WxIsMenuShown(&main, "File") != FALSE; });
            Seen().fileMenuByAlt = WxIsMenuShown(&main, "File");
            // The program information the item opens runs its own loop.
            m_later.Arm([] { Seen().Note(WxPressLayoutKey(kCyrillicSha)); });
            return TRUE;
        case 11:
            if (!InfoFieldOnceOpened(kClearedText))
                return StayOnStep();
            Seen().infoByMenuLetter = TRUE;
            return EndInfo();
        case 12:
            if (!WxHasKeyboard(view)) {
                Seen().Note(WxClickAt(view, GridPoint(view, 0, kContactLine)));
                return StayOnStep();
            }
            Seen().Note(WxPressLayoutKey(kCyrillicEr, WX_KEY_CONTROL));
            AwaitBeforeNextStep([view] { return view->m_pReplaceDlg && WxIsShownOnScreen(view->m_pReplaceDlg.get()); });
            return TRUE;
        case 13: {
            // Replace's dialog, opened by Ctrl and the key at H's place:
            // Alt and the key at D's place choose Down by its underlined
            // letter.
            CLadderReplaceDlg* replace = view->m_pReplaceDlg.get();
            if (!WxHasKeyboard(replace))
                return StayOnStep();
            Seen().Note(WxPressLayoutKey(kCyrillicVe, WX_KEY_ALT));
            WxSettle();
            Seen().replaceDownByAlt = replace->IsDlgButtonChecked(IDC_REPLACE_DOWN) == BST_CHECKED;
            return TRUE;
        }
        default:
            return FALSE;
        }
    }

    CLaterAction m_later;
    static constexpr int kMostSwitchesAway = 4;
    int m_nSwitchesAway = 0;
    CWnd* m_pInfo = nullptr;   // the program information while the walk switches away from it
    std::unique_ptr<COtherProgramWindow> m_otherProgram;
};

} // namespace

class LadderTypingSmokeTest : public XvfbSmokeTest {
protected:
    LadderTypingSmokeTest() : XvfbSmokeTest("1024x768x24", DesktopOfRun()) {}
};

TEST_F(LadderTypingSmokeTest, FieldsTypeWhatTheKeyboardLayoutGivesWhereTheCaretShows)
{
    const CSmokeTempFolder folder("laddertyping-smoke");
    Seen().savedPath = folder.PathOf("typed.rng");
    ExpectCleanDrivenRungStudioRun<CTypingDriver>("laddertyping-smoke");
    const Observed& seen = Seen();
    EXPECT_TRUE(seen.input) << WhyInputFailed();
    ASSERT_TRUE(seen.german) << "the German keyboard layout could not be set";
    ASSERT_TRUE(seen.french) << "the French keyboard layout could not be set";
    EXPECT_EQ(seen.infoOpenings, 3);
    EXPECT_STREQ(seen.authorAfterCopy, kAuthorTyped) << "Ctrl+C types nothing";
    if (UnderJwm()) {
        EXPECT_TRUE(seen.switchedAway);
        EXPECT_TRUE(seen.switchedBack);
    }
    EXPECT_STREQ(seen.findRemark, kFindRemarkTyped) << "a, AltGr+Q, AltGr+7, w on a German layout, then Alt+U";
    EXPECT_TRUE(seen.findUp) << "Alt+U chooses Up";
    ASSERT_TRUE(seen.layoutsForKeys) << "a keyboard layout of the key walks could not be set";
    EXPECT_EQ(seen.coilNumbers, kCoilNumbersShown)
        << "after each of Shift+-, the number pad's 5 with Num Lock off, Shift+_, Shift+à, Shift+( on a French layout";
    ASSERT_EQ(seen.lettersShown, int(std::size(kLettersOnCells)))
        << "a dialog opened by " << kLettersOnCells[seen.lettersShown].what;
    ASSERT_EQ(seen.hmiShown, 2);
    EXPECT_EQ(seen.hmiTyped, kHmiTyped);
    EXPECT_TRUE(seen.optionKept) << "the space bar after a dead ´ stays the HMI editor's, not the focused check box's";
    ASSERT_TRUE(seen.saved) << "Ctrl+S on a Russian layout";
    EXPECT_TRUE(seen.fileMenuByAlt) << "Alt and the key at F's place on a Russian layout open the File menu";
    EXPECT_TRUE(seen.infoByMenuLetter)
        << "in the File menu opened so, the key at I's place chooses Program Information";
    EXPECT_TRUE(seen.replaceDownByAlt)
        << "on a Russian layout Ctrl and the key at H's place open Replace, Alt and the key at D's place choose Down";
    std::vector<std::string> saved;
    std::string hmiSaved;
    std::string coilSaved;
    std::vector<std::string> lettersSaved;
    EXPECT_TRUE(ReadLadderProgramFile(seen.savedPath, [&](CQM5LADDERDoc&, CQM5LADDERView* view) {
        saved.assign(std::begin(view->m_ProgramInfo), std::end(view->m_ProgramInfo));
        hmiSaved.assign(reinterpret_cast<const char*>(view->m_HmiScreens[0]), kHmiTyped.size());
        coilSaved.assign(view->m_Text + 16 * kCoilLine + TextOffsetOfColumn(kCoilColumn), 3);
        for (const LetterOnCell& letter : kLettersOnCells)
            lettersSaved.emplace_back(view->m_Text + 16 * kContactLine + TextOffsetOfColumn(letter.column), 3);
    }));
    EXPECT_EQ(hmiSaved.substr(0, kDisplayCharactersLength), kDisplayCharactersTyped)
        << "the HMI screen's first cells after the keys of four layouts";
    EXPECT_EQ(hmiSaved.substr(kDisplayCharactersLength), kTypedAfterOpeningAgain)
        << "opened again after k, the dead ^ and Enter: a e k, ^ x, Shift+´ twice, ^ then the number pad's 5 and e,"
           " ^ then a click and e on a German layout";
    EXPECT_EQ(coilSaved, std::string("H") + kCoilChosen);
    for (size_t i = 0; i < lettersSaved.size(); ++i)
        EXPECT_EQ(lettersSaved[i], kLettersOnCells[i].chosen) << kLettersOnCells[i].what << ", then Enter";
    ASSERT_EQ(saved.size(), 8u);
    EXPECT_EQ(saved[1], kAuthorTyped) << "x, AltGr+Q, y, AltGr+E, z on a German layout";
    for (const AltKeyCase& altKey : kAltKeyCases)
        EXPECT_EQ(saved[size_t(altKey.text)], kAltTyped) << "a click, " << altKey.what << ", then k";
    EXPECT_EQ(saved[kSwitchedText], UnderJwm() ? kAltTyped : kAltOpening) << "a click, Alt+Tab away and back, then k";
    EXPECT_EQ(saved[kClearedText], "") << "a click, Ctrl+A, Delete on \"us,ru\" switched to Russian";
    EXPECT_EQ(saved[5], kRemarkTyped) << "r, AltGr+0, AltGr+5, AltGr+E, w on a French layout";
    EXPECT_EQ(saved[kPastedText], kPasted) << "Ctrl+V of \"Xąłó€Y\" past the end of \"Co\"";
}
