// The Escape key of the emulated relay: it leaves value editing, then the
// page, back to the main menu on the page's line; from the status display
// it opens the main menu, or asks for the password first when the program
// has one that locks the menu (or, while running, shows the password page
// over the display).
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "hmi/LcdGlyphCodes.h"
#include "link/CLinkedView.h"

namespace {

const int kValueEditing = 10;
const int kMenuPage = 2;
const int kMenuLock = 0xA000;        // a password from A000 locks the whole menu
const int kMaskedDigit = 289;
const int kPasswordCursor = 39;
const int kPromptCursor = 31;
const int kPromptCells = 48;
const int kEditDigits = 48;
const int kClockPageMark = 333;
const int kClockMarkCell = 12;
// Four lines of 16 cells end at cell 63, so 64 is the first cell out of sight.
const int kOffPageCursor = 64;       // below the four visible lines
const int kMenuPointer = 309;
const int kParametersLine = 16;     // the main menu's line 1
const int kProgramEditingMenu = 1;
const int kFieldSelected = 2;
// Where program editing's cursor rests: a function block's mode or name, an
// operand block's input or name.
const int kFunctionModeCell = 9;
const int kFunctionNameCell = 12;
const int kOperandInputCell = 28;
const int kOperandNameCell = 38;

// A range test on the type numbers: it relies on Timer to AnalogCompare staying next to each other
// in BlockType.
bool HasModeCell(const CItemBase* block)
{
    return block && block->m_nType >= BlockType::Timer && block->m_nType <= BlockType::AnalogCompare;
}

// Types numbered above DataLink use the function layout. A null block, like the lower types, gets
// the operand cell.
int ProgramPageCursor(const CItemBase* block, int functionCell, int operandCell)
{
    return block && block->m_nType > BlockType::DataLink ? functionCell : operandCell;
}

} // namespace

void CBlockRelayPanel::PanelEscapeKey()
{
    if (m_bPanelCursorMode)
        return;
    // A clock page opened by the shortcut goes straight back to the status display, past the main
    // menu. While a value is edited this is skipped, so that Escape ends only the editing and the
    // next one leaves the page.
    if (m_bClockShortcut && m_nPanelEditState != kValueEditing) {
        m_bClockShortcut = 0;
        m_Panel.DisplayMode() = 1;
        m_nPanelEditState = -1;
        ShowStatusScreen();
        return;
    }
    if (m_Panel.DisplayMode() == 1)
        EscapeOnStatusDisplay();
    else
        EscapeInMenu();
    m_host.InvalidatePanel(TRUE);
}

// The cases are tried in order: an operator message on the display, a password that locks the
// menu, a running program, then a stopped one. Each returns, so one press undoes one step.
void CBlockRelayPanel::EscapeOnStatusDisplay()
{
    CPanelState& panel = m_Panel;
    const auto takeSaved = [&panel] { panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor()); };
    // The saved glyph is set from whether a password exists, not read from the cell: a masked
    // digit with one, a plain first digit without.
    const auto savedPasswordGlyph = [this] { return m_program.m_nProgramPassword ? kMaskedDigit : LcdGlyph::FirstDigit; };
    if (panel.HmiDisplay()) {
        // Three presses peel the message back: the first ends value editing and draws the message
        // again, the second hides the cursor, the third leaves the message.
        if (panel.HmiValueEditing()) {
            panel.HmiValueEditing() = 0;
            RenderHmiScreen(panel.HmiMessageNumber());
            takeSaved();
        } else if (panel.HmiCursorShown()) {
            // The character under the cursor is put back before the cursor is hidden, or the
            // cursor's glyph would stay in the text.
            panel.LcdCell(panel.LcdCursor()) = panel.m_nCursorSavedGlyph;
            panel.HmiCursorShown() = 0;
        } else {
            panel.HmiDisplay() = 0;
            if (panel.ActiveHmiCount() > 0)
                OpenMainMenu();
            else
                ShowStatusScreen();
        }
        return;
    }
    // From A000 upwards no path in this branch opens the main menu; a password such as 9999 hex
    // falls through to the cases below.
    if (m_program.m_nProgramPassword >= kMenuLock) {
        if (panel.StatusPasswordPage()) {
            panel.StatusPasswordPage() = 0;
            panel.DisplayMode() = 1;
            panel.MenuState() = 0;
        } else {
            panel.StatusPasswordPage() = 1;
            // With the menu display mode and menu state 11 set, the next Escape is handled by
            // EscapeInMenu, whose case 11 uses StatusPasswordPage to find the way back.
            panel.DisplayMode() = kMenuPage;
            panel.MenuState() = 11;
            m_nPanelEditState = 0;
            ShowPasswordPage();
            panel.LcdCursor() = kPasswordCursor;
            panel.m_nCursorSavedGlyph = savedPasswordGlyph();
        }
        return;
    }
    const bool running = m_program.m_bSimulating || m_program.m_bMonitoring;
    if (running) {
        // With no active message the menu opens without a prompt, even when a password below A000
        // is set.
        if (panel.ActiveHmiCount() == 0) {
            OpenMainMenu();
        } else if (m_bPanelPasswordPrompt && m_nPanelEditState == kValueEditing) {
            // While running, ending the entry sets the edit state to -1; the stopped case below
            // sets it to 0.
            m_nPanelEditState = -1;
            ShowPasswordPage();
            takeSaved();
        } else if (m_bPanelPasswordPrompt) {
            m_bPanelPasswordPrompt = 0;
        } else if (!m_program.m_nProgramPassword) {
            OpenMainMenu();
        } else {
            m_bPanelPasswordPrompt = 1;
            // Three of the four lines are blanked for the prompt, and the edit digits are zeroed
            // so that nothing from an earlier entry carries over.
            for (int c = 0; c < kPromptCells; ++c)
                panel.LcdCell(c) = LcdGlyph::Blank;
            for (int d = 0; d < kEditDigits; ++d)
                panel.HmiEditDigit(d) = 0;
            ShowPasswordPage();
            panel.LcdCursor() = kPromptCursor;
            panel.m_nCursorSavedGlyph = savedPasswordGlyph();
        }
        return;
    }
    if (!m_bPanelPasswordPrompt) {
        OpenMainMenu();
    } else if (m_nPanelEditState == kValueEditing) {
        m_nPanelEditState = 0;
        ShowPasswordPage();
        takeSaved();
    } else {
        m_bPanelPasswordPrompt = 0;
        ShowStatusScreen();
    }
}

void CBlockRelayPanel::EscapeInMenu()
{
    CPanelState& panel = m_Panel;
    const int state = panel.MenuState();
    const bool editing = m_nPanelEditState == kValueEditing;
    // The check is against the whole buffer, not the visible cells, since the cursor may rest
    // below the display, as at cell 64 after clock editing.
    const auto takeSaved = [&panel] {
        const int cursor = panel.LcdCursor();
        if (cursor >= 0 && cursor < CPanelState::kBufferCells)
            panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
    };
    switch (state) {
    case 0:
        panel.DisplayMode() = 1;
        m_nPanelEditState = -1;
        // With active messages the status screen is not drawn here; only the display mode and the
        // edit state change.
        if (panel.ActiveHmiCount() == 0)
            ShowStatusScreen();
        return;
    case 1:
        if (m_nPanelEditState != 0) {
            EscapeProgramEditing();
            return;
        }
        panel.DisplayMode() = kMenuPage;
        panel.MenuState() = 0;
        panel.LcdCursor() = 0;
        BuildMainMenu();
        // The cursor stands on cell 0, where the menu pointer belongs, so the pointer is the glyph
        // to put back when the cursor moves.
        panel.m_nCursorSavedGlyph = kMenuPointer;
        return;
    case 2:
        EscapeBlockParamPage();
        return;
    case 4:
        // The register list marks value editing with state 1, not 10, so `editing` cannot be used
        // here.
        if (m_nPanelEditState == 1) {
            m_nPanelEditState = 0;
            ShowDataRegisterPage();
            takeSaved();
        } else {
            ReturnToMainMenu(3);
        }
        return;
    case 8:
        if (editing) {
            m_nPanelEditState = 0;
            ShowSetupScreen();
            takeSaved();
        } else {
            ReturnToMainMenu(7);
            // The setup pages open at the first one again next time.
            m_nPanelSetupPage = 1;
        }
        return;
    case 9:
        if (editing) {
            m_nPanelEditState = 0;
            if (panel.LcdCell(kClockMarkCell) == kClockPageMark)
                ShowClockScreen();
            else
                ShowSummerTimeScreen();
            // The cursor is parked out of sight once editing ends, after the page is drawn and
            // before the saved glyph is taken.
            panel.LcdCursor() = kOffPageCursor;
            takeSaved();
        } else {
            ReturnToMainMenu(8);
        }
        return;
    case 10:
        if (editing) {
            m_nPanelEditState = 0;
            ShowAnalogSetScreen();
            takeSaved();
        } else {
            ReturnToMainMenu(9);
        }
        return;
    case 11:
        if (editing) {
            m_nPanelEditState = 0;
            ShowPasswordPage();
            // Digits 4 to 7 of the entry are dropped, so the next edit finds zeros there.
            for (int d = 4; d < 8; ++d)
                panel.HmiEditDigit(d) = 0;
            takeSaved();
            return;
        }
        // The lock's password page goes back to the status display.
        if (panel.StatusPasswordPage()) {
            panel.StatusPasswordPage() = 0;
            panel.DisplayMode() = 1;
        }
        ReturnToMainMenu(10);
        if (panel.DisplayMode() == 1)
            ShowStatusScreen();
        return;
    case 12:
        if (editing) {
            m_nPanelEditState = 0;
            ShowLanguagePage();
            takeSaved();
        } else {
            ReturnToMainMenu(11);
        }
        return;
    case 3:
    case 5:
    case 6:
    case 7:
    case 13:
        if (editing) {
            // These pages only leave the edit state; nothing is drawn again here.
            m_nPanelEditState = 0;
        } else {
            // Leaving the page also puts the register list back to its first line.
            m_nDataRegFirstLine = 0;
            ReturnToMainMenu(state - 1);
        }
        return;
    default:
        return;
    }
}

// Escape drops a value being changed and shows the block's stored page;
// with nothing changed it goes back to the menu's parameters line.
void CBlockRelayPanel::EscapeBlockParamPage()
{
    CPanelState& panel = m_Panel;
    if (m_nPanelEditState != 0) {
        m_nPanelEditState = 0;
        // -1 stands for no value and no cell, so the page is drawn with nothing from the edit laid
        // over it.
        m_nPanelCellValue = -1;
        ShowPanelBlockPage(-1, -1);
    } else if (m_bParamFromProgram) {
        // A page opened from program editing goes back there, with the cursor on the block's name
        // cell and not on its mode or input cell.
        panel.MenuState() = kProgramEditingMenu;
        BuildBlockProgramPage(m_pPanelItem);
        panel.LcdCursor() = ProgramPageCursor(m_pPanelItem, kFunctionNameCell, kOperandNameCell);
        // Both ways out of the page stop the poll timer and start it again with the link's period.
        m_host.KillPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL);
        m_host.SetPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL, CLinkedView::LINK_POLL_PERIOD);
    } else {
        BuildMainMenu();
        panel.MenuState() = 0;
        panel.LcdCursor() = kParametersLine;
        panel.LcdCell(kParametersLine) = kMenuPointer;
        m_host.KillPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL);
        m_host.SetPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL, CLinkedView::LINK_POLL_PERIOD);
    }
    const int cursor = panel.LcdCursor();
    if (cursor >= 0 && cursor < CPanelState::kBufferCells)
        panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
}

// Leaving a field of program editing drops what the field changed: the
// block comes back from its copy. Leaving a timer's, counter's, clock's or
// comparator's mode goes back up to the block it feeds.
void CBlockRelayPanel::EscapeProgramEditing()
{
    CPanelState& panel = m_Panel;
    if (m_nPanelEditState == kFieldSelected) {
        if (m_pPanelItemCopy) {
            // The block is replaced by a clone, so the copy itself stays untouched for a later
            // Escape. The clone is entered in m_panelBlocks along with the panel's other blocks.
            m_pPanelItem = m_pPanelItemCopy->Clone();
            m_panelBlocks.emplace_back(m_pPanelItem);
        }
    } else if (HasModeCell(m_pPanelItem) && panel.LcdCursor() == kFunctionModeCell) {
        // When the browse stack gives no block, the current one stays and only its page is drawn
        // again.
        if (CItemBase* fed = PopPanelBrowse()) {
            m_pPanelItem = fed;
            m_host.RebuildBlockPins(fed);
        }
    }
    m_nPanelEditState = 0;
    BuildBlockProgramPage(m_pPanelItem);
    // The edit state is back to browsing, so the cursor goes to the mode or input cell. The saved
    // glyph is taken only after the page is built and the cursor placed.
    panel.LcdCursor() = ProgramPageCursor(m_pPanelItem, kFunctionModeCell, kOperandInputCell);
    panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
    m_host.AddMissingSourceItems();
}

// Leaves a selected field by way of Escape, so its change is dropped in the same manner. Only
// keypad mode and edit states 1 and 2 count; value editing in state 10 goes on.
void CBlockRelayPanel::LeavePanelField()
{
    if (m_program.m_bKeyPadMode && (m_nPanelEditState == 1 || m_nPanelEditState == 2))
        PanelEscapeKey();
}
