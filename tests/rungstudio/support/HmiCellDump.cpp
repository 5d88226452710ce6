/*
 * Turns a screen's cell codes into text by walking the cells in order: MarkOf gives one character
 * for a plain cell, while a wide glyph is written as a pair that takes up two cells.
 */
#include "HmiCellDump.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

namespace {

char MarkOf(int glyph)
{
    switch (glyph) {
    case LcdGlyph::Blank: return ' ';
    case LcdGlyph::Placeholder: return '#';
    case LcdGlyph::Equals: return '=';
    case LcdGlyph::Colon: return ':';
    case LcdGlyph::UpperLimit: return '^';
    case LcdGlyph::LowerLimit: return 'v';
    default: break;
    }
    const char c = GlyphToChar(glyph);
    return c == ' ' ? '?' : c;
}

} // namespace

std::string DumpHmiCells(const int* cells)
{
    std::string text;
    for (int cell = 0; cell < 64; ++cell) {
        if (cell > 0 && cell % 16 == 0)
            text += '\n';
        if (cells[cell] == LcdGlyph::BuiltInWide || cells[cell] == LcdGlyph::UserWide) {
            const bool builtIn = cells[cell] == LcdGlyph::BuiltInWide;
            text += builtIn ? '[' : '{';
            // The number cell is consumed here and not drawn as a glyph. When a pair straddles two
            // rows, as at cells 15 and 16, the line break must come between its brackets.
            if (++cell % 16 == 0)
                text += '\n';
            if (cell < 64)
                text += builtIn ? ']' : '}';
            continue;
        }
        text += MarkOf(cells[cell]);
    }
    return text;
}
