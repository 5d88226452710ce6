/*
 * Turns the glyphs on the panel's LCD back into numbers. Every read goes through Glyph, which
 * looks beneath the cursor; Decimal joins single digits, and the signed and fixed-point forms
 * build on it. A cell that shows no digit counts as 0, so callers get a number and no sign of an
 * error.
 */
#include "view/panel/editing/PanelFieldCells.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/HexDigits.h"

int PanelFieldCells::Glyph(int cell) const
{
    const int glyph = m_panel.LcdCell(cell);
    // Both tests are needed: the cursor cell may be showing its own glyph, which is then read
    // directly.
    if (cell == m_panel.LcdCursor() && glyph == LcdGlyph::CursorBar)
        return m_panel.m_nCursorSavedGlyph;
    return glyph;
}

int PanelFieldCells::Digit(int cell) const
{
    const int value = GlyphToHexValue(Glyph(cell));
    return value >= 0 && value < 16 ? value : 0;
}

int PanelFieldCells::HexLetter(int cell) const
{
    const int value = HexDigitValue(Char(cell));
    return value >= 0 && value < 16 ? value : 0;
}

char PanelFieldCells::Char(int cell) const
{
    return GlyphToChar(Glyph(cell));
}

bool PanelFieldCells::Blank(int cell) const
{
    return Glyph(cell) == LcdGlyph::Blank;
}

int PanelFieldCells::Decimal(int first, int count) const
{
    int value = 0;
    for (int c = first; c < first + count; ++c)
        value = value * 10 + Digit(c);
    return value;
}

int PanelFieldCells::Signed5(int sign) const
{
    const int value = Decimal(sign + 1, 5);
    return Blank(sign) ? value : -value;
}

float PanelFieldCells::Fixed22(int first) const
{
    // The step of 3 passes over the point: "12.34" is 12 + 34 * 0.01.
    return float(Decimal(first, 2)) + float(Decimal(first + 3, 2)) * 0.01f;
}

float PanelFieldCells::TimerPreset(int first, int base) const
{
    switch (base) {
    case 0: return Fixed22(first);
    case 1: return float(Decimal(first, 3)) + float(Digit(first + 4)) * 0.1f;
    default: return float(Decimal(first, 4));
    }
}
