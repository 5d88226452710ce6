#pragma once
// The cursor on an element page of the LCD: cells by row and column from
// the page's origin, what they show, and the steps Left and Right take.
#include "view/CQM5LADDERView.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

class PageCursor {
public:
    static constexpr int kColumns = 16;
    // Glyphs below this one are digits, '-', '.' or the blank.
    static constexpr int kFirstLetterGlyph = 305;

    PageCursor(CQM5LADDERView& v, int origin) : m_view(v), m_origin(origin) {}

    int Row() const { return Relative() / kColumns; }
    int Column() const { return Relative() % kColumns; }
    bool At(int row, int column) const { return Relative() == row * kColumns + column; }
    bool AtRowOf(int row, int first, int last) const
    {
        return Row() == row && Column() >= first && Column() <= last;
    }
    int Glyph(int row, int column) const { return m_view.m_anLcdGlyph[Cell(row, column)]; }
    char Char(int row, int column) const { return GlyphToChar(Glyph(row, column)); }
    // The cell `offset` cells from the cursor.
    int Beside(int offset) const { return m_view.m_anLcdGlyph[m_view.m_nLcdCursor + offset]; }

    static bool IsDigit(int glyph) { return glyph >= LcdGlyph::FirstDigit && glyph <= LcdGlyph::FirstDigit + 9; }
    static bool IsDigitOrPoint(int glyph) { return IsDigit(glyph) || glyph == LcdGlyph::Point; }
    static bool IsBlank(int glyph) { return glyph == LcdGlyph::Blank; }
    static bool IsNumberGlyph(int glyph) { return glyph < kFirstLetterGlyph; }
    static bool IsLetter(int glyph) { return glyph >= kFirstLetterGlyph; }
    static bool IsBlankOrLetter(int glyph) { return IsBlank(glyph) || IsLetter(glyph); }

    void Step(int cells) { m_view.m_nLcdCursor += cells; }
    void MoveTo(int row, int column) { m_view.m_nLcdCursor = Cell(row, column); }
    // One more step in the direction when the cell reached shows '.'.
    void PassPoint(int step)
    {
        if (Beside(0) == LcdGlyph::Point)
            Step(step);
    }

private:
    int Cell(int row, int column) const { return m_origin + row * kColumns + column; }
    int Relative() const { return m_view.m_nLcdCursor - m_origin; }

    CQM5LADDERView& m_view;
    int m_origin;
};
