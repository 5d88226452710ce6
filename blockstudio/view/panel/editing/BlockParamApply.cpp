// OK on a block parameter page: the field under the cursor, read back from
// the page's cells, goes into the block. A constant takes the place of
// whatever fed that parameter (the input's wires go); an operand shown in
// the field feeds the input instead. An operand that names nothing is
// marked with an 'x' and the field stays open for correction.
#include "view/panel/CBlockRelayPanel.h"

#include "view/panel/editing/PanelFieldCells.h"
#include "view/panel/editing/PanelParamEdit.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CAS.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CMD.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "view/panel/blockpages/LcdTextCells.h"

#include <vector>

namespace {

// ApplyDataRegisterEdit sets this state before it runs the common apply. A finished edit resets
// the state to 0, so finding this value afterwards means the edit was not accepted.
const int kRegisterSelected = 1;

bool Within(int cell, int first, int last)
{
    return cell >= first && cell <= last;
}

// Modes whose preset 1 is fed through input 2; the others through input 3.
int TimerPresetInput(const CTimer& timer)
{
    // ApplyHmiTimerField repeats this list of modes for the status display. A mode added here must
    // be added there too, or the two edits feed different inputs.
    const int mode = timer.m_nMode;
    return mode == 0 || mode == 4 || mode == 6 || mode == 7 ? 2 : 3;
}

// The operand is tried first, and the cells are read as a constant when the field shows none. The
// result is false just for an operand that names nothing, which keeps the edit open in
// ApplyBlockParamEdit.
bool ApplyTimer(PanelParamEdit& edit, CTimer& timer)
{
    const int c = edit.Cursor();
    const int line = edit.Line();
    const int input = line == 2 ? TimerPresetInput(timer) : line == 3 ? 3 : 0;
    if (input == 0)
        return true;
    switch (edit.Operand(input, 5, true)) {
    case PanelParamEdit::Unknown: return false;
    case PanelParamEdit::Applied: return true;
    default: break;
    }
    const int cellValue = edit.View().m_nPanelCellValue;
    if (Within(c, 36, 41)) {
        // The last cell of the field carries the time base. It is stored before the preset is
        // read, because TimerPreset takes the base as an argument; the other way round the digits
        // would be read in the old base. A negative cell value keeps the base as it was.
        if (c == 41 && cellValue >= 0)
            timer.m_nTimeBase1 = cellValue;
        timer.m_fPreset1 = edit.Cells().TimerPreset(36, timer.m_nTimeBase1);
        edit.Constant(input);
    } else if (Within(c, 52, 57)) {
        if (c == 57 && cellValue >= 0)
            timer.m_nTimeBase2 = cellValue;
        timer.m_fPreset2 = edit.Cells().TimerPreset(52, timer.m_nTimeBase2);
        edit.Constant(3);
    }
    return true;
}

bool ApplyCounter(PanelParamEdit& edit, CCounter& counter)
{
    const int c = edit.Cursor();
    const bool presetModes = counter.m_nMode < 7 || counter.m_nMode == 8;
    // In mode 7 with the cursor at cell 52, the line is 3, the input is 3 + 2 = 5 and the value
    // goes to m_nLower.
    const int input = presetModes ? 4 : edit.Line() + 2;
    switch (edit.Operand(input, 5, true)) {
    case PanelParamEdit::Unknown: return false;
    case PanelParamEdit::Applied: return true;
    default: break;
    }
    const PanelFieldCells& cells = edit.Cells();
    if (presetModes) {
        // A cursor outside these cells changes neither the preset nor the wires, yet the edit
        // still ends as done.
        if (Within(c, 36, 41)) {
            counter.m_nPreset = cells.Decimal(36, 6);
            edit.Constant(4);
        }
    } else if (Within(c, 20, 24)) {
        counter.m_fFixedTime = cells.Fixed22(20);
        edit.Constant(3);
    } else if (Within(c, 36, 41)) {
        counter.m_nUpper = cells.Decimal(36, 6);
        edit.Constant(4);
    } else if (Within(c, 52, 57)) {
        counter.m_nLower = cells.Decimal(52, 6);
        edit.Constant(5);
    }
    return true;
}

bool ApplyComparator(PanelParamEdit& edit, CAnalogCompare& compare)
{
    const int c = edit.Cursor();
    const int line = edit.Line();
    const bool threeInputs = compare.m_nMode < 3;
    const int input = threeInputs ? line + 1 : line == 1 ? 2 : line == 3 ? 3 : 0;
    if (input != 0) {
        switch (edit.Operand(input, 5, true)) {
        case PanelParamEdit::Unknown: return false;
        case PanelParamEdit::Applied: return true;
        default: break;
        }
    }
    const PanelFieldCells& cells = edit.Cells();
    if (Within(c, 20, 24)) {
        compare.m_fAxValue = cells.Fixed22(20);
        edit.Constant(2);
    } else if (Within(c, 36, 40)) {
        compare.m_fAyValue = cells.Fixed22(36);
        edit.Constant(3);
    } else if (Within(c, 52, 56)) {
        compare.m_fReference = cells.Fixed22(52);
        // The reference's input depends on the mode in the same way as above; a fixed 4 would
        // leave the wires on input 3 in place when there is no Ay.
        edit.Constant(threeInputs ? 4 : 3);
    }
    return true;
}

// The value field is cells 38 to 43. ApplyDataRegisterEdit copies a list line so that its value
// falls on just these cells, so a change of the range must be made in both.
bool ApplyRegister(PanelParamEdit& edit, CDR& dr)
{
    switch (edit.Operand(2, 8, true)) {
    case PanelParamEdit::Unknown: return false;
    case PanelParamEdit::Applied: return true;
    default: break;
    }
    if (Within(edit.Cursor(), 38, 43)) {
        dr.m_nPreset = edit.Cells().Signed5(38);
        edit.Constant(2);
    }
    return true;
}

// AS and MD: three signed values on lines 1-3, each fed by its input.
template <class Block>
bool ApplyThreeValues(PanelParamEdit& edit, Block& block)
{
    const int line = edit.Line();
    if (line < 1)
        return true;
    switch (edit.Operand(line + 1, 6, true)) {
    case PanelParamEdit::Unknown: return false;
    case PanelParamEdit::Applied: return true;
    default: break;
    }
    int* const values[] = {&block.m_nV1, &block.m_nV2, &block.m_nV3};
    const int first = 16 * line + 4;
    if (Within(edit.Cursor(), first, first + 5)) {
        *values[line - 1] = edit.Cells().Signed5(first);
        edit.Constant(line + 1);
    }
    return true;
}

// A shift block's fields take no operand for an input, so there is nothing to refuse and no result
// to return.
void ApplyShift(PanelParamEdit& edit, CShift& shift)
{
    using namespace ShiftCells;
    const PanelFieldCells& cells = edit.Cells();
    const int c = edit.Cursor();
    // A cursor on the letter or on either digit rereads the whole reference, so the family and the
    // number stay in step.
    if (Within(c, kKind, kFirst + 1)) {
        const char letter = cells.Char(kKind);
        // Q gives family 0, Y gives 1 and M gives 2; whatever else the cell holds counts as family
        // 3.
        shift.m_nFamily = letter == 'Q' ? 0 : letter == 'Y' ? 1 : letter == 'M' ? 2 : 3;
        // The number is shown in base 16: the digits 1 and 4 give 16 * 1 + 4 = 20.
        shift.m_nFirst = 16 * cells.HexLetter(kFirst) + cells.HexLetter(kFirst + 1);
    } else if (c == kCount) {
        shift.m_nBits = cells.Digit(kCount);
    }
}

// The data link's fields are applied at the cells its page shows them in.
void ApplyDataLink(PanelParamEdit& edit, CLink& link)
{
    using namespace DataLinkCells;
    // These fields come from the panel's current cell value and not from the glyphs on the page. A
    // negative value leaves the link unchanged.
    const int value = edit.View().m_nPanelCellValue;
    if (value < 0)
        return;
    switch (edit.Cursor()) {
    // The cell value counts from 1 and the stored mode from 0, so a cell value of 2 stores mode 1.
    // The family below is shifted in the same way; the count and the two bit numbers are stored as
    // they are.
    case kDirection: link.m_nMode = value - 1; break;
    case kCount: link.m_nCount = value; break;
    case kKind: link.m_nFamily = value - 1; break;
    case kLocalFirstEnd: link.m_nFirst = value; break;
    case kRemoteFirst: link.m_nLinkBit = value; break;
    default: break;
    }
}

} // namespace

// The edit ends unless an operand named nothing; the page then shows what
// the block holds.
void CBlockRelayPanel::ApplyBlockParamEdit()
{
    // Each block type has its own apply function, chosen by m_nType and confirmed by a cast. Those
    // that can meet an operand report whether the edit is done; the others return nothing and the
    // edit simply ends.
    CItemBase* block = m_pPanelItem;
    if (!block)
        return;
    PanelParamEdit edit(*this, *block);
    // Starts as true, so a block whose class does not match its type number ends the edit without
    // a change instead of holding it open.
    bool done = true;
    switch (block->m_nType) {
    // The cell value counts from 1 and the flag from 0: 1 stores 0. Values below 1 leave the flag
    // as it is.
    case BlockType::Hmi:
        if (auto* hmi = dynamic_cast<CHMI*>(block); hmi && m_nPanelCellValue >= 1)
            hmi->m_nShowFlag = m_nPanelCellValue - 1;
        break;
    case BlockType::Shift:
        if (auto* shift = dynamic_cast<CShift*>(block))
            ApplyShift(edit, *shift);
        break;
    case BlockType::DataLink:
        if (auto* link = dynamic_cast<CLink*>(block))
            ApplyDataLink(edit, *link);
        break;
    case BlockType::Timer:
        if (auto* timer = dynamic_cast<CTimer*>(block))
            done = ApplyTimer(edit, *timer);
        break;
    case BlockType::Counter:
        if (auto* counter = dynamic_cast<CCounter*>(block))
            done = ApplyCounter(edit, *counter);
        break;
    case BlockType::AnalogCompare:
        if (auto* compare = dynamic_cast<CAnalogCompare*>(block))
            done = ApplyComparator(edit, *compare);
        break;
    case BlockType::DataRegister:
        if (auto* dr = dynamic_cast<CDR*>(block))
            done = ApplyRegister(edit, *dr);
        break;
    case BlockType::AddSubtract:
        if (auto* as = dynamic_cast<CAS*>(block))
            done = ApplyThreeValues(edit, *as);
        break;
    case BlockType::MulDiv:
        if (auto* md = dynamic_cast<CMD*>(block))
            done = ApplyThreeValues(edit, *md);
        break;
    default:
        // All types not listed above go here. ApplyFunctionBlockParamEdit answers true for a type
        // it does not handle either, so such an edit ends quietly.
        done = ApplyFunctionBlockParamEdit(edit);
        break;
    }
    // Leaving here keeps the edit state and the cells as they are. A redraw would wipe out the
    // mark and the text the user has to correct.
    if (!done)
        return;
    m_nPanelEditState = 0;
    ShowPanelBlockPage(-1, -1);
    // Taken after the redraw, so that the glyph kept for the cursor's cell belongs to the new page
    // and not to the text just edited.
    m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(m_Panel.LcdCursor());
}

// The register's line of the list is read as the register's own page reads
// its value line; the list is left as it was.
void CBlockRelayPanel::ApplyDataRegisterEdit()
{
    // Lays the list line out like the register's own page, runs ApplyBlockParamEdit on it and puts
    // the display back. The apply works on m_pPanelItem, so that must already point to the
    // register of this line.
    CPanelState& panel = m_Panel;
    const int line = panel.LcdCursor() / CPanelState::kLineCells;
    // All visible cells are kept, not just the line, because a successful apply draws the block's
    // page over the list.
    std::vector<int> saved(CPanelState::kVisibleCells);
    for (int c = 0; c < CPanelState::kVisibleCells; ++c)
        saved[size_t(c)] = panel.LcdCell(c);
    const int cursor = panel.LcdCursor();
    const int savedGlyph = panel.m_nCursorSavedGlyph;
    PanelFieldCells lineCells(panel);
    std::vector<int> glyphs(15);
    for (int k = 0; k < 15; ++k)
        glyphs[size_t(k)] = lineCells.Glyph(line * CPanelState::kLineCells + k);
    // Column k of the list goes to cell 33 + k, so columns 5 to 10 arrive at 38 to 43, the cells
    // ApplyRegister reads.
    for (int k = 0; k < 15; ++k)
        panel.LcdCell(33 + k) = glyphs[size_t(k)];
    // Cell 41 lies inside the value field, so ApplyRegister takes the constant whichever column
    // the cursor had in the list.
    panel.LcdCursor() = 41;
    m_nPanelEditState = kRegisterSelected;
    ApplyBlockParamEdit();
    const bool refused = m_nPanelEditState == kRegisterSelected;
    // Must be read before the loop below restores the list, which would replace it. Cell 38
    // corresponds to column 5 of the list line, where the mark is put back at the end.
    const int mark = panel.LcdCell(38);
    for (int c = 0; c < CPanelState::kVisibleCells; ++c)
        panel.LcdCell(c) = saved[size_t(c)];
    panel.LcdCursor() = cursor;
    panel.m_nCursorSavedGlyph = savedGlyph;
    // An operand that names nothing keeps the register selected, its mark
    // on the register's line.
    if (refused)
        panel.LcdCell(line * CPanelState::kLineCells + 5) = mark;
}
