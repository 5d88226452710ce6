// Up and Down on the block parameter page while a value is edited: the
// digit, sign, setting or operand under the cursor steps by the block's
// type. A field that shows an operand reference in place of a number steps
// the operand.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CLink.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/blockpages/LcdTextCells.h"
#include "view/panel/blockpages/ProgramPageSymbols.h"
#include "view/panel/keys/ValueSteps.h"

#include <algorithm>
#include <cctype>

namespace {

const int kLine = 16;
const int kSignGlyph = 931;
const int kTimeBase = 41;
const int kTimeBase2 = 57;
const int kTimeBases = 4;
const int kPwmStages = 8;
const int kHighestValue = 32767;
const int kLinkKinds = 6;
const int kLinkGroupBits = 8;
const int kLinkBits = 64;

bool IsLetterGlyph(int glyph)
{
    return std::isalpha(static_cast<unsigned char>(GlyphToChar(glyph))) != 0;
}

int Digit(int glyph)
{
    return glyph - LcdGlyph::FirstDigit;
}

// A line of a timer, counter or comparator page shows an operand when a
// letter stands among its value cells.
bool LineShowsOperand(const CPanelState& panel, int lineStart)
{
    for (int column = 4; column <= 7; ++column)
        if (IsLetterGlyph(panel.LcdCell(lineStart + column)))
            return true;
    return false;
}

// The five digits from `first` as a number; -1 when one is no digit.
int FiveDigitValue(const CPanelState& panel, int first)
{
    int value = 0;
    for (int d = 0; d < 5; ++d) {
        const int glyph = panel.LcdCell(first + d);
        if (!IsDigitGlyph(glyph))
            return -1;
        value = 10 * value + Digit(glyph);
    }
    return value;
}

// The largest digit at `position` (0-4) of the five digits from `first`
// that keeps the number within 32767 by its leading digits.
int HighestDigitAt(const CPanelState& panel, int first, int position)
{
    static const char kLimit[] = "32767";
    for (int d = 0; d < position; ++d) {
        const int digit = Digit(panel.LcdCell(first + d));
        if (digit != kLimit[d] - '0')
            return 9;
    }
    return kLimit[position] - '0';
}

// The run of a new operand kind starts at its first operand; the block
// holds it at once, so the program counts as changed.
void RestartLinkRun(CLink& link, CTamblePCDoc* document)
{
    if (link.m_nFirst == 1)
        return;
    link.m_nFirst = 1;
    if (document)
        document->SetModifiedFlag();
}

} // namespace

bool CBlockRelayPanel::StepBlockParamPage(int up)
{
    if ((m_program.m_bSimulating || m_program.m_bMonitoring) && !m_bPanelCursorMode)
        return false;
    CPanelState& panel = m_Panel;
    if (m_nPanelEditState == 0 && m_bPanelCursorMode) {
        // On the block selector Up shows the list's next block, Down the one
        // before; elsewhere the key only repaints.
        if (panel.LcdCursor() == 0 && m_pPanelItem) {
            StepParamBlockList(up);
            BuildBlockParamPage(m_pPanelItem, -1, -1);
        }
        return true;
    }
    if (!m_pPanelItem || (m_nPanelEditState != 0 && m_bPanelCursorMode))
        return false;
    const int cursor = panel.LcdCursor();
    if (cursor < 0 || cursor >= CPanelState::kVisibleCells)
        return false;
    const int saved = panel.m_nCursorSavedGlyph;
    panel.LcdCell(cursor) = saved;
    if (m_nPanelEditState == 0) {
        MoveParamCursor(up);
    } else if (!StepParamValue(up)) {
        return false;
    }
    panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
    return true;
}

bool CBlockRelayPanel::StepParamValue(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    const int lineStart = cursor / kLine * kLine;
    const int column = cursor % kLine;
    CItemBase* block = m_pPanelItem;
    switch (block->m_nType) {
    case BlockType::Hmi:
        m_nPanelCellValue = m_nPanelCellValue == 1 ? 2 : 1;
        GetBlockLcdText(block, cursor, m_nPanelCellValue);
        return true;
    case BlockType::Pwm: return StepPwmValue(up);
    case BlockType::Shift: StepShiftValue(up); return true;
    case BlockType::Timer:
        if (cursor == kTimeBase || cursor == kTimeBase2) {
            m_nPanelCellValue = StepInRing(m_nPanelCellValue, up, 0, kTimeBases - 1);
            BuildBlockParamPage(block, cursor, m_nPanelCellValue);
            return true;
        }
        [[fallthrough]];
    case BlockType::Counter:
    case BlockType::AnalogCompare:
        if (block->m_nType != BlockType::AnalogCompare && (column == 6 || column == 7)
            && LineShowsOperand(panel, lineStart)) {
            StepOperandAtCursor(up);
        } else if (IsDigitGlyph(panel.LcdCell(cursor))) {
            const int digit = StepInRing(Digit(panel.LcdCell(cursor)), up, 0, 9);
            panel.LcdCell(cursor) = LcdGlyph::FirstDigit + digit;
            m_nPanelCellValue = digit;
        }
        return true;
    case BlockType::Rtc: StepClockBlockValue(up); return true;
    case BlockType::DataRegister:
        if (cursor < 38 || cursor > 43)
            return true;
        if (panel.LcdCell(43) == LcdGlyph::Blank) {
            if (cursor >= 40 && cursor <= 42)
                StepOperandAtCursor(up);
        } else {
            StepFieldDigit(&panel.LcdCell(38), cursor - 38, up, m_program.m_SysSettings.m_nValues[SWM_SIGNED_VALUES]);
        }
        return true;
    case BlockType::AddSubtract:
    case BlockType::MulDiv: StepArithmeticValue(up); return true;
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp: StepTwoPageValue(up); return true;
    case BlockType::Modbus: StepModbusValue(up); return true;
    case BlockType::DataLink:
        if (auto* link = dynamic_cast<CLink*>(block))
            StepDataLinkValue(*link, up);
        return true;
    default: return true;
    }
}

// A stage number, a width or period digit (refused when the line's number
// would pass 32767), or the operand of line 2. An operand steps the other
// way round, as the relay lists its operands.
bool CBlockRelayPanel::StepPwmValue(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    const char operand = GlyphToChar(panel.LcdCell(38));
    const bool lineTwoOperand = operand == 'V' || operand == 'A' || operand == 'T' || operand == 'Q'
        || GlyphToChar(panel.LcdCell(37)) == 'B';
    if (cursor == 21) {
        m_nPanelCellValue = StepInRing(m_nPanelCellValue, up, 1, kPwmStages);
        GetBlockLcdText(m_pPanelItem, cursor, m_nPanelCellValue);
    } else if (cursor / kLine == 2 && lineTwoOperand) {
        StepOperandAtCursor(!up);
    } else if ((cursor >= 37 && cursor <= 41) || (cursor >= 53 && cursor <= 57)) {
        int& glyph = panel.LcdCell(cursor);
        if (!IsDigitGlyph(glyph))
            return true;
        const int old = glyph;
        const int digit = StepInRing(Digit(glyph), up, 0, 9);
        glyph = LcdGlyph::FirstDigit + digit;
        const int first = cursor < 53 ? 37 : 53;
        const int value = FiveDigitValue(panel, first);
        if (value > kHighestValue) {
            glyph = old;
            return false;
        }
        m_nPanelCellValue = digit;
    }
    return true;
}

// The shift register's operand letter, its start number and its count; the
// end operand follows them.
void CBlockRelayPanel::StepShiftValue(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    static const char kLetters[] = {'Q', 'N', 'M', 'Y'};
    const char letter = GlyphToChar(panel.LcdCell(38));
    int kind = 0;
    for (int k = 0; k < 4; ++k)
        if (kLetters[k] == letter)
            kind = k;
    const auto limit = [&] { return kLetters[kind] == 'Q' ? 9 : kLetters[kind] == 'Y' ? 13 : 64; };
    const auto number = [&panel](int cell) {
        return GlyphToHexValue(panel.LcdCell(cell)) * 16 + GlyphToHexValue(panel.LcdCell(cell + 1));
    };
    const auto putNumber = [&panel](int cell, int value) {
        panel.LcdCell(cell) = HexDigitToGlyph(value >> 4 & 0x0F);
        panel.LcdCell(cell + 1) = HexDigitToGlyph(value & 0x0F);
    };
    int start = number(39);
    int count = Digit(panel.LcdCell(54));
    if (cursor == 38) {
        kind = (kind + (up ? 1 : 3)) % 4;
        panel.LcdCell(38) = CharToGlyph(kLetters[kind]);
        start = 1;
    } else if (cursor == 54) {
        count = StepInRing(count, up, 1, std::max(1, std::min(8, limit() - start)));
        panel.LcdCell(54) = LcdGlyph::FirstDigit + count;
    } else if (cursor == 39 || cursor == 40) {
        StepOperandAtCursor(up);
        start = number(39);
        if (start + count - 1 > limit() - 1)
            start = 1;
    } else {
        return;
    }
    putNumber(39, start);
    panel.LcdCell(42) = CharToGlyph(kLetters[kind]);
    putNumber(43, start + count - 1);
}

// AS and MD: a sign cell and five digits a line, the number kept within
// 32767 by its leading digits; a field whose last cell is blank holds an
// operand.
void CBlockRelayPanel::StepArithmeticValue(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    const int lineStart = cursor / kLine * kLine;
    const int column = cursor % kLine;
    if (lineStart == 0)
        return;
    if (column == 4) {
        int& sign = panel.LcdCell(cursor);
        sign = sign == LcdGlyph::Blank ? kSignGlyph : LcdGlyph::Blank;
    } else if (column >= 5 && column <= 9) {
        if (panel.LcdCell(lineStart + 9) == LcdGlyph::Blank) {
            StepOperandAtCursor(up);
            return;
        }
        int& glyph = panel.LcdCell(cursor);
        if (IsDigitGlyph(glyph))
            glyph = LcdGlyph::FirstDigit + StepInRing(Digit(glyph), up, 0, HighestDigitAt(panel, lineStart + 5, column - 5));
    }
}

// PID, MX and AR: six-cell fields (sign and five digits) from column 4 of
// lines 1-3 (and line 0 on AR), PID's setting at cell 31 and the operands.
void CBlockRelayPanel::StepTwoPageValue(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    const int type = m_pPanelItem->m_nType;
    const int lineStart = cursor / kLine * kLine;
    const int column = cursor % kLine;
    if (type == BlockType::Pid && cursor == 31) {
        int& glyph = panel.LcdCell(cursor);
        glyph = LcdGlyph::FirstDigit + StepInRing(IsDigitGlyph(glyph) ? Digit(glyph) : 0, up, 0, 3);
        return;
    }
    if (type == BlockType::Pid && (cursor == 29 || cursor == 30)) {
        StepOperandAtCursor(up);
        return;
    }
    const bool fieldLine = lineStart != 0 || type == BlockType::Ramp;
    if (!fieldLine || column < 4 || column > 9)
        return;
    const int first = lineStart + 4;
    if (!IsDigitGlyph(panel.LcdCell(first + 5)) || (column > 4 && !IsDigitGlyph(panel.LcdCell(first + 1)))) {
        StepOperandAtCursor(up);
        return;
    }
    StepFieldDigit(&panel.LcdCell(first), column - 4, up, m_program.m_SysSettings.m_nValues[SWM_SIGNED_VALUES]);
}

void CBlockRelayPanel::StepModbusValue(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    int& glyph = panel.LcdCell(cursor);
    const bool dataOperand = GlyphToChar(panel.LcdCell(36)) == 'D';
    if (cursor == 20) {
        glyph = LcdGlyph::FirstDigit + StepInRing(IsDigitGlyph(glyph) ? Digit(glyph) : 0, up, 0, 7);
    } else if (cursor == 54 || cursor == 55 || (dataOperand && (cursor == 38 || cursor == 39))) {
        StepOperandAtCursor(up);
    } else if (cursor == 21 || (cursor >= 36 && cursor <= 39)) {
        glyph = HexDigitToGlyph(StepInRing(GlyphToHexValue(glyph) & 0x0F, up, 0, 15));
    }
}

// The count keeps the run within the operands of its kind from the first
// one; a new kind starts its run at 1; the first remote bit is a group's
// first (1, 9, ..., 57).
void CBlockRelayPanel::StepDataLinkValue(CLink& link, int up)
{
    using namespace DataLinkCells;
    const int cursor = m_Panel.LcdCursor();
    const int operands = GetOperandCount(0, link.m_nFamily);
    int& value = m_nPanelCellValue;
    switch (cursor) {
    case kDirection: value = value == 1 ? 2 : 1; break;
    case kCount: value = StepInRing(value, up, 1, std::max(1, std::min(kLinkGroupBits, operands - link.m_nFirst + 1))); break;
    case kKind:
        value = StepInRing(value, up, 1, kLinkKinds);
        RestartLinkRun(link, m_host.GetDocument());
        break;
    case kLocalFirstEnd: value = StepInRing(value, up, 1, std::max(1, operands - link.m_nCount + 1)); break;
    case kRemoteFirst:
        value = 1 + kLinkGroupBits * StepInRing((value - 1) / kLinkGroupBits, up, 0, kLinkBits / kLinkGroupBits - 1);
        break;
    default: return;
    }
    GetBlockLcdText(&link, cursor, value);
}
