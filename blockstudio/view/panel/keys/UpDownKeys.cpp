// The Up and Down keys of the emulated relay on the status display and the
// menu's small pages: status pages, HMI messages and their field cursor,
// the password digits, the main menu, the choice and language pages. The
// two keys are twins; `up` is 1 for Up and 0 for Down throughout.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "diagram/PanelSetupSettings.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/panel/keys/ProgramEditKeys.h"
#include "view/panel/keys/ValueSteps.h"

#include <algorithm>

namespace {

const int kStatusDisplay = 1;
const int kMenuPage = 2;
const int kValueEditing = 10;
const int kLastStatusPage = 9;
const int kFirstStatusBitGap = 6;      // pages 6-9 use bits 10-13
const int kLastHmiMessage = 31;
const int kLastBrowseNumber = 40;      // 32-40 stand for status pages
const int kPromptFirstDigit = 28;
const int kPasswordFirstDigit = 36;
const int kPasswordDigits = 4;
const int kFirstPasswordEditDigit = 4; // edit digits 4-7 hold the password
const int kLine = 16;
const int kHmiLines = 4;
const int kFirstChoiceCell = 32;
const int kSecondChoiceCell = 48;
const int kStopMenuLastLine = 12;
const int kRunMenuLastLine = 7;
const int kLanguageLastLine = 9;
const int kRunLanguageLastLine = 6;

// Values 6, 7 and 8 stand for different pages in stop and run mode, and StepInMenu tells them
// apart by the run mode. The numbers are matched against the panel's own menu state, so they
// cannot be renumbered here alone.
enum MenuState {
    kMainMenu = 0,
    kProgramEditing = 1,
    kBlockParameters = 2,
    kRunStop = 3,
    kDataRegisters = 4,
    kClearOrWrite = 5,
    kWriteOrClock = 6,
    kReadOrPassword = 7,
    kSetupOrLanguage = 8,
    kStopClock = 9,
    kAnalog = 10,
    kStopPassword = 11,
    kLanguage = 12,
    kDisplayOption = 13,
};

// Page 5 is tested at bit 5 and page 7 at bit 11. Page 0 counts as shown whatever the mask says,
// and the skipping loops in StepStatusPage rely on that to come to an end.
bool StatusPageHidden(int mask, int page)
{
    const int bit = page < kFirstStatusBitGap ? page : page + 4;
    return page != 0 && (mask >> bit & 1) != 0;
}

} // namespace

void CBlockRelayPanel::PanelKeyUp()
{
    if (StepPanelKey(1))
        m_host.Redraw(TRUE);
}

void CBlockRelayPanel::PanelKeyDown()
{
    if (StepPanelKey(0))
        m_host.Redraw(TRUE);
}

// The result says whether the caller redraws, not whether something changed: a display mode
// without a step of its own still gives true.
bool CBlockRelayPanel::StepPanelKey(int up)
{
    if (up && m_Panel.StatusPasswordPage())
        return StepPasswordPage(up);
    switch (m_Panel.DisplayMode()) {
    case kStatusDisplay: return StepOnStatusDisplay(up);
    case kMenuPage: return StepInMenu(up);
    default: return true;
    }
}

bool CBlockRelayPanel::StepOnStatusDisplay(int up)
{
    CPanelState& panel = m_Panel;
    const bool keysAsInputs = m_program.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] == 1;
    const bool cursorMode = m_bPanelCursorMode != 0;
    // While the keys serve as program inputs they step nothing here outside cursor mode, unless
    // page 0 is shown.
    if (keysAsInputs && !cursorMode && panel.StatusPage() != 0)
        return false;
    const bool noneActive = panel.ActiveHmiCount() == 0;
    const bool hmiShown = panel.HmiDisplay() != 0;
    // Pages step only with no HMI message active. Up may still leave a shown message in cursor
    // mode, whereas Down needs the message gone.
    const bool pageSteps = up ? (cursorMode || !hmiShown) && noneActive
                              : (cursorMode || !keysAsInputs) && noneActive && !hmiShown;
    if (pageSteps)
        StepStatusPage(up);
    // An open password prompt takes the key for itself, so the HMI steps further down are not
    // reached.
    if (m_bPanelPasswordPrompt) {
        if (m_nPanelEditState != kValueEditing)
            return true;
        if (cursorMode)
            return false;
        const int cursor = panel.LcdCursor();
        if (cursor >= kPromptFirstDigit && cursor < kPromptFirstDigit + kPasswordDigits) {
            // Cells 28 to 31 map to edit digits 4 to 7: cursor 30 gives 4 + 30 - 28 = 6.
            int& digit = panel.HmiEditDigit(kFirstPasswordEditDigit + cursor - kPromptFirstDigit);
            digit = StepInRing(digit, up, 0, 9);
            ShowPasswordPage();
            panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
        }
        return true;
    }
    if (!panel.HmiCursorShown())
        StepHmiMessage(up);
    // The flags are read again here, after StepHmiMessage may have run, so the choice between
    // moving the cursor and changing the value follows the panel's present state.
    if (panel.HmiCursorShown() && !panel.HmiValueEditing())
        StepHmiFieldCursor(up);
    else if (panel.HmiValueEditing())
        StepHmiFieldValue(up);
    return true;
}

void CBlockRelayPanel::StepStatusPage(int up)
{
    int& page = m_Panel.StatusPage();
    const int mask = m_host.StatusPageMask();
    if (up) {
        // With the keys as inputs outside cursor mode, Up leaves the page alone and only draws it
        // again.
        const bool heldOnZero = m_program.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] == 1 && !m_bPanelCursorMode;
        if (!heldOnZero) {
            page = page + 1 > kLastStatusPage ? 0 : page + 1;
            // With bits 10 and 11 set in the mask, pages 6 and 7 are hidden, and Up goes from 5 to
            // 8.
            while (StatusPageHidden(mask, page))
                page = page + 1 > kLastStatusPage ? 0 : page + 1;
        }
    } else {
        page = page - 1 < 0 ? kLastStatusPage : page - 1;
        // No wrap is needed going down, because the loop stops at page 0 at the latest.
        while (StatusPageHidden(mask, page))
            --page;
    }
    ShowStatusScreen();
}

void CBlockRelayPanel::StepHmiMessage(int up)
{
    CPanelState& panel = m_Panel;
    const bool keysFree = m_program.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] == 0 || m_bPanelCursorMode;
    // A message is held when it is on display though none is active. Outside simulation only a
    // held message can be stepped.
    const bool messageHeld = panel.HmiDisplay() && panel.ActiveHmiCount() == 0;
    int number = panel.HmiMessageNumber();
    if (!m_program.m_bSimulating) {
        if (m_program.m_bMonitoring || !messageHeld || (!up && !keysFree))
            return;
    } else if (!keysFree) {
        return;
    }
    if (messageHeld) {
        // Up lowers the number and Down raises it, stopping at 1 and 31 instead of going round.
        number = up ? std::max(number - 1, 1) : std::min(number + 1, kLastHmiMessage);
    } else if (m_program.m_bSimulating && panel.ActiveHmiCount() > 0) {
        panel.HmiBrowsing() = 1;
        // The direction is turned over with !up to agree with the held case, where Up means the
        // lower number. Here the numbers form a ring up to 40.
        number = StepInRing(number, !up, 1, kLastBrowseNumber);
    } else {
        return;
    }
    SelectHmiMessage(number, up ? 0 : 1);
}

void CBlockRelayPanel::StepHmiFieldCursor(int up)
{
    CPanelState& panel = m_Panel;
    int& cursor = panel.LcdCursor();
    if (cursor < 0 || cursor >= CPanelState::kVisibleCells)
        return;
    panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
    const int step = up ? -1 : 1;
    for (int line = cursor / kLine + step; line >= 0 && line < kHmiLines; line += step) {
        int found = -1;
        for (int column = 0; column < kLine && found < 0; ++column)
            if (panel.HmiCellFlag(kLine * line + column))
                found = kLine * line + column;
        if (found >= 0) {
            cursor = found;
            break;
        }
    }
    panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
}

bool CBlockRelayPanel::StepInMenu(int up)
{
    const bool running = m_Panel.RunMode() != 0;
    switch (m_Panel.MenuState()) {
    case kMainMenu: return StepMainMenu(up);
    case kProgramEditing: return StepProgramEditing(*this, up);
    case kBlockParameters: return StepBlockParamPage(up);
    case kRunStop:
        if (m_bPanelCursorMode)
            return false;
        StepChoicePage(up);
        return true;
    case kDataRegisters: StepDataRegisterList(up); return true;
    case kClearOrWrite:
        if (running)
            return true;
        if (m_bPanelCursorMode)
            return false;
        StepChoicePage(up);
        return true;
    case kWriteOrClock: return running ? StepClockPages(up) : true;
    case kReadOrPassword: return running ? StepPasswordPage(up) : true;
    case kSetupOrLanguage:
        if (running)
            return StepLanguagePage(up, kRunLanguageLastLine);
        StepSetupPage(up);
        return true;
    case kStopClock: return StepClockPages(up);
    case kAnalog: return StepAnalogPage(up);
    case kStopPassword: return StepPasswordPage(up);
    case kLanguage: return StepLanguagePage(up, kLanguageLastLine);
    case kDisplayOption: StepChoicePage(up); return true;
    default: return true;
    }
}

bool CBlockRelayPanel::StepMainMenu(int up)
{
    if (m_bPanelCursorMode)
        return false;
    int& cursor = m_Panel.LcdCursor();
    int& first = m_Panel.MainMenuFirstLine();
    if (up) {
        BuildMainMenu();
        cursor = std::max(cursor - kLine, 0);
        if (cursor / kLine < first)
            --first;
    } else {
        const int last = m_Panel.RunMode() ? kRunMenuLastLine : kStopMenuLastLine;
        // The cursor counts cells of the whole menu and stops at the last line, which is a
        // different one in run mode.
        cursor = std::min(cursor + kLine, kLine * last);
        BuildMainMenu();
        const int line = cursor / kLine;
        if (line > 3 && line - first > 3)
            first = line - 3;
    }
    return true;
}

// The marker drawn in the cursor cell is blanked first so that it leaves
// the old line.
void CBlockRelayPanel::StepChoicePage(int up)
{
    int& cursor = m_Panel.LcdCursor();
    m_Panel.LcdCell(cursor) = LcdGlyph::Blank;
    if (up && cursor == kSecondChoiceCell)
        cursor = kFirstChoiceCell;
    else if (!up && cursor == kFirstChoiceCell)
        cursor = kSecondChoiceCell;
}

bool CBlockRelayPanel::StepLanguagePage(int up, int lastLine)
{
    if (m_bPanelCursorMode)
        return false;
    int& cursor = m_Panel.LcdCursor();
    int& first = m_Panel.LanguageFirstLine();
    m_Panel.LcdCell(cursor) = LcdGlyph::Blank;
    if (up) {
        cursor = std::max(cursor - kLine, 0);
        if (cursor / kLine < first)
            --first;
    } else {
        cursor = std::min(cursor + kLine, kLine * lastLine);
        const int line = cursor / kLine;
        if (line > 3 && line - first > 3)
            first = line - 3;
    }
    return true;
}

bool CBlockRelayPanel::StepPasswordPage(int up)
{
    if (m_bPanelCursorMode)
        return false;
    if (m_nPanelEditState != kValueEditing)
        return true;
    const int cursor = m_Panel.LcdCursor();
    if (cursor >= kPasswordFirstDigit && cursor < kPasswordFirstDigit + kPasswordDigits) {
        // The digits sit in cells 36 to 39 here, so cursor 38 gives edit digit 6, the same store
        // the prompt uses. The ring runs from 0 to 15, while the prompt's stops at 9.
        int& digit = m_Panel.HmiEditDigit(kFirstPasswordEditDigit + cursor - kPasswordFirstDigit);
        digit = StepInRing(digit, up, 0, 15);
    }
    ShowPasswordPage();
    m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(cursor);
    return true;
}
