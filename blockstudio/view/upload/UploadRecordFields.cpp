/*
 * Readers that turn characters at fixed offsets of a reply into numbers; none of them tests an
 * offset against the reply's length, so the caller must keep within it.
 */
#include "view/upload/UploadRecordFields.h"

#include "protocol/HexDigits.h"

#include <cstdlib>
#include <string>

namespace UploadField {

int Digit(const BYTE* reply, int at)
{
    return reply[at] - '0';
}

int TwoDigits(const BYTE* reply, int at)
{
    return Digit(reply, at) * 10 + Digit(reply, at + 1);
}

int Decimal(const BYTE* reply, int first, int last)
{
    const std::string text(reinterpret_cast<const char*>(reply) + first, size_t(last - first + 1));
    return std::atoi(text.c_str());
}

int Hex2(const BYTE* reply, int at)
{
    return HexCharPairValue(reply + at);
}

int HexDigits(const BYTE* reply, int at, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 16 + HexDigitValue(char(reply[at + i]));
    return value;
}

bool Slot(const BYTE* reply, int flag, int first, int last, int& value)
{
    if (reply[flag] != '0')
        return false;
    // Only this path writes value, so a default set by the caller survives any other flag.
    value = Decimal(reply, first, last);
    return true;
}

void SplitTime(int hhmm, int& hour, int& minute)
{
    // 1345 gives hour 13 and minute 45.
    hour = hhmm / 100;
    minute = hhmm % 100;
}

} // namespace UploadField
