/*
 * Converts between the numbers of the analog dialogs and their texts, and checks limits and
 * channels. AqScaledText builds on AqScaledValue; the other functions stand alone and keep no
 * state.
 */
#include "dialogs/analog/AnalogTexts.h"

#include "blocks/OperandNumber.h"

#include <cmath>
#include <cstdlib>

namespace {

const int kGainLimit = 999;
const double kAqScale = 0.24420024;   // thousandths of full scale per raw step
const int kAqCurrentLimit = 2047;
const int kAqVoltageLimit = 4095;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

// The sign comes from the flag alone: offset -25 with the flag set gives "+25".
CString OffsetText(int offset, int plus)
{
    CString text;
    text.Format("%s%d", plus ? "+" : "-", std::abs(offset));
    return text;
}

int OffsetValue(const CString& text) { return std::atoi(text); }

// Zero has no sign as a number, so "-0" keeps its minus only through this flag. An empty text
// counts as plus.
int OffsetPlusFlag(const CString& text) { return text.GetLength() > 0 && text[0] == '-' ? 0 : 1; }

bool IsGainText(const CString& text)
{
    // Checking the length first keeps the number small enough for atoi.
    if (text.GetLength() > 3)
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!IsDigit(text[i]))
            return false;
    }
    return std::atoi(text) <= kGainLimit;
}

int AqScaledValue(int raw) { return int(std::floor(raw * kAqScale + 0.5)); }

CString AqScaledText(int raw)
{
    CString digits;
    // Padding to four digits fixes where the point goes: raw 100 scales to 24, becomes "0024" and
    // then "00.24".
    digits.Format("%.4d", AqScaledValue(raw));
    return digits.Left(2) + "." + digits.Mid(2);
}

int AqValueLimit(int mode) { return mode == 1 || mode == 3 ? kAqCurrentLimit : kAqVoltageLimit; }

int AnalogChannelIndex(const CString& name, int prefixLength, int channels)
{
    const int channel = OperandNumberInName(name, prefixLength);
    return channel >= 1 && channel <= channels ? channel - 1 : -1;
}
