// Writing the fields of a block-drawn element page.
#include "view/panel/elements/BlockPageCells.h"

#include "view/panel/elements/ElementPageGlyphs.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "operands/OperandCodes.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace ElementPageGlyph;

void BlockPageCells::Clear()
{
    std::fill(m_pCells, m_pCells + kCells, LcdGlyph::Blank);
}

void BlockPageCells::DrawBox()
{
    At(0, 3) = kBoxTopLeft;
    At(1, 3) = kBoxSide;
    At(2, 3) = kBoxInputSide;
    At(3, 3) = kBoxBottomLeft;
    At(0, 12) = kBoxTopRight;
    At(1, 12) = kBoxSide;
    At(2, 12) = kBoxOutputSide;
    At(3, 12) = kBoxBottomRight;
}

// Text that reaches column 15 is cut there, so it never wraps into the next row or runs past the
// last cell of the page.
void BlockPageCells::PutText(int row, int column, const char* text)
{
    for (int i = 0; text[i] && column + i < kColumns; ++i)
        At(row, column + i) = CharToGlyph(text[i]);
}

void BlockPageCells::PutHex(int row, int column, int value)
{
    char text[4];
    // The mask keeps the text at two digits whatever the value, 0x12B giving 2B, so it fits the
    // buffer and the two cells meant for it.
    std::snprintf(text, sizeof text, "%.2X", value & 0xFF);
    PutText(row, column, text);
}

void BlockPageCells::PutOneLetterName(char letter, int number)
{
    At(2, 13) = CharToGlyph(letter);
    PutHex(2, 14, number);
}

// Moves the right side drawn by DrawBox, so the box has to be drawn first. Column 12 is blanked in
// rows 0, 1 and 3 to remove the old side; in row 2 the first letter of the name overwrites it.
void BlockPageCells::PutTwoLetterName(const char* letters, int number, int rowOneSide)
{
    At(0, 11) = kBoxTopRight;
    At(1, 11) = rowOneSide;
    At(2, 11) = kBoxOutputSide;
    At(3, 11) = kBoxBottomRight;
    At(0, 12) = LcdGlyph::Blank;
    At(1, 12) = LcdGlyph::Blank;
    At(3, 12) = LcdGlyph::Blank;
    PutText(2, 12, letters);
    PutHex(2, 14, number);
}

void BlockPageCells::PutInput(int row, BYTE letter, BYTE number)
{
    // Tested before the letter is used: a constant input ignores its letter byte.
    if (number == kLowNumber) {
        PutText(row, 0, "Low");
        return;
    }
    At(row, 0) = CharToGlyph(char(letter));
    PutHex(row, 1, number);
}

void BlockPageCells::PutErrorOutput(BYTE type, BYTE number)
{
    // Type 0 means no output and is shown as Nop, type 1 selects M and any other type N.
    if (type == 0) {
        PutText(1, 12, "Nop");
        return;
    }
    At(1, 12) = CharToGlyph(type == 1 ? 'M' : 'N');
    PutHex(1, 13, number);
}

// The length of the formatted text decides the layout. Six characters beginning with a minus, such
// as -00125, put the sign in its own column and five digits after it. Six beginning with another
// character below ':' lose that first one, and five are written whole. Any other text is taken as
// a name: four characters and a blank, with the sign cell left as it was. An empty text changes
// nothing.
void BlockPageCells::PutValueField(int row, const BYTE* field, int signColumn)
{
    const CString t = FormatProgramOperand(field, 5, kRegisterForm);
    const int length = t.GetLength();
    const int first = signColumn + 1;
    if (length == 6 && t[0] == '-') {
        At(row, signColumn) = kMinusSign;
        PutText(row, first, t.Mid(1).c_str());
    } else if (length == 6 && t[0] < ':') {
        At(row, signColumn) = LcdGlyph::Blank;
        PutText(row, first, t.Mid(1).c_str());
    } else if (length == 5) {
        At(row, signColumn) = LcdGlyph::Blank;
        PutText(row, first, t.c_str());
    } else if (length > 0) {
        PutText(row, first, t.Left(4).c_str());
        At(row, first + 4) = LcdGlyph::Blank;
    }
}

void BlockPageCells::PutLiveField(int row, int value)
{
    char text[16];
    // Padded to five digits so that a shorter value overwrites all of a longer one: -42 becomes a
    // minus in column 4 and 00042 from column 5. The cut to five characters keeps the field within
    // columns 5 to 9.
    std::snprintf(text, sizeof text, "%.5d", value);
    if (text[0] == '-') {
        At(row, 4) = kMinusSign;
        PutText(row, 5, std::string(text + 1, 5).c_str());
    } else {
        At(row, 4) = LcdGlyph::Blank;
        PutText(row, 5, std::string(text, 5).c_str());
    }
}

void BlockPageCells::PutDecimalField(int row, int column, const char* text)
{
    // Always four characters: a short text is padded with blanks.
    char t[4] = {' ', ' ', ' ', ' '};
    for (int i = 0; i < 4 && text[i]; ++i)
        t[i] = text[i];
    // Only the first character decides between number and name. Both branches write five cells, so
    // nothing of an earlier value remains.
    if (t[0] >= '0' && t[0] <= '9') {
        At(row, column) = CharToGlyph(t[0]);
        At(row, column + 1) = CharToGlyph(t[1]);
        At(row, column + 2) = LcdGlyph::Point;
        At(row, column + 3) = CharToGlyph(t[2]);
        At(row, column + 4) = CharToGlyph(t[3]);
        return;
    }
    for (int i = 0; i < 4; ++i)
        At(row, column + i) = CharToGlyph(t[i]);
    At(row, column + 4) = LcdGlyph::Blank;
}

void BlockPageCells::PutAnalogSource(int row, BYTE type, BYTE value, int column)
{
    // A high nibble below A marks two BCD bytes. Printed in hexadecimal they give their decimal
    // digits directly: 0x03 and 0x25 become 0325, shown as 03.25. From A on, the low nibble
    // selects the operand type and the second byte is its number.
    if ((type & 0xF0) < 0xA0) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%.2X%.2X", type, value);
        PutDecimalField(row, column, digits);
        return;
    }
    PutText(row, column, OperandTypeName(type & 0x0F).c_str());
    PutHex(row, column + 2, value);
}

void BlockPageCells::PutHundredths(int row, int value)
{
    char text[16];
    // Four padded digits put the point in the right place: 325 becomes 0325 and shows as 03.25.
    std::snprintf(text, sizeof text, "%.4d", value);
    PutDecimalField(row, 5, text);
}

// The search does not stop at the end of the row but runs on to the last cell of the page. The
// index counts from this page's first cell, so BuildBlockPage adds the origin before storing the
// cursor.
int BlockPageCells::ScanCursor(int row, int column) const
{
    const int start = row * kColumns + column;
    for (int cell = start; cell < kCells; ++cell) {
        const int glyph = m_pCells[cell];
        if (glyph != LcdGlyph::Blank && glyph < LcdGlyph::Colon)
            return cell;
    }
    return start;
}
