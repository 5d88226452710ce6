// The digits a value field previews in the editor, and the three digits of
// a numbered name.
#include "dialogs/hmi/CHmiTextDlg.h"

#include "blocks/BlockTypes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/CTamblePCView.h"

#include <cstdlib>

namespace {

// The value as the whole number its field shows, by type and mode.
int FieldNumber(int type, int mode, float value)
{
    // Adding 0.1 before the cast keeps a product just under a whole number from losing one:
    // 114.99999 gives 115. Negative register values are nudged the other way because the cast cuts
    // toward zero.
    switch (type) {
    case BlockType::Timer:
        if (mode >= 3)
            return int(value + 0.1f);
        if (mode == 2)
            return int(10 * value + 0.1f);
        return mode == 1 ? int(100 * value + 0.1f) : 0;
    case BlockType::Counter: return mode == 1 ? int(100 * value + 0.1f) : int(value + 0.1f);
    case BlockType::AnalogCompare: return int(100 * value + 0.1f);
    case BlockType::DataRegister: return value >= 0 ? int(value + 0.1f) : int(value - 0.1f);
    default: return 0;
    }
}

void PutDigits(int* out, int n, int count)
{
    for (int k = count - 1; k >= 0; --k) {
        out[k] = LcdGlyph::FirstDigit + n % 10;
        n /= 10;
    }
}

} // namespace

// Fills six entries of out for registers, AT and counters outside mode 1, and four for the rest,
// so callers need room for six.
void CHmiTextDlg::ValueToDigitGlyphs(int* out, int type, int mode, float value)
{
    int n = FieldNumber(type, mode, value);
    // Sign cell first, then five digits: -123 becomes '-', 0, 0, 1, 2, 3.
    if (type == BlockType::AtInput || type == BlockType::DataRegister) {
        out[0] = n < 0 ? CharToGlyph('-') : LcdGlyph::Blank;
        PutDigits(out + 1, std::abs(n), 5);
        return;
    }
    if (type == BlockType::Counter && mode != 1) {
        out[0] = LcdGlyph::FirstDigit + n / 100000 % 10;
        PutDigits(out + 1, n % 100000, 5);
        return;
    }
    // Four digits without a point; the caller places it. A comparator's 12.34 arrives as 1234.
    out[0] = LcdGlyph::FirstDigit + n / 1000 % 10;
    PutDigits(out + 1, n % 1000, 3);
}

void CHmiTextDlg::SplitNumber3(int out[3], const CString& name)
{
    const int length = name.GetLength();
    // A name ending in 012 gives 0, 1, 2; shorter names give zeros. The results are plain digits,
    // not glyphs.
    const int number = length >= 3 ? std::atoi(static_cast<const char*>(name) + length - 3) : 0;
    out[0] = number / 100 % 10;
    out[1] = number / 10 % 10;
    out[2] = number % 10;
}
