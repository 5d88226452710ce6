// The element page fields read back into record bytes.
#include "view/panel/keys/PageFieldReader.h"

#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/elements/ElementPageGlyphs.h"
#include "view/panel/PanelCells.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "operands/OperandCodes.h"

#include <iterator>

namespace {

// Turns the glyphs of a displayed element page back into the bytes of a program record. Cell
// numbers count from the page's origin. Plain fields are decoded here from glyphs to characters,
// digits and packed nibbles, while relay operands and week days go to the panel, which takes
// absolute LCD cells. Results go out through the caller's pointers, and several readers leave them
// untouched when the cells name no operand.
constexpr int kDigits = 5;
// The order is part of the record format, because the position plus one is the stored sub-code: AT
// gives 1, DR gives 3.
constexpr char kTwoLetterKinds[][3] = {"AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};

// The sub-code of a two-letter operand kind, 0 for none.
int TwoLetterCode(char first, char second)
{
    for (int i = 0; i < int(std::size(kTwoLetterKinds)); ++i)
        if (kTwoLetterKinds[i][0] == first && kTwoLetterKinds[i][1] == second)
            return i + 1;
    return 0;
}

} // namespace

char PageFieldReader::Char(int cell) const
{
    return GlyphToChar(m_pCells[cell]);
}

bool PageFieldReader::IsBlank(int cell) const
{
    return m_pCells[cell] == LcdGlyph::Blank;
}

int PageFieldReader::Digit(int cell) const
{
    // A blank or letter counts as 0, so Bcd packs a partly blank field without failing.
    return PanelCells::IsDigitGlyph(m_pCells[cell]) ? m_pCells[cell] - LcdGlyph::FirstDigit : 0;
}

int PageFieldReader::Hex(int cell) const
{
    const char c = Char(cell);
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

void PageFieldReader::Value(int sign, int first, int point, BYTE* out) const
{
    int cells[kDigits];
    // The index advances only on digit cells: with first 10 and point 12 the cells are 10, 11, 13,
    // 14 and 15.
    for (int i = 0, cell = first; i < kDigits; ++cell) {
        if (cell != point)
            cells[i++] = cell;
    }
    if (IsBlank(cells[kDigits - 1])) {
        char text[5] = {Char(first), Char(first + 1), Char(first + 2), Char(first + 3), '\0'};
        const int address = OperandToExtRegisterAddress(text);
        // Cells that name no register (a field the page leaves blank).
        if (address < 0)
            return;
        out[0] = BYTE(address >> 8);
        out[1] = BYTE(address);
        out[2] = 0;
        return;
    }
    const bool negative = m_pCells[sign] == ElementPageGlyph::kMinusSign;
    // The sign shares the first byte with the leading digit: minus 12345 becomes 0x11, 0x23, 0x45.
    out[0] = BYTE(Digit(cells[0]) + (negative ? 0x10 : 0));
    out[1] = Bcd(cells[1], cells[2]);
    out[2] = Bcd(cells[3], cells[4]);
}

void PageFieldReader::RelayOperand(int first, int count, BYTE* out) const
{
    // The panel counts from the start of the LCD, so the origin is added back.
    const int code = m_panel.ParseLcdOperand(m_nOrigin + first, count);
    out[0] = BYTE(code >> 16);
    out[1] = BYTE(code >> 8);
    out[2] = BYTE(code);
}

bool PageFieldReader::SourceReference(int first, BYTE* firstByte, BYTE* secondByte, BYTE* third,
                                      bool clearsThird) const
{
    if (PanelCells::IsDigitGlyph(m_pCells[first]))
        return false;
    const char c0 = Char(first);
    const char c1 = Char(first + 1);
    const int n = HexPair(first + 2);
    const int low = n & 0x0F;
    const bool small = n >= 1 && n <= 15;
    int code;
    if (c0 != ' ') {
        const int sub = TwoLetterCode(c0, c1);
        // DR1A is stored as 0xA0, 0x03, 0x1A; clearsThird plays no part for these kinds.
        if (!sub)
            return false;
        *firstByte = 0xA0;
        *secondByte = BYTE(sub);
        if (third)
            *third = BYTE(n);
        return true;
    }
    switch (c1) {
    case 'V': code = 0xD0 + low; break;
    case 'A': code = 0xA0 + low; break;
    // T and C split into two ranges by number: T0F gives 0xBF, T10 gives 0xE0.
    case 'T': code = small ? 0xB0 + n : 0xE0 + low; break;
    case 'C': code = small ? 0xC0 + n : 0xF0 + low; break;
    default: return false;
    }
    *firstByte = BYTE(code);
    *secondByte = 0;
    // For V and A the third byte keeps its old value.
    if (third && clearsThird && (c1 == 'T' || c1 == 'C'))
        *third = 0;
    return true;
}

void PageFieldReader::AnalogSource(int first, BYTE* type, BYTE* value) const
{
    // The cell at first + 2 is skipped as the point: 12.34 gives 0x12 and 0x34.
    if (PanelCells::IsDigitGlyph(m_pCells[first])) {
        *type = Bcd(first, first + 1);
        *value = Bcd(first + 3, first + 4);
        return;
    }
    char text[5] = {Char(first), Char(first + 1), Char(first + 2), Char(first + 3), '\0'};
    // One-letter operands have a leading blank, dropped before the lookup.
    const char* name = text[0] == ' ' ? text + 1 : text;
    const int address = OperandToRegisterAddress(name);
    if (address < 0)
        return;
    *type = BYTE(0xF0 + (address >> 8));
    *value = BYTE(address);
}

void PageFieldReader::InputPair(int first, BYTE* letter, BYTE* number) const
{
    using namespace ElementPageGlyph;
    // Tested first, since the general path would read the letters o and w as number 0.
    if (m_pCells[first] == kGlyphL && m_pCells[first + 1] == kGlyphLowO && Char(first + 2) == 'w') {
        *letter = 'L';
        *number = kLowNumber;
        return;
    }
    *letter = BYTE(Char(first));
    *number = HexPair(first + 1);
}

void PageFieldReader::ErrorOutput(BYTE* type, BYTE* number) const
{
    constexpr int kFirst = 28;
    // Nop and an N output share their first letter, so the second cell decides.
    if (Char(kFirst + 1) == 'o') {
        *type = 0;
        *number = 0;
        return;
    }
    *type = Char(kFirst) == 'M' ? 1 : 2;
    *number = HexPair(kFirst + 1);
}

BYTE PageFieldReader::Weekday(int first, int second) const
{
    const int day = m_panel.LangGlyphPairCode(m_nOrigin + first, m_nOrigin + second);
    return BYTE(day == 0 ? 7 : day);
}
