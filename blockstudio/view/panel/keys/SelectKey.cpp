// The Select key on release: value editing starts on the clock, summer-time,
// setup, analog and password pages with the digits the page shows; on a
// block parameter page a field is selected, and a second Select steps the
// selected field's source form; on the data-register page a register is
// selected. The keys run on the window thread while it holds the shared
// data lock, so the monitor worker's cycle never writes the values read here.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "view/panel/keys/PanelMenuStates.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CDR.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "protocol/CRelayProtocol.h"
#include "view/panel/screens/SummerRuleCells.h"

#include <cstdlib>

namespace {

// These three are values of the one edit state, m_nPanelEditState, in which 0 stands for browsing.
// What Select does next hangs on that field, so the numbers must stay distinct.
const int kValueEditing = 10;
const int kFieldSelected = 2;
const int kRegisterSelected = 1;
const int kLineCells = CPanelState::kLineCells;
const int kClockPageMark = 333;
const int kClockMarkCell = 12;
const int kRuleModeCell = 16;
const int kRuleModes = 4;
const int kSummerSkipGlyph = 329;
const int kPasswordEditFirst = 0;
const int kPasswordEditCells = 48;
const int kSecondPage = 297;
const int kPageMarkCell = 63;
// The MU block's register-or-constant field.
const int kModbusField = 36;
// The last cell is part of the field, which thus spans the four cells 36 to 39 and takes the four
// glyphs of either form below.
const int kModbusFieldEnd = 39;
const int kRegisterForm[4] = {315, 329, 295, 296};   // DR01
const int kConstantForm[4] = {295, 295, 295, 296};   // 0001

// Puts the tens and then the units into neighbouring edit digits: 47 gives 4 and 7. Hundreds drop
// out, so 123 gives 2 and 3. A negative value would give negative digits, so a caller has to pass
// the magnitude.
void SplitTwoDigits(CPanelState& panel, int cell, int value)
{
    panel.HmiEditDigit(cell) = value / 10 % 10;
    panel.HmiEditDigit(cell + 1) = value % 10;
}

void ClearEditDigits(CPanelState& panel, int first, int count)
{
    for (int c = first; c < first + count; ++c)
        panel.HmiEditDigit(c) = 0;
}

// The first cell and width of the field whose source form Select steps on a
// block page, by the block's type and the cursor's line; width 0 for none.
struct FieldSpan {
    int first;
    int width;
};

FieldSpan SourceFieldOf(const CItemBase& block, const CPanelState& panel, int cursor)
{
    const int line = cursor / kLineCells * kLineCells;
    switch (block.m_nType) {
    case BlockType::Timer:
        // A timer's field covers columns 4 to 8, so a cursor at column 9 or beyond is on no field.
        return cursor % kLineCells < 9 ? FieldSpan{line + 4, 5} : FieldSpan{0, 0};
    case BlockType::Counter:
        // The width is read off the page: five cells with a point at column 7, otherwise six. The
        // caller must first put back the glyph under the cursor, or a cursor standing on column 7
        // could hide the point.
        return panel.LcdCell(line + 7) == LcdGlyph::Point ? FieldSpan{line + 4, 5} : FieldSpan{line + 4, 6};
    case BlockType::AnalogCompare:
        return {line + 4, 5};
    case BlockType::DataRegister:
        return {line + 7, 5};
    case BlockType::Ramp: {
        const auto* ramp = dynamic_cast<const CAR*>(&block);
        // Only mode 2 on the second page has the wider field, on the last line: 48 + 5 = 53,
        // running to cell 58. The cast gives null for an item that is no CAR, so it is tested
        // before the mode is read.
        const bool secondPageLast = panel.LcdCell(kPageMarkCell) == kSecondPage && ramp && ramp->m_nMode == 2
                                    && line == 3 * kLineCells;
        return secondPageLast ? FieldSpan{53, 6} : FieldSpan{line + 5, 5};
    }
    case BlockType::Hmi:
    case BlockType::Shift:
    case BlockType::Modbus:
        return {0, 0};
    default:
        return {line + 5, 5};
    }
}

} // namespace

// Value editing is tested first, so that a further Select cannot reload or clear digits that are
// being edited. The password prompt comes next and wins over the display mode.
void CBlockRelayPanel::PanelKeySelect()
{
    if (m_nPanelEditState == kValueEditing) {
        SelectWhileValueEditing();
        return;
    }
    CPanelState& panel = m_Panel;
    if (m_bPanelPasswordPrompt) {
        // The prompt starts from zeros, while the status password page below goes on with the edit
        // digits as they are.
        ClearEditDigits(panel, kPasswordEditFirst, kPasswordEditCells);
        m_nPanelEditState = kValueEditing;
        ShowPasswordPage();
        // The glyph is saved after the page is drawn, since it is what goes back into the cell
        // when the cursor leaves. Saved earlier, it could bring back what the cell showed before.
        panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
    } else if (panel.DisplayMode() == 1 && panel.StatusPasswordPage()) {
        m_nPanelEditState = kValueEditing;
        ShowPasswordPage();
        panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
    } else if (panel.DisplayMode() == 2 && !m_bPanelCursorMode) {
        if (!SelectInMenu())
            return;
    }
    m_host.InvalidatePanel(TRUE);
}

// While value editing only the summer-time page's rule mode takes Select:
// the mode steps 0 to 3 and round, a rule mode bringing its group's values.
void CBlockRelayPanel::SelectWhileValueEditing()
{
    CPanelState& panel = m_Panel;
    if (panel.DisplayMode() != 2)
        return;
    const int state = panel.MenuState();
    const bool clockPage = (state == kClockPages && !m_program.m_bMonitoring && !m_program.m_bSimulating)
                           || (state == kClockRunMode && m_program.m_bSimulating);
    if (!clockPage || panel.LcdCell(0) == kSummerSkipGlyph || panel.LcdCursor() != kRuleModeCell)
        return;
    int& mode = panel.HmiEditDigit(kRuleModeCell);
    // Mode 3 goes to (3 + 1) % 4 = 0. The reference changes the edit digit alone; the mode in
    // m_SysSettings stays as it was.
    mode = (mode + 1) % kRuleModes;
    LoadSummerRuleDigits(mode);
    ShowSummerTimeScreen();
    panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
}

// False when the page takes no Select and asks for no repaint.
bool CBlockRelayPanel::SelectInMenu()
{
    CPanelState& panel = m_Panel;
    // Pages that open for editing keep one order: the digits are made ready, the edit state is
    // set, the page is drawn and the cursor's glyph is saved last.
    switch (panel.MenuState()) {
    case kProgramEditing:
        return false;
    case kBlockParameters:
        return SelectOnBlockParamPage();
    case kDataRegisters:
        SelectOnDataRegisterPage();
        return true;
    case kClockRunMode:
        SelectOnClockPages(true);
        return true;
    case kPasswordRunMode:
        if (panel.RunMode()) {
            ClearEditDigits(panel, kPasswordEditFirst, kPasswordEditCells);
            m_nPanelEditState = kValueEditing;
            ShowPasswordPage();
            panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
        }
        return true;
    case kSetupPages:
        // The run-mode menu's line 8 is the language page: the setup
        // digits belong to the stop-mode setup page only.
        if (!panel.RunMode()) {
            LoadSetupEditDigits();
            m_nPanelEditState = kValueEditing;
            ShowSetupScreen();
            panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
        }
        return true;
    case kClockPages:
        SelectOnClockPages(false);
        return true;
    case kAnalogSettings:
        LoadAnalogEditDigits();
        m_nPanelEditState = kValueEditing;
        ShowAnalogSetScreen();
        panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
        return true;
    case kPasswordPage:
        // Unlike the run-mode password page, this one does not clear the digits first.
        m_nPanelEditState = kValueEditing;
        ShowPasswordPage();
        panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
        return true;
    default:
        return true;
    }
}

// The clock page edits the linked relay's clock; the summer-time page is
// edited while the relay is not run.
void CBlockRelayPanel::SelectOnClockPages(bool runMode)
{
    CPanelState& panel = m_Panel;
    // The clock and summer-time pages share a menu state and are told apart by the glyph in cell
    // 12, so this works only while the page stands drawn on the display.
    const bool clockPage = panel.LcdCell(kClockMarkCell) == kClockPageMark;
    if (clockPage) {
        if (!m_program.m_bLinked)
            return;
        if (!runMode) {
            // The century's digits of the year shown in cells 18 to 21.
            panel.HmiEditDigit(18) = 2;
            panel.HmiEditDigit(19) = 0;
        }
        LoadClockEditDigits();
        m_nPanelEditState = kValueEditing;
        // The cursor is about to jump to cell 21, the last digit of the year, so its old cell
        // needs its glyph back first. In run mode the cursor stays where it is.
        if (!runMode)
            panel.LcdCell(panel.LcdCursor()) = panel.m_nCursorSavedGlyph;
        ShowClockScreen();
        if (!runMode)
            panel.LcdCursor() = 21;
        panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
        return;
    }
    // From the run-mode menu the rule can be edited only with no relay linked, from the other menu
    // only while the panel is not in run mode.
    const bool mayEdit = runMode ? !m_program.m_bLinked : !panel.RunMode();
    if (mayEdit)
        EnterSummerTimeEdit();
}

void CBlockRelayPanel::LoadClockEditDigits()
{
    CPanelState& panel = m_Panel;
    // The year fills two digit cells, 2024 giving 2 and 4 in cells 20 and 21, while the other
    // values go undivided into a register each.
    SplitTwoDigits(panel, 20, g_nRtcYear % 100);
    panel.HmiEditRegister(3) = g_nRtcMonth;
    panel.HmiEditRegister(5) = g_nRtcDay;
    panel.HmiEditRegister(1) = g_nRtcHour;
    panel.HmiEditRegister(2) = g_nRtcMinute;
    panel.HmiEditRegister(0) = g_nRtcWeekday;
}

void CBlockRelayPanel::EnterSummerTimeEdit()
{
    CPanelState& panel = m_Panel;
    // Clearing must come before the mode and the rule values are loaded. Mode 0 loads no values,
    // so without it digits left by another page would remain.
    ClearEditDigits(panel, 0, CPanelState::kVisibleCells);
    panel.HmiEditDigit(kRuleModeCell) = m_program.m_SysSettings.m_nSummerTimeMode;
    LoadSummerRuleDigits(m_program.m_SysSettings.m_nSummerTimeMode);
    m_nPanelEditState = kValueEditing;
    ShowSummerTimeScreen();
    panel.LcdCursor() = kRuleModeCell;
    panel.m_nCursorSavedGlyph = panel.LcdCell(kRuleModeCell);
}

// Mode 0 has no values: the digits shown stay.
void CBlockRelayPanel::LoadSummerRuleDigits(int mode)
{
    if (mode < 1 || mode >= kRuleModes)
        return;
    // Mode 1 uses the group at index 0 and mode 3 the one at index 2, so mode 0 must be turned
    // away before this line.
    const int* group = m_program.m_SysSettings.m_nSummerTimeRule[mode - 1];
    for (int v = 0; v < SummerRuleCells::kValues; ++v)
        SplitTwoDigits(m_Panel, SummerRuleCells::kValueCell[v], group[v]);
}

// Each digit is stored under the number of the cell it belongs to. StepSetupPage finds its ranges
// in kSetupRings by the same page and cell, so a field moved here must move there too. Station 25
// gives 2 in cell 13 and 5 in cell 14.
void CBlockRelayPanel::LoadSetupEditDigits()
{
    CPanelState& panel = m_Panel;
    const int* setup = m_program.m_nPanelSetup;
    switch (m_nPanelSetupPage) {
    case 1:
        SplitTwoDigits(panel, 13, m_host.GetDocument() ? m_host.GetDocument()->m_nStationId : 0);
        panel.HmiEditDigit(30) = setup[SETUP_FLAG10];
        panel.HmiEditDigit(46) = setup[SETUP_FLAG11];
        panel.HmiEditDigit(62) = setup[SETUP_FLAG9];
        break;
    case 2:
        panel.HmiEditDigit(14) = setup[SETUP_EXTENSION_UNITS];
        panel.HmiEditDigit(30) = setup[SETUP_EXTENSION_FLAG];
        panel.HmiEditDigit(46) = setup[SETUP_COUNTER_RETAIN];
        panel.HmiEditDigit(62) = setup[SETUP_KEYS_AS_INPUTS];
        break;
    // Page 3 lands here. Its cells 13 and 14 are two separate settings, not the halves of one
    // number as on page 1.
    default: {
        const int* values = m_program.m_SysSettings.m_nValues;
        panel.HmiEditDigit(13) = values[SWM_SETTING_A];
        panel.HmiEditDigit(14) = values[SWM_SETTING_B];
        panel.HmiEditDigit(30) = values[SWM_SIGNED_VALUES];
        panel.HmiEditDigit(46) = setup[SETUP_MARKER_SCAN];
        break;
    }
    }
}

void CBlockRelayPanel::LoadAnalogEditDigits()
{
    CPanelState& panel = m_Panel;
    const int first = FirstAnalogSetChannel();
    for (int pair = 0; pair < 2; ++pair) {
        const int channel = first + pair;
        // Each channel takes two lines, so the second one's cells lie 32 further on. A gain of 125
        // gives 1, 2, 5 in cells 11 to 13, and an offset of -37 gives 3, 7 in cells 28 and 29; the
        // sign comes from its own array.
        const int line = 32 * pair;
        const int gain = m_program.m_nAnalogGain[channel];
        panel.HmiEditDigit(line + 11) = gain / 100 % 10;
        panel.HmiEditDigit(line + 12) = gain / 10 % 10;
        panel.HmiEditDigit(line + 13) = gain % 10;
        panel.HmiEditDigit(line + 27) = m_program.m_nAnalogSign[channel];
        SplitTwoDigits(panel, line + 28, std::abs(m_program.m_nAnalogOffset[channel]));
    }
}

// False when nothing changes and no repaint is asked for.
bool CBlockRelayPanel::SelectOnBlockParamPage()
{
    CPanelState& panel = m_Panel;
    if (m_program.m_bSimulating || m_program.m_bMonitoring || !m_pPanelItem)
        return false;
    int& cursor = panel.LcdCursor();
    if (cursor == 0)
        return true;
    if (m_nPanelEditState == kFieldSelected) {
        // The field's cells are read and rewritten below, so the glyph under the cursor must be
        // back in place first. With the cursor on cell 36, the Modbus test could otherwise mistake
        // the form.
        panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
        if (m_pPanelItem->m_nType == BlockType::Modbus) {
            if (cursor >= kModbusField && cursor <= kModbusFieldEnd) {
                const bool toRegister = panel.LcdCell(kModbusField) != kRegisterForm[0];
                for (int k = 0; k < 4; ++k)
                    panel.LcdCell(kModbusField + k) = toRegister ? kRegisterForm[k] : kConstantForm[k];
                // In the register form cells 36 and 37 hold letters, so a cursor there moves to
                // the last digit at 39. On 38 or 39 it already stands on a digit and stays.
                if (toRegister && cursor < kModbusField + 2)
                    cursor = kModbusFieldEnd;
            }
        } else {
            const FieldSpan field = SourceFieldOf(*m_pPanelItem, panel, cursor);
            if (field.width > 0)
                CyclePanelFieldSource(field.first, field.width);
        }
        panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
        return true;
    }
    if (m_nPanelEditState != 0)
        return true;
    m_nPanelEditState = kFieldSelected;
    BuildSourceBlockLists();
    // A data link's field at 28 is its count; every other block's value
    // there ends one cell further right.
    if (cursor == 28 && m_pPanelItem->m_nType != BlockType::DataLink) {
        // Cell 28 gets its glyph back before the cursor leaves it, and the glyph of 29 is saved in
        // its place. The field value below is then read for cell 29.
        panel.LcdCell(28) = panel.m_nCursorSavedGlyph;
        cursor = 29;
        panel.m_nCursorSavedGlyph = panel.LcdCell(29);
    }
    panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
    m_nPanelCellValue = GetPanelFieldValue(m_pPanelItem, cursor);
    return true;
}

void CBlockRelayPanel::SelectOnDataRegisterPage()
{
    CPanelState& panel = m_Panel;
    int& cursor = panel.LcdCursor();
    const int line = cursor / kLineCells;
    const int column = cursor % kLineCells;
    const bool isSigned = m_program.m_SysSettings.m_nValues[SWM_SIGNED_VALUES] != 0;
    if (m_nPanelEditState == 0) {
        // With signed values the cursor may select from column 5 on, otherwise from column 6.
        if (column <= (isSigned ? 4 : 5))
            return;
        const int number = line + 1;
        for (CItemBase* item : m_program.m_Items.m_items) {
            const auto* dr = dynamic_cast<const CDR*>(item);
            if (item->m_nType == BlockType::DataRegister && dr && dr->m_nNumber == number) {
                m_pPanelItem = item;
                BuildSourceBlockLists();
                panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
                m_nPanelEditState = kRegisterSelected;
                panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
                return;
            }
        }
        return;
    }
    if (m_nPanelEditState != kRegisterSelected)
        return;
    panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
    const int kept = cursor;
    CyclePanelFieldSource(line * kLineCells + 6, 5);
    cursor = kept;
    SnapPanelCursor();
    panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
}
