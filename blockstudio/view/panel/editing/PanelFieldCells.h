#pragma once
// Reads the numbers a parameter page or an HMI line shows back from the
// LCD cells: digits, signed and unsigned runs of digits and the fixed-point
// forms. The cursor cell is read as the glyph under the blinking cursor.
#include "view/panel/CPanelState.h"

class PanelFieldCells {
public:
    explicit PanelFieldCells(CPanelState& panel) : m_panel(panel) {}

    // The glyph of the cell, the cursor bar replaced by what it covers.
    int Glyph(int cell) const;
    // The hex value of the digit shown; 0 for a blank or any other glyph.
    int Digit(int cell) const;
    // The hex value of the character shown, by its text.
    int HexLetter(int cell) const;
    char Char(int cell) const;
    bool Blank(int cell) const;
    // `count` decimal digits from the cell, the first most significant.
    int Decimal(int first, int count) const;
    // Five digits after the sign cell; any glyph but a blank is minus.
    int Signed5(int sign) const;
    // ##.## with the point in the third cell.
    float Fixed22(int first) const;
    // A timer's preset in its time base: ##.##, ###.# or ####.
    float TimerPreset(int first, int base) const;

private:
    CPanelState& m_panel;
};
