// The state of a named block, and an analog input's value in the four cells
// the panel gives it.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/CItemBase.h"
#include "hmi/LcdGlyphCodes.h"

#include <algorithm>
#include <cmath>

namespace {

const int kAnalogInputs = 8;
const int kLargest = 9999;

int Digit(int d)
{
    return LcdGlyph::FirstDigit + d;
}

int Round(float value)
{
    return int(std::trunc(value));
}

void Put(int* out, int a, int b, int c, int d)
{
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
}

// n, four digits at most, in the cells, with the point before `pointAt`
// (0 none); the rounding constant may carry a value past its range, which
// then shows the range's largest value.
void Digits(int* out, int n, int pointAt)
{
    n = std::min(n, kLargest);
    const int digits[4] = {n / 1000, n % 1000 / 100, n % 100 / 10, n % 10};
    int k = 0;
    for (int cell = 0; cell < 4; ++cell)
        out[cell] = cell == pointAt ? LcdGlyph::Point : Digit(digits[k++]);
}

// '0' and the three leading digits of n.
void LeadingZeroDigits(int* out, int n)
{
    n = std::min(n, kLargest);
    Put(out, Digit(0), Digit(n / 1000), Digit(n % 1000 / 100), Digit(n % 100 / 10));
}

void NegativeValue(int* out, float v)
{
    const int whole = Round(v);
    if (whole > -10) {
        const int m = std::min(std::abs(Round(v * 100)) + 5, 999);
        Put(out, LcdGlyph::Minus, Digit(m / 100), LcdGlyph::Point, Digit(m % 100 / 10));
    } else if (whole > -100) {
        const int m = std::min(std::abs(Round(v * 10)) + 5, 999);
        Put(out, LcdGlyph::Minus, Digit(0), Digit(m / 100), Digit(m % 100 / 10));
    } else {
        Put(out, LcdGlyph::Minus, Digit(0), Digit(0), Digit(0));
    }
}

void AnalogValue(int* out, float v)
{
    Put(out, Digit(0), Digit(0), Digit(0), Digit(0));
    if (v < 0)
        NegativeValue(out, v);
    else if (v < 10)
        Digits(out, Round(v * 1000 + 5), 1);
    else if (v == 10)
        Put(out, Digit(1), Digit(0), LcdGlyph::Point, Digit(0));
    else if (v < 100)
        Digits(out, Round(v * 100 + 5), 2);
    else if (v == 100)
        Put(out, Digit(0), Digit(1), Digit(0), Digit(0));
    else if (v < 1000)
        LeadingZeroDigits(out, Round(v * 10 + 5));
    else if (v == 1000)
        Put(out, Digit(1), Digit(0), Digit(0), Digit(0));
    else if (v < 10000)
        Digits(out, Round(v + 0.5f), 4);
    else
        Digits(out, kLargest, 4);
}

} // namespace

void CBlockRelayPanel::LookupNamedValue(const CString& name, int index, int* out)
{
    if (name != "A") {
        for (const CItemBase* item : m_program.m_Items.m_items)
            if (item->m_strName == name)
                out[0] = item->m_nValue != 0 ? 1 : 0;
        return;
    }
    // An input number outside the relay's inputs names no value.
    if (index < 1 || index > kAnalogInputs)
        return;
    // The gain and the signed offset Set Analog stored for the input.
    const float v = float(m_program.m_nAnalogGain[index - 1]) * m_program.m_fAnalogIn[index - 1]
                    + float(m_program.m_nAnalogOffset[index - 1]);
    AnalogValue(out, v);
}
