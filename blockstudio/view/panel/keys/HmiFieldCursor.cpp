// Left and Right inside the value field of the HMI message shown: the field
// cursor moves along the field's digits within the bounds its kind and the
// operand form shown give, stepping over the decimal point.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/CHMI.h"
#include "diagram/PanelSetupSettings.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

namespace {

const char kValueFieldMarker = char(0xF0);
// Glyph codes from here up are taken as letters when a data register line is checked for an
// operand.
const int kFirstLetterGlyph = 312;
const int kLineCells = CPanelState::kLineCells;

} // namespace

// Works out the leftmost and rightmost column for the line's field from the message's kind
// character and the glyphs now on the panel, then moves one column if the bound allows it.
void CBlockRelayPanel::MoveHmiFieldCursor(bool toRight)
{
    CPanelState& panel = m_Panel;
    int& cursor = panel.LcdCursor();
    // The covered glyph goes back first, because the tests below read the panel cells and would
    // otherwise meet the cursor bar.
    panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
    const auto* hmi = dynamic_cast<const CHMI*>(ShownHmiBlock());
    if (!hmi || cursor < 0 || cursor >= CHMI::kCells)
        return;
    const int r = cursor / kLineCells * kLineCells;
    if (hmi->m_chText[r] != kValueFieldMarker)
        return;
    const char kind = hmi->m_chText[r + 1];
    const auto shows = [&](int cell, char c) { return panel.LcdCell(r + cell) == CharToGlyph(c); };
    const auto isPoint = [&](int cell) { return panel.LcdCell(r + cell) == LcdGlyph::Point; };
    const auto isLetter = [&](int cell) { return panel.LcdCell(r + cell) >= kFirstLetterGlyph; };
    int column = cursor % kLineCells;
    const int step = toRight ? 1 : -1;
    // Takes one more step in the same direction, so in 00.00 at columns 5 to 9 a move right from 6
    // lands on 8, not on the point at 7.
    const auto skipPoint = [&] {
        if (isPoint(column))
            column += step;
    };
    // Left bound for kinds T, G and C: the first digit of a constant, of an operand number after
    // its letter at 6, or of a block number after B at 5.
    int low = 5;
    if (shows(1, 'R'))
        low = 0;
    else if (shows(6, 'A') || shows(6, 'T') || shows(6, 'Q') || shows(6, 'V'))
        low = 7;
    else if (shows(5, 'B'))
        low = 6;
    switch (kind) {
    case 'T':
    case 'G':
    case 'C': {
        int high = isPoint(6) || isPoint(7) ? 9 : 8;
        // A counter field without a point runs to column 10, unless an S stands there; then it
        // ends at 8.
        if (kind == 'C')
            high = isPoint(7) ? 9 : shows(10, 'S') ? 8 : 10;
        if (toRight ? column < high : column > low) {
            column += step;
            skipPoint();
        }
        break;
    }
    case 'O': {
        const int high = isPoint(8) ? 10 : 9;
        const int left = isPoint(8) ? 6 : shows(6, 'B') ? 7 : 8;
        if (toRight ? column < high : column > left) {
            column += step;
            skipPoint();
        }
        break;
    }
    case 'D': {
        const int high = isLetter(7) ? 9 : 11;
        // Column 6 is reachable only when the signed values setting is on and a constant is shown.
        // With an operand letter at 7, only its two digits at 8 and 9 can be visited.
        const int left = isLetter(7) ? 8 : m_program.m_SysSettings.m_nValues[SWM_SIGNED_VALUES] ? 6 : 7;
        if (toRight ? column < high : column > left)
            column += step;
        break;
    }
    case 'R': {
        // Kind R lines hold two groups, and this is the jump between them: column 6 goes to 9 and
        // 9 goes back to 6.
        const int far = column + 3 * step;
        const bool wordOrTime = panel.LcdCell(r + 5) > CharToGlyph('A') || shows(7, ':');
        if (wordOrTime) {
            // Only the jump happens here; from other columns, or towards the outside, the cursor
            // stays.
            if (column == (toRight ? 6 : 9))
                column = far;
        } else if (shows(7, '-')) {
            if (toRight ? column < 9 : column > 5) {
                column += step;
                // Steps over the dash at column 7, so the cursor goes from 6 to 8 and back.
                if (column == 7)
                    column += step;
            }
        } else if (column == (toRight ? 6 : 9) && panel.LcdCell(r + far) != LcdGlyph::Blank) {
            column = far;
        }
        break;
    }
    default:
        break;
    }
    cursor = r + column;
    // The new cell's glyph must be saved before the bar overwrites it, or the next key would put
    // the bar back as content. While a value is being edited no bar is drawn.
    panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
    if (!panel.HmiValueEditing())
        panel.LcdCell(cursor) = LcdGlyph::CursorBar;
}
