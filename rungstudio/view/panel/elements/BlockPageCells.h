#pragma once
// The 64 cells of an element page drawn as a function block, addressed by
// row (0 to 3) and column (0 to 15) from the page's first cell, and the
// ways its fields are written: names, inputs, error outputs, values from
// record fields and live values.
#include "core/Types.h"

class BlockPageCells {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 16;
    static constexpr int kCells = kRows * kColumns;

    explicit BlockPageCells(int* first) : m_pCells(first) {}

    int& At(int row, int column) { return m_pCells[row * kColumns + column]; }
    int At(int row, int column) const { return m_pCells[row * kColumns + column]; }
    void Clear();
    // The box of a block with its right side in column 12.
    void DrawBox();
    // The glyphs of each character from the cell on.
    void PutText(int row, int column, const char* text);
    // The two hexadecimal digits of value & 0xFF.
    void PutHex(int row, int column, int value);
    // The name right of a one-letter block: its letter and number.
    void PutOneLetterName(char letter, int number);
    // The right side moved to column 11, the two letters and the number;
    // rowOneSide the glyph of (1,11), the side an error output leaves by.
    void PutTwoLetterName(const char* letters, int number, int rowOneSide);
    // An input in columns 0 to 2 from its letter and number bytes; the
    // number 'o' is the constant Low.
    void PutInput(int row, BYTE letter, BYTE number);
    // The error output at (1,12) to (1,14): none, M or N and the number.
    void PutErrorOutput(BYTE type, BYTE number);
    // A register-form field's value: its sign in the sign column (4 on a
    // block), digits from the column after it.
    void PutValueField(int row, const BYTE* field, int signColumn = 4);
    // A live value: its sign in column 4, five digits from 5.
    void PutLiveField(int row, int value);
    // A four-character program-code text: dd.dd when it is a number, else
    // the operand's name and a blank.
    void PutDecimalField(int row, int column, const char* text);
    // The comparator's analog source from the column: volts of two BCD
    // bytes, or an operand.
    void PutAnalogSource(int row, BYTE type, BYTE value, int column = 5);
    // A value as dd.dd at (row, 5) to (row, 9) of "%.4d".
    void PutHundredths(int row, int value);
    // The first cell at or after (row, column) that is neither blank nor a
    // glyph from ':' on (letters and box pieces past it): the first digit,
    // point or dash of a value. Page cell index; the start when none.
    int ScanCursor(int row, int column) const;

private:
    int* m_pCells;
};
