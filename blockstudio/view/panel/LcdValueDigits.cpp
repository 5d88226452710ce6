// Values of blocks as LCD digit cells, by the kind of block that holds them.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "hmi/LcdGlyphCodes.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a block's float value into LCD digit glyphs in the caller's cells. ValueToLcdDigits has
// ValueAsNumber scale the value to a whole number by block type and display form, then splits that
// number by decimal division into four or six cells. No decimal point is written here, so a
// two-decimal value of 12.34 arrives as the digits 1, 2, 3, 4.
const int kFourDigitForm = 8;
const int kDigitCells = 6;
const int kFourDigitCells = 4;

// Truncation toward zero, held inside the int range.
int Truncate(double value)
{
    return int(std::trunc(std::clamp(value, -2.0e9, 2.0e9)));
}

int ValueAsNumber(int type, int form, int live, float value)
{
    switch (type) {
    case BlockType::Timer:
        // The 0.1 makes up for floats stored just under their decimal value: 1.29 times 100 comes
        // to 128.99999, which would truncate to 128.
        if (form == 0)
            return Truncate(value * 100.0 + 0.1);
        return form == 1 ? Truncate(value * 10.0 + 0.1) : Truncate(value);
    case BlockType::Counter:
        return form == kFourDigitForm && live == 0 ? Truncate(value * 100.0 + 0.1) : Truncate(value);
    case BlockType::AnalogCompare: return Truncate(value * 100.0 + 0.1);
    case BlockType::AtInput:
    case BlockType::AqOutput: return Truncate(value);
    // The nudge points away from zero on both sides, so -12 becomes -12.1 and truncates back to
    // -12.
    case BlockType::DataRegister: return Truncate(value >= 0 ? value + 0.1 : value - 0.1);
    default: return 0;
    }
}

int Digit(int d)
{
    return LcdGlyph::FirstDigit + d;
}

void FiveDigits(int n, int* cells)
{
    // Fills cells 5 down to 1, lowest digit first, and leaves cells[0] to the caller; n must not
    // be negative.
    for (int k = 5, rest = n; k >= 1; --k, rest /= 10)
        cells[k] = Digit(rest % 10);
}

} // namespace

void CBlockRelayPanel::ValueToLcdDigits(int type, int form, int live, int* cells, float value)
{
    int n = ValueAsNumber(type, form, live, value);
    const bool sixCells = (type == BlockType::Counter && form != kFourDigitForm) || type == BlockType::DataRegister
                          || type == BlockType::AtInput;
    // A value that does not exist yet fills its own field only: a four-digit
    // field's neighbours on the page stay.
    if (live == 1 && !m_program.m_bSimulating && !m_program.m_bMonitoring) {
        std::fill(cells, cells + (sixCells ? kDigitCells : kFourDigitCells), int(LcdGlyph::Placeholder));
        return;
    }
    if (type == BlockType::Counter && form != kFourDigitForm) {
        cells[0] = Digit(n / 100000);
        FiveDigits(n % 100000, cells);
    } else if (type == BlockType::DataRegister || type == BlockType::AtInput) {
        cells[0] = n < 0 ? LcdGlyph::Minus : LcdGlyph::Blank;
        // Negating n cannot overflow, as Truncate holds it within two thousand million either way.
        FiveDigits(n < 0 ? -n : n, cells);
    } else {
        cells[0] = Digit(n / 1000);
        cells[1] = Digit(n % 1000 / 100);
        cells[2] = Digit(n % 100 / 10);
        cells[3] = Digit(n % 10);
    }
}
