// The steppers of the panel's edit fields: the operand kind of an operand
// field, a digit of a sign-and-five-digits number within its range, the
// cursor off cells that cannot be edited, and a digit of a dd.dd value.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"

#include <algorithm>
#include <cstring>

using namespace PanelCells;

namespace {

const int kColumns = 16;
const int kMinus = 523;
// Glyphs from this number on count as fixed. kMinus lies above it, so SkipFixedCells steps off a
// sign cell whether it is blank or shows the minus.
const int kFirstFixedGlyph = 366;
const int kFieldDigits = 5;
const int kHalfMark = 63;
const int kSecondHalf = 297;
const int kStepTries = 10;

// The operand kinds of an operand field in the order they follow each
// other; a number stands before the first and after the last.
const char* const kPrefixCycle[] = {" V", " A", " T", " C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
const int kPrefixCount = int(std::size(kPrefixCycle));
// Index of " C" in the table above; it must follow if the order there changes, because
// CycleOperandPrefix goes from this entry straight to a number when m_nCapacityMode is 1.
const int kCounterPrefix = 3;


// A blank or other non-digit counts as 0, so a partly filled field still has a value.
int DigitOf(int glyph)
{
    return IsDigitGlyph(glyph) ? glyph - LcdGlyph::FirstDigit : 0;
}

// cells[0] is the sign, cells[1] to cells[5] the digits, highest first: a minus and 00123 give
// -123.
int FieldValue(const int* cells)
{
    int value = 0;
    for (int i = 1; i <= kFieldDigits; ++i)
        value = value * 10 + DigitOf(cells[i]);
    // The element pages' minus sign, or the '-' of the register fields.
    return cells[0] == kMinus || cells[0] == LcdGlyph::Minus ? -value : value;
}

} // namespace

// The field's own glyphs are the state: the first two cells are looked up in kPrefixCycle and the
// entry after them is written, so "DR" becomes "AS01". count must be at least 4, since cells 2 and
// 3 are written after a prefix.
void CLadderRelayPanel::CycleOperandPrefix(int cell, int count)
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph + cell;
    const char shown[3] = {GlyphToChar(cells[0]), GlyphToChar(cells[1]), '\0'};
    int next = -1;   // the next prefix; kPrefixCount for a number
    if (IsDigitGlyph(cells[0])) {
        next = 0;
    } else {
        for (int k = 0; k < kPrefixCount; ++k)
            if (std::strcmp(shown, kPrefixCycle[k]) == 0)
                next = k == kCounterPrefix && v.m_nCapacityMode == 1 ? kPrefixCount : k + 1;
    }
    // Unknown text clears the field and leaves the cursor where it was.
    if (next < 0) {
        std::fill(cells, cells + count, LcdGlyph::Blank);
        return;
    }
    if (next == kPrefixCount) {
        std::fill(cells, cells + count, DigitGlyph(0));
        v.m_nLcdCursor = cell;
    } else {
        std::fill(cells, cells + count, LcdGlyph::Blank);
        PutText(cells, 0, kPrefixCycle[next]);
        cells[2] = DigitGlyph(0);
        cells[3] = DigitGlyph(1);
        v.m_nLcdCursor = cell + 3;
    }
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}

// Changes only the cells; unlike StepTimeDigit it leaves m_nCursorGlyph to the caller.
void CLadderRelayPanel::StepSignedDigit(int* cells, int pos, BOOL up, BOOL isSigned)
{
    const Range range = SignedFieldRange(isSigned);
    if (pos == 0) {
        if (range.low < 0)
            cells[0] = cells[0] == kMinus ? LcdGlyph::Blank : kMinus;
        return;
    }
    if (pos < 0 || pos > kFieldDigits)
        return;
    const auto inRange = [&] {
        const int value = FieldValue(cells);
        return value >= range.low && value <= range.high;
    };
    const int digit = DigitOf(cells[pos]);
    if (up) {
        // With a high limit of 32767, raising the first digit of 32767 would give 42767, so the
        // digit wraps early to 0.
        cells[pos] = DigitGlyph((digit + 1) % 10);
        if (!inRange())
            cells[pos] = DigitGlyph(0);
        return;
    }
    // Going down, the wrap looks for the highest digit that fits: 02767 tries 9, 8 and so on until
    // 32767 is in range. Ten tries cover each digit once, ending with the old one.
    int lowered = (digit + 9) % 10;
    for (int tries = 0; tries < kStepTries; ++tries, lowered = (lowered + 9) % 10) {
        cells[pos] = DigitGlyph(lowered);
        if (inRange())
            return;
    }
    cells[pos] = DigitGlyph(0);
}

// A value field's range; on a ramp element's page with a field picked or
// its two pages shown, the range of the value the cursor is on.
CLadderRelayPanel::Range CLadderRelayPanel::SignedFieldRange(BOOL isSigned) const
{
    const CQM5LADDERView& v = m_view;
    const Range plain = isSigned ? Range{-32768, 32767} : Range{0, 65535};
    // The cell just before the element number, where an AR element shows its 'R'.
    const int kindCell = v.m_nPanelPage == 3 ? 13 : 2 * kColumns + 13;
    if ((!v.m_bFieldSelect && !v.m_bAltField) || GlyphToChar(v.m_anLcdGlyph[kindCell]) != 'R')
        return plain;
    if (GlyphToChar(v.m_anLcdGlyph[2]) != '1')
        return {0, 32767};
    if (v.m_anLcdGlyph[kHalfMark] != kSecondHalf)
        return {-10000, 20000};
    const int cursor = v.m_nLcdCursor;
    if (cursor >= 4 && cursor <= 9)
        return {0, 20000};
    if (cursor >= 20 && cursor <= 25)
        return {1, 10000};
    if (cursor >= 36 && cursor <= 41)
        return {0, 1000};
    return {-10000, 10000};
}

void CLadderRelayPanel::SkipFixedCells()
{
    CQM5LADDERView& v = m_view;
    int cursor = v.m_nLcdCursor;
    if (cursor == 13 || cursor < 0 || cursor >= CQM5LADDERView::kLcdCells)
        return;
    // The kept glyph goes back first, so the test below judges it and not what the cell shows at
    // the moment.
    v.m_anLcdGlyph[cursor] = v.m_nCursorGlyph;
    const auto fixed = [&](int glyph) {
        return glyph == LcdGlyph::Blank || glyph == LcdGlyph::Point || glyph >= kFirstFixedGlyph;
    };
    const int lineStart = cursor - cursor % kColumns;
    // Columns 0 to 7 move right and the others left, so the point of dd.dd in column 8 leads to
    // column 7. The step count ends the walk when columns 7 and 8 are both fixed.
    for (int steps = 0; steps < kColumns && fixed(v.m_anLcdGlyph[cursor]); ++steps) {
        const int next = cursor % kColumns <= 7 ? cursor + 1 : cursor - 1;
        if (next < lineStart || next >= lineStart + kColumns)
            break;
        cursor = next;
    }
    v.m_nLcdCursor = cursor;
    v.m_nCursorGlyph = v.m_anLcdGlyph[cursor];
}

// FALSE means the line holds no value in column 6; TRUE is returned even when the cursor is on no
// digit and nothing changes.
BOOL CLadderRelayPanel::StepTimeDigit(BOOL up)
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    if (cursor < 0 || cursor >= CQM5LADDERView::kLcdCells)
        return TRUE;
    int* line = v.m_anLcdGlyph + (cursor - cursor % kColumns);
    if (!IsDigitGlyph(line[6]))
        return FALSE;
    const int column = cursor % kColumns;
    static const int kValueColumns[4] = {6, 7, 9, 10};
    if (std::find(std::begin(kValueColumns), std::end(kValueColumns), column) == std::end(kValueColumns))
        return TRUE;
    const int output = GlyphToHexValue(line[4]);
    const int mode = output >= 1 && output <= 4 ? v.AnalogOutputMode(output) : 1;
    // The value is counted in hundredths: 20.00 or 10.00 at most.
    const int limit = mode == 2 || mode == 4 ? 2000 : 1000;
    const auto value = [&] {
        return DigitOf(line[6]) * 1000 + DigitOf(line[7]) * 100 + DigitOf(line[9]) * 10 + DigitOf(line[10]);
    };
    const int digit = DigitOf(line[column]);
    line[column] = DigitGlyph(up ? (digit + 1) % 10 : (digit + 9) % 10);
    if (value() > limit) {
        // Lowering the tens digit past 0 goes to the highest one that fits: with limit 2000, 00.00
        // becomes 20.00 but 05.50 becomes 15.50.
        const bool othersZero = value() % 1000 == 0;
        if (up || column != 6)
            line[column] = DigitGlyph(0);
        else
            line[column] = DigitGlyph(limit / 1000 - (othersZero ? 0 : 1));
    }
    // SkipFixedCells writes this glyph back into the grid, so a stale one would undo the step.
    v.m_nCursorGlyph = line[column];
    return TRUE;
}
