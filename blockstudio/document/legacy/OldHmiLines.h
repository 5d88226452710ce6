#pragma once
// Old programs kept an HMI screen as four lines of 12 cells; the current
// display has 16 cells to a line and shows live values with one digit
// more. The conversion places each old line at the start of its new line
// and widens its live-value fields.
class CHMI;

class COldHmiLines {
public:
    static constexpr int kOldLineCells = 12;
    static constexpr int kOldCells = 4 * kOldLineCells;

    // Fills the screen's 64 cells from the 48 stored cells (text bytes and
    // glyph codes, line after line): every cell blank first, then each
    // line converted. No field is widened past the end of its line.
    static void TakeOldLines(CHMI& hmi, const char* text, const int* glyph);
};
