#pragma once
// Reading the fields of an element page back into record bytes, in the
// forms the pages show them: values with a sign, relay operands, source
// references, analog sources, input pairs, error outputs, week days and
// two-digit numbers. Cells are counted from the page's first cell.
#include "core/Types.h"

class CLadderRelayPanel;

class PageFieldReader {
public:
    PageFieldReader(CLadderRelayPanel& panel, const int* buffer, int origin)
        : m_panel(panel), m_pCells(buffer + origin), m_nOrigin(origin)
    {
    }

    int Glyph(int cell) const { return m_pCells[cell]; }
    char Char(int cell) const;
    bool IsBlank(int cell) const;
    // A digit cell's value, 0 for another glyph; a hexadecimal digit's.
    int Digit(int cell) const;
    int Hex(int cell) const;
    // Two cells packed into one byte, the first in the high nibble.
    BYTE Bcd(int first, int second) const { return BYTE(Digit(first) << 4 | Digit(second)); }
    BYTE HexPair(int first) const { return BYTE(Hex(first) << 4 | Hex(first + 1)); }

    // A sign cell and five digit cells (a point cell among them skipped;
    // -1 for none): a register reference when the fifth digit cell is
    // blank (nothing when the cells name none), else the digits, the sign
    // in the first byte.
    void Value(int sign, int first, int point, BYTE* out) const;
    // The program code of the operand or constant shown from the cell, in
    // three bytes, high first.
    void RelayOperand(int first, int count, BYTE* out) const;
    // An operand shown as a source reference (not a constant): its code's
    // first and second bytes; the third (the number of a two-letter kind)
    // only when `third` is given, which T and C clear. FALSE, writing
    // nothing, for a constant or a text that names no operand.
    bool SourceReference(int first, BYTE* firstByte, BYTE* secondByte, BYTE* third, bool clearsThird) const;
    // A comparator's analog source: dd.dd as type and value in BCD, or an
    // operand as 0xF0 + its register's class and its number.
    void AnalogSource(int first, BYTE* type, BYTE* value) const;
    // Letter and two hexadecimal digits, or the word Low as 'L', 'o'.
    void InputPair(int first, BYTE* letter, BYTE* number) const;
    // The error output of cells 28 to 30: Nop, M or N and the number.
    void ErrorOutput(BYTE* type, BYTE* number) const;
    // The week day of two cells, Sunday stored as 7.
    BYTE Weekday(int first, int second) const;

private:
    CLadderRelayPanel& m_panel;
    const int* m_pCells;
    int m_nOrigin;
};
