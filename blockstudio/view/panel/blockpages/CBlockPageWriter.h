#pragma once
// Writes one block's page into the four visible lines of the panel's LCD
// buffer (cells 0-63): texts from a cell or ending at a cell, numbers, and,
// while the panel is stopped, the operand that feeds an input over the
// value it replaces. Nothing is written past cell 63.
#include "core/CString.h"

#include <functional>

class CPanelState;

class CBlockPageWriter {
public:
    // The operand text of the source of the block's input pin (" V01",
    // "AT02", "B005", "b005"); " " when the pin is not connected.
    using SourceText = std::function<CString(int pin)>;

    CBlockPageWriter(CPanelState& panel, bool running, SourceText source);

    bool Running() const { return m_bRunning; }
    CPanelState& Panel() { return m_Panel; }

    // Every visible cell blank.
    void Clear();
    void Put(int cell, int glyph);
    // The characters' glyphs from the cell on; a count of -1 writes all.
    void Text(int cell, const CString& text, int count = -1);
    // The characters right-aligned, the last one in the cell.
    void TextEndingAt(int cell, const CString& text);
    // Block and operand numbers: "%.2X".
    void HexNumber(int cell, int value);
    // The "%.5d" text of the value ending at the cell.
    void FiveDigitsEndingAt(int cell, int value);
    // The label's one or two letters and the equals sign in the third cell.
    void Label(int cell, const char* letters);
    // The first four characters of the block's name at cells 0-3.
    void Name(const CString& name);
    // While stopped, the operand feeding the pin replaces the field first..
    // last: its glyphs from the first cell, the rest of the field blanked
    // from the last cell down. True when an operand was shown.
    bool Source(int pin, int first, int last);

private:
    CPanelState& m_Panel;
    bool m_bRunning;
    SourceText m_Source;
};
