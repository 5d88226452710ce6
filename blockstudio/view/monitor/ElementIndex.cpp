/*
 * Turns element names into numbers and numbers into fixed-width hexadecimal text.
 */
#include "view/monitor/ElementIndex.h"

#include "view/monitor/CMonitorPollCycle.h"

#include "core/CString.h"

#include <cstdlib>

int ParseElementIndex(const CString& name)
{
    if (!name.IsEmpty() && name[0] == 'B')
        return atoi(name.Mid(1).c_str());
    return int(std::strtol(name.Right(2).c_str(), nullptr, 16));
}

void CMonitorPollCycle::FormatHexField(int value, char* out, int width)
{
    // Digits are written from the right: 0x1A3 gives "01A3" in width 4 and "A3" in width 2.
    unsigned digits = unsigned(value);
    for (int pos = width - 1; pos >= 0; --pos) {
        out[pos] = "0123456789ABCDEF"[digits & 0xF];
        digits >>= 4;
    }
}
