// The Select key on the status or HMI display: the first press puts the
// field cursor on the message's first value field, the next starts editing
// the field (the block it shows becomes the panel block, its source is
// shown), and further presses step the source through its forms.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "blocks/hmi/HmiFieldBlocks.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "ui/WinDefs.h"

namespace {

const int kHmiTimerWhileMonitoring = 20;
const int kHmiTimer = 25;
const int kSelectHeldWhileMonitoring = 9999;
const int kLineCells = CPanelState::kLineCells;
const char kWholeLineMarker = char(0xF1);
const char kInlineMarker = char(0xF2);

// The first visible cell the HMI screen flags as a value field, or -1.
int FirstFlaggedCell(CPanelState& panel)
{
    for (int c = 0; c < CPanelState::kVisibleCells; ++c)
        if (panel.HmiCellFlag(c))
            return c;
    return -1;
}

} // namespace

// Message numbers are written as two hexadecimal digits, so message 10 is looked up as H0A. A
// block of that name that isn't a CHMI counts as none.
CItemBase* CBlockRelayPanel::ShownHmiBlock() const
{
    CString name;
    name.Format("H%.2X", m_Panel.HmiMessageNumber());
    CItemBase* block = m_program.m_Items.FindByName(name);
    return dynamic_cast<CHMI*>(block) ? block : nullptr;
}

// The cursor and editing flags tell which press this is: neither set, cursor only, or editing.
// Messages that are active take the first branch; without them the key must first bring up the HMI
// display.
void CBlockRelayPanel::SelectOnPanelDisplay(UINT nFlags)
{
    CPanelState& panel = m_Panel;
    const int first = FirstFlaggedCell(panel);
    const bool cursorShown = panel.HmiCursorShown() != 0;
    const bool editing = panel.HmiValueEditing() != 0;
    if (panel.ActiveHmiCount() >= 1) {
        if (!cursorShown && !editing) {
            ReadHmiMarkerField();
            if (first >= 0) {
                panel.HmiDisplay() = 1;
                panel.HmiCursorShown() = 1;
                panel.LcdCursor() = first;
                panel.m_nCursorSavedGlyph = panel.LcdCell(first);
            }
        } else if (cursorShown && !editing && !m_program.m_bMonitoring) {
            panel.HmiValueEditing() = 1;
            // Besides choosing the panel block, the lookup builds the source lists that later
            // presses cycle through. If it fails, the source isn't shown, though the editing flag
            // stays set.
            const bool known = FindHmiFieldBlock();
            if (known)
                ShowHmiFieldSource();
        } else if (editing && !m_program.m_bMonitoring) {
            CycleHmiFieldSource();
        }
        return;
    }
    if (!panel.HmiDisplay()) {
        // An exact comparison: the left button held together with Shift or Ctrl does not start the
        // HMI timer.
        if (nFlags != MK_LBUTTON)
            return;
        if (m_program.m_bMonitoring) {
            // While monitoring, the poll timer is stopped before the HMI timer is started with its
            // shorter interval.
            m_host.KillPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL);
            m_host.SetPanelTimer(CBlockPanelHost::TIMER_PANEL_HMI, kHmiTimerWhileMonitoring);
            m_nPanelEditState = kSelectHeldWhileMonitoring;
        } else {
            m_host.SetPanelTimer(CBlockPanelHost::TIMER_PANEL_HMI, kHmiTimer);
        }
    } else if (!cursorShown) {
        if (first >= 0) {
            panel.LcdCursor() = first;
            panel.m_nCursorSavedGlyph = panel.LcdCell(first);
            panel.HmiCursorShown() = 1;
        }
    } else if (!editing) {
        if (m_program.m_bSimulating)
            ReadHmiMarkerField();
        panel.HmiValueEditing() = 1;
        // The source is shown whatever the lookup returns. The order is free, because
        // ShowHmiFieldSource finds its block from the message text and not from m_pPanelItem.
        ShowHmiFieldSource();
        FindHmiFieldBlock();
    } else {
        CycleHmiFieldSource();
    }
}

// Kind R ends the lookup but its line is still shown; an unknown kind
// ends everything after it (false). The line's field is read, and its
// block found, as the screen's renderer and the value's apply find them.
bool CBlockRelayPanel::FindHmiFieldBlock()
{
    const auto* hmi = dynamic_cast<const CHMI*>(ShownHmiBlock());
    if (!hmi)
        return false;
    const HmiElement field = HmiFieldBlocks::RowFieldOf(hmi->m_chText, m_Panel.LcdCursor() / kLineCells);
    // A line without a row field gets kind 0, which fails the kind test below and ends in false.
    const char kind = field.kind == HmiElement::RowField ? field.letter : 0;
    if (kind == 'R')
        return true;
    // An AT field (W) names no block the panel edits: the panel block stays.
    if (kind != 'T' && kind != 'C' && kind != 'G' && kind != 'D' && kind != 'O' && kind != 'W')
        return false;
    if (kind != 'W')
        if (CItemBase* block = HmiFieldBlocks::FieldBlock(m_program.m_Items.m_items, kind, HmiFieldBlocks::FieldNumber(field)))
            m_pPanelItem = block;
    // Has to follow the change of panel block, since the list leaves that block out.
    BuildSourceBlockLists();
    return true;
}

// Copies the value of the M or N marker named in the message at the cursor into the panel state.
// If no marker is named there, or the program has no such block, the earlier value stays.
void CBlockRelayPanel::ReadHmiMarkerField()
{
    const auto* hmi = dynamic_cast<const CHMI*>(ShownHmiBlock());
    const int cursor = m_Panel.LcdCursor();
    if (!hmi || cursor < 0 || cursor >= CHMI::kCells)
        return;
    const int line = cursor / kLineCells;
    const char* lineText = &hmi->m_chText[kLineCells * line];
    CString name;
    // A whole-line marker is looked for in the line's first cell, so the cursor may be anywhere on
    // that line; an inline marker must be in the cursor's own cell.
    if (lineText[0] == kWholeLineMarker && (lineText[1] == 'M' || lineText[1] == 'N')) {
        name = CString(lineText + 1, 3);
    } else if (hmi->m_chText[cursor] == kInlineMarker && cursor + 3 < CHMI::kCells
               && (hmi->m_chText[cursor + 1] == 'M' || hmi->m_chText[cursor + 1] == 'N')) {
        name = CString(&hmi->m_chText[cursor + 1], 3);
    } else {
        return;
    }
    if (const CItemBase* marker = m_program.m_Items.FindByName(name))
        m_Panel.HmiMarkerValue() = marker->m_nValue;
}

// Replaces the digits of a timer, counter or comparator parameter with the name of the operand or
// block that feeds it. A field with no such source keeps what it shows.
void CBlockRelayPanel::ShowHmiFieldSource()
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    if (cursor < 0 || cursor >= CPanelState::kVisibleCells)
        return;
    panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
    const int line = cursor / kLineCells;
    const auto* hmi = dynamic_cast<const CHMI*>(ShownHmiBlock());
    if (!hmi)
        return;
    const HmiElement field = HmiFieldBlocks::RowFieldOf(hmi->m_chText, line);
    const char kind = field.letter;
    if (field.kind != HmiElement::RowField || !field.IsParameterRow() || (kind != 'T' && kind != 'C' && kind != 'G'))
        return;
    const int n = HmiFieldBlocks::FieldNumber(field);
    const int p = field.sub;
    // A single blank means no source, both as the starting value and as an answer of
    // GetInputSourceText.
    CString source = " ";
    if (const CItemBase* item = HmiFieldBlocks::FieldBlock(m_program.m_Items.m_items, kind, n)) {
        if (const auto* timer = dynamic_cast<const CTimer*>(item)) {
            const int mode = timer->m_nMode;
            // The field's number may be the timer's own or another one under which FieldBlock
            // found it. In the second case only mode 6 has a source to show, at input 3.
            if (timer->m_nNumber == n)
                source = m_host.GetInputSourceText(*item, mode == 0 || mode == 4 || mode == 6 ? 2 : 3);
            else if (mode == 6)
                source = m_host.GetInputSourceText(*item, 3);
        } else if (const auto* counter = dynamic_cast<const CCounter*>(item)) {
            // In counter mode 7 the parameter selects the input, so parameter 1 reads input 3; the
            // other modes use input 4.
            source = m_host.GetInputSourceText(*item, counter->m_nMode == 7 ? p + 2 : 4);
        } else if (const auto* compare = dynamic_cast<const CAnalogCompare*>(item)) {
            const int mode = compare->m_nMode;
            const bool byParameter = mode == 0 || mode == 1 || mode == 2 || mode == 5;
            // In modes 0, 1, 2 and 5 parameters 1 and 2 read inputs 2 and 3. In the rest,
            // parameter 1 reads input 2 and any other reads input 3.
            const int input = byParameter ? p + 1 : p != 1 ? 3 : 2;
            source = m_host.GetInputSourceText(*item, input);
            if (source == " " && (byParameter ? p == 1 || p == 2 : p == 1))
                source = "A1";
        }
    }
    if (source == " ")
        return;
    const int length = source.GetLength();
    // Both lengths end at column 8: V01 fills 6 to 8 and B012 fills 5 to 8. That is why the cursor
    // can be put on column 8 as the last digit.
    int cell = kLineCells * line + (length == 3 ? 6 : 5);
    for (int k = 0; k < length; ++k)
        panel.LcdCell(cell++) = CharToGlyph(source[k]);
    panel.LcdCursor() = kLineCells * line + 8;
    panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
    // Clears what a longer constant left behind the name; a V or S at column 10 is kept.
    panel.LcdCell(kLineCells * line + 9) = LcdGlyph::Blank;
    const int tenth = panel.LcdCell(kLineCells * line + 10);
    if (tenth != CharToGlyph('V') && tenth != CharToGlyph('S'))
        panel.LcdCell(kLineCells * line + 10) = LcdGlyph::Blank;
}

// Chooses the field's first cell and width from the kind letter on the panel, not from the message
// text, and leaves the step itself to CyclePanelFieldSource.
void CBlockRelayPanel::CycleHmiFieldSource()
{
    CPanelState& panel = m_Panel;
    const int line = panel.LcdCursor() / kLineCells;
    if (line < 0 || line > 3)
        return;
    const int start = kLineCells * line;
    const int kind = panel.LcdCell(start + 1);
    if (kind == CharToGlyph('R'))
        return;
    if (kind == CharToGlyph('C')) {
        // An S at column 10 is spared by stepping only columns 5 to 9.
        const int width = panel.LcdCell(start + 10) == CharToGlyph('S') ? 5 : 6;
        CyclePanelFieldSource(start + 5, width);
        // ZeroConstant sets its point by the panel block's type and line, which needn't suit a
        // message line. Column 7 is therefore set again: 00.00 beside an S, a plain 0 in the wide
        // field.
        if (panel.LcdCell(start + 5) == CharToGlyph('0'))
            panel.LcdCell(start + 7) = CharToGlyph(width == 5 ? '.' : '0');
    } else if (kind == CharToGlyph('T')) {
        CyclePanelFieldSource(start + 5, 5);
    } else if (kind == CharToGlyph('D')) {
        CyclePanelFieldSource(start + 7, 5);
    } else if (kind == CharToGlyph('A') && panel.LcdCell(start + 2) == CharToGlyph('Q')) {
        CyclePanelFieldSource(start + 6, 5);
    } else if (kind != LcdGlyph::Blank) {
        CyclePanelFieldSource(start + 5, 5);
    }
    // The step may have moved the cursor and rewritten its cell. Without a fresh copy the next key
    // would restore a glyph of the old form.
    panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
}
