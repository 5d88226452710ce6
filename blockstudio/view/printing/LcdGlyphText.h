#pragma once
// The character a real print job prints for an LCD glyph code, where the
// printer font has one, and how far it is moved (in units of the print
// scale) to sit in the LCD cell like the glyph does.
#include <string>

struct LcdGlyphText {
    std::wstring text;   // empty: nothing printed as text
    int shiftX = 0;
    int shiftY = 0;
};

LcdGlyphText LcdGlyphTextOf(int code);

// Glyphs that the printer font has no character for; a real print job
// draws them as strokes.
bool IsStrokeGlyph(int code);
