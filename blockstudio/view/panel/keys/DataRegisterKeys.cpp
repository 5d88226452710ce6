// Up and Down on the data-register list: one line a register (DR01-DRF0),
// its sign in column 5 and five digits in columns 6-10, or an operand in
// place of the digits. Browsing moves the cursor a line (a page of four in
// cursor mode); value editing steps the sign, a digit or the operand.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "diagram/PanelSetupSettings.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/panel/keys/ValueSteps.h"

#include <algorithm>

namespace {

const int kLine = 16;
const int kPageLines = 4;
const int kLastLine = 239;
const int kLastLineCell = kLine * kLastLine;   // 3824
// Column 3 of the last line, cell 3827; paging down stops here.
const int kLastCursorCell = kLastLineCell + 3;
// The highest top line that still fills the four visible lines, 236 to 239.
const int kLastFirstLine = 236;
const int kSignColumn = 5;
const int kFirstDigitColumn = 6;
const int kValueColumn = 9;
const int kSignedLow = -32768;
const int kSignedHigh = 32767;
const int kUnsignedHigh = 65535;
const int kDigits = 5;

} // namespace

void CBlockRelayPanel::StepDataRegisterList(int up)
{
    CPanelState& panel = m_Panel;
    // The cell gets its own glyph back before the cursor moves or the value is read. The glyph
    // under the new position is saved at the end.
    panel.LcdCell(panel.LcdCursor()) = panel.m_nCursorSavedGlyph;
    if (m_nPanelEditState == 0)
        StepDataRegisterCursor(up);
    else
        StepDataRegisterValue(up);
    panel.m_nCursorSavedGlyph = panel.LcdCell(panel.LcdCursor());
}

void CBlockRelayPanel::StepDataRegisterCursor(int up)
{
    CPanelState& panel = m_Panel;
    int& cursor = panel.LcdCursor();
    const bool pages = m_bPanelCursorMode != 0;
    // Paging up moves 64 cells and stops at cell 3 of the first line; a single step up on the
    // first line leaves the cursor where it is.
    if (up)
        cursor = pages ? (cursor - kPageLines * kLine < 0 ? 3 : cursor - kPageLines * kLine)
                       : (cursor - kLine < 0 ? cursor : cursor - kLine);
    else if (pages)
        cursor = std::min(cursor + kPageLines * kLine, kLastCursorCell);
    else if (cursor < kLastLineCell)
        cursor += kLine;
    // Past column 4 the cursor may land on a cell without a digit, as on a line that shows an
    // operand. It then moves to column 9 of that line.
    if ((up || !pages) && cursor % kLine > 4 && !IsDigitGlyph(panel.LcdCell(cursor)))
        cursor = cursor / kLine * kLine + kValueColumn;

    int& first = m_nDataRegFirstLine;
    const int line = cursor / kLine;
    // The cursor has already moved, so from here the top line only follows it. Single steps scroll
    // just enough to keep the cursor's line visible.
    if (up && !pages) {
        if (line < first)
            --first;
    } else if (up) {
        first = first - line < kPageLines ? line : first - kPageLines;
    } else if (!pages) {
        if (line > 3 && line - first > 3)
            first = line - 3;
    } else {
        first = line - first > 3 ? first + kPageLines : line;
        if (first > kLastFirstLine) {
            first = kLastFirstLine;
            cursor = kLastCursorCell;
        }
    }
}

void CBlockRelayPanel::StepDataRegisterValue(int up)
{
    const int cursor = m_Panel.LcdCursor();
    const int lineStart = cursor / kLine * kLine;
    // The first digit cell decides for the whole line: no digit there means the line shows an
    // operand.
    if (!IsDigitGlyph(m_Panel.LcdCell(lineStart + kFirstDigitColumn))) {
        StepOperandAtCursor(up);
        return;
    }
    StepRegisterDigits(lineStart + kSignColumn, cursor - lineStart - kSignColumn, up);
}

// `column` counts from the sign cell: 0 is the sign and 1 to 5 are the digits; other columns
// change nothing.
void CBlockRelayPanel::StepRegisterDigits(int signCell, int column, int up)
{
    const bool isSigned = m_program.m_SysSettings.m_nValues[SWM_SIGNED_VALUES] == 1;
    int& sign = m_Panel.LcdCell(signCell);
    int* digits = &m_Panel.LcdCell(signCell + 1);
    if (column == 0) {
        if (!isSigned)
            return;
        if (sign == LcdGlyph::Minus) {
            sign = LcdGlyph::Blank;
        } else {
            // Setting the minus with Up also zeroes the digits, while Down keeps them: 00123
            // becomes -00000 or -00123.
            sign = LcdGlyph::Minus;
            if (up)
                for (int d = 0; d < kDigits; ++d)
                    digits[d] = LcdGlyph::FirstDigit;
        }
        return;
    }
    if (column < 1 || column > kDigits)
        return;
    const bool negative = sign == LcdGlyph::Minus;
    // The digit step gets the sign and the range of the whole number: -32768 to 32767 with signed
    // values, 0 to 65535 without.
    StepDigitInRange(digits, column - 1, up, negative, isSigned ? kSignedLow : 0,
                     isSigned ? kSignedHigh : kUnsignedHigh);
}
