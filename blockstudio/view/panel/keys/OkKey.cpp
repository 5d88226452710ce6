// The OK key of the emulated relay. On the status display it opens the
// clock page straight away (cursor mode), writes the clock edited there, or
// checks the password the prompt asks for; in the main menu it opens the
// line's page, unless the program's password protects the line; inside a
// page it confirms what the page shows.
//
// The password lives in the program file, so the prompt is a convenience
// lock: it has no retry limit, and neither the typed digits nor the
// password are ever shown or logged.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "protocol/CRelayProtocol.h"

#include <algorithm>

namespace {

const int kLineCells = CPanelState::kLineCells;
const int kStatusDisplay = 1;
const int kMenuPage = 2;
const int kValueEditing = 10;
const int kRegisterSelected = 1;
const int kFieldSelected = 2;
const int kMenuPointer = 309;
const int kMaskedDigit = 289;
const int kPromptDigit = 4;          // the edit digits of LCD cells 4-7
const int kPasswordDigits = 4;
const int kClockMenuState = 9;
const int kClockCursor = 13;
const int kClockPageMark = 333;
const int kClockMarkCell = 12;
const int kRunModeLines = 8;
const int kStopModeLines = 13;
// How much of the menu each notice covers (it ends with timer 8).
const int kFirstLinesNotice = CPanelState::kVisibleCells;
const int kMenuLinesNotice = 144;

} // namespace

// The tests run from the most specific state to the general menu, and each special case returns
// before the final redraw. Their order matters, since several of them share the status display or
// the value editing state.
void CBlockRelayPanel::PanelKeyOk()
{
    CPanelState& panel = m_Panel;
    const bool statusDisplay = panel.DisplayMode() == kStatusDisplay;
    if (m_bPanelCursorMode && panel.ActiveHmiCount() == 0 && statusDisplay) {
        OpenClockShortcut();
        return;
    }
    // Applies only to a clock opened through the shortcut. The edited clock is taken over before
    // WriteClock, which gets no argument, and then the status screen returns.
    if (m_program.m_bLinked && m_nPanelEditState == kValueEditing && m_bClockShortcut) {
        TakeEditedClock();
        CRelayProtocol::WriteClock();
        m_bClockShortcut = 0;
        panel.DisplayMode() = kStatusDisplay;
        m_nPanelEditState = -1;
        ShowStatusScreen();
        return;
    }
    if (statusDisplay && panel.HmiValueEditing()) {
        ApplyHmiValueEdit();
        if (CTamblePCDoc* document = m_host.GetDocument())
            document->SetModifiedFlag(TRUE);
        return;
    }
    if (statusDisplay && m_bPanelPasswordPrompt && m_nPanelEditState == kValueEditing) {
        CheckPromptPassword();
        return;
    }
    if (panel.DisplayMode() == kMenuPage) {
        if (panel.MenuState() == 0)
            OpenMainMenuLine();
        else
            ConfirmPanelPage();
    }
    m_host.Redraw(TRUE);
}

// Sets the shortcut flag that PanelKeyOk later tests to write the clock and go back to the status
// display. The page is drawn before the cursor is placed, so that the saved glyph comes from the
// clock page.
void CBlockRelayPanel::OpenClockShortcut()
{
    CPanelState& panel = m_Panel;
    m_bClockShortcut = 1;
    panel.DisplayMode() = kMenuPage;
    panel.MenuState() = kClockMenuState;
    m_nPanelEditState = 0;
    m_bPanelCursorMode = 0;
    ShowClockScreen();
    panel.LcdCursor() = kClockCursor;
    panel.m_nCursorSavedGlyph = panel.LcdCell(kClockCursor);
}

void CBlockRelayPanel::CheckPromptPassword()
{
    CPanelState& panel = m_Panel;
    int entered = 0;
    // Each digit takes four bits, so 1, 2, 3, 4 becomes 0x1234, which is 4660 and not 1234. The
    // program password has to be held in the same form.
    for (int k = 0; k < kPasswordDigits; ++k)
        entered = entered * 16 + panel.HmiEditDigit(kPromptDigit + k);
    if (entered == m_program.m_nProgramPassword) {
        m_bPanelPasswordPrompt = 0;
        panel.MenuState() = 0;
        panel.LcdCursor() = 0;
        panel.MainMenuFirstLine() = 0;
        m_nPanelEditState = 0;
        // Cell 0 will hold the menu pointer, so that glyph is saved for the cursor cell in
        // advance.
        panel.m_nCursorSavedGlyph = kMenuPointer;
        panel.DisplayMode() = kMenuPage;
        BuildMainMenu();
    } else {
        // The prompt flag stays set, so the menu remains closed. Leaving the editing state means
        // that another OK checks nothing until digits are being edited again.
        m_nPanelEditState = -1;
        ShowPasswordPage();
        panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
    }
    m_host.InvalidatePanel(TRUE);
}

// Turns the cursor's line into a page. The menu state is the line plus one, and ConfirmPanelPage
// relies on the same numbering. Lines from 4 on mean different things in run and stop mode.
void CBlockRelayPanel::OpenMainMenuLine()
{
    CPanelState& panel = m_Panel;
    // While a notice is up, OK opens nothing and only resets the edit state.
    if (m_bPanelNoticeShown) {
        m_nPanelEditState = 0;
        m_host.InvalidatePanel(TRUE);
        return;
    }
    const bool running = panel.RunMode() != 0;
    const int line = panel.LcdCursor() / kLineCells;
    // Bounds the line before it becomes a menu state: 0 to 7 in run mode, 0 to 12 in stop mode.
    if (line < 0 || line >= (running ? kRunModeLines : kStopModeLines))
        return;
    panel.MenuState() = line + 1;
    const auto placeCursor = [&panel](int cell, int saved) {
        panel.LcdCursor() = cell;
        panel.m_nCursorSavedGlyph = saved;
    };
    // Reads the glyph from the panel, so it may be called only after the page has been drawn.
    // placeCursor takes the glyph from the caller and can also come before drawing.
    const auto placeOnCell = [&panel, &placeCursor](int cell) { placeCursor(cell, panel.LcdCell(cell)); };
    const int passwordSaved = m_program.m_nProgramPassword > 0 ? kMaskedDigit : LcdGlyph::FirstDigit;
    const bool locked = m_program.m_nProgramPassword != 0;
    if (locked && (line == 0 || line == 4 || line == 5 || line == 6 || line == 12)) {
        RefuseLockedLine(line);
        return;
    }
    switch (line) {
    case 0:
        EnterProgramEditing();
        break;
    case 1:
        OpenParameterList();
        break;
    case 2:
        placeCursor(2 * kLineCells, kMenuPointer);
        ShowRunStopPage();
        break;
    case 3: {
        const CTamblePCDoc* document = m_host.GetDocument();
        if (document && document->m_nModelFamily != 0) {
            // Models of another family get no register page; going back to state 0 keeps the main
            // menu as the current page.
            panel.MenuState() = 0;
            break;
        }
        ShowDataRegisterPage();
        placeOnCell(m_nDataRegFirstLine * kLineCells + 3);
        break;
    }
    case 4:
        if (running) {
            WriteProgramAction();
        } else {
            ShowClearProgramPage();
            placeCursor(2 * kLineCells, kMenuPointer);
        }
        break;
    case 5:
        if (running) {
            ShowClockScreen();
            placeOnCell(21);
        } else {
            WriteProgramAction();
        }
        break;
    case 6:
        if (running) {
            ShowPasswordPage();
            placeCursor(39, passwordSaved);
        } else {
            ReadProgramAction();
        }
        break;
    case 7:
        if (running) {
            panel.LanguageFirstLine() = 0;
            ShowLanguagePage();
            placeCursor(0, kMenuPointer);
        } else {
            // With a relay linked, its settings are read before the page is drawn, so that the
            // page can show them.
            if (m_program.m_bLinked)
                ReadPanelSystemSettings();
            ShowSetupScreen();
            placeOnCell(14);
        }
        break;
    case 8:
        ShowClockScreen();
        placeOnCell(kClockCursor);
        break;
    case 9:
        if (m_program.m_bLinked)
            ReadPanelAnalogSettings();
        ShowAnalogSetScreen();
        placeOnCell(11);
        break;
    case 10:
        ShowPasswordPage();
        placeCursor(39, passwordSaved);
        break;
    case 11:
        panel.LanguageFirstLine() = 0;
        ShowLanguagePage();
        if (m_program.m_nPanelLanguage >= 5)
            panel.LanguageFirstLine() = m_program.m_nPanelLanguage - 4;
        placeCursor(std::max(m_program.m_nPanelLanguage - 1, 0) * kLineCells, kMenuPointer);
        break;
    default:
        ShowDisplayOptionPage();
        break;
    }
}

// Line 0 covers the menu's first lines; the others cover what is shown.
void CBlockRelayPanel::RefuseLockedLine(int line)
{
    const int first = m_Panel.MainMenuFirstLine();
    if (line == 0)
        ShowPasswordNotice(kFirstLinesNotice, 0);
    else if (line == 12)
        ShowPasswordNotice((first + 4) * kLineCells, first);
    else
        ShowPasswordNotice(kMenuLinesNotice, first);
}

// Mirrors OpenMainMenuLine: a state is the line plus one, so states 5 to 8 must ask for the run
// mode again to know which page is open.
void CBlockRelayPanel::ConfirmPanelPage()
{
    const bool running = m_Panel.RunMode() != 0;
    switch (m_Panel.MenuState()) {
    case 3:
        RunStopAction();
        break;
    case 5:
        if (running)
            WriteProgramAction();
        else
            ClearProgramAction();
        break;
    case 6:
        if (!running) {
            WriteProgramAction();
            break;
        }
        // In run mode state 6 is the clock page, so it shares the confirmation of state 9, which
        // stop mode and the clock shortcut use.
        [[fallthrough]];
    case 9:
        // Clock and summer time share one menu state; the glyph in the mark cell tells which of
        // the two is shown.
        if (m_Panel.LcdCell(kClockMarkCell) == kClockPageMark)
            ConfirmClockEdit();
        else
            ConfirmSummerTimeEdit();
        break;
    case 7:
        if (running)
            ConfirmPasswordEdit();
        else
            ReadProgramAction();
        break;
    case 8:
        if (running)
            ConfirmLanguage();
        else
            ConfirmSetupEdit();
        break;
    case 10:
        ConfirmAnalogEdit();
        break;
    case 11:
        ConfirmPasswordEdit();
        break;
    case 12:
        ConfirmLanguage();
        break;
    case 13:
        ConfirmDisplayOption();
        break;
    case 2:
        // OK applies a parameter only once a field is selected. Registers below follow the same
        // rule with their own state value; otherwise the key changes nothing on these pages.
        if (m_nPanelEditState == kFieldSelected)
            ApplyBlockParamEdit();
        break;
    case 4:
        if (m_nPanelEditState == kRegisterSelected)
            ApplyDataRegisterEdit();
        break;
    case 1:
        ConfirmProgramEditing();
        break;
    default:
        break;
    }
}
