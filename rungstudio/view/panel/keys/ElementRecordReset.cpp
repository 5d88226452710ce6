// An element's parameters back to the defaults of its kind, as the reset
// question on an element page asks.
#include "view/panel/keys/EditorOkSteps.h"

#include "grid/CLadderGrid.h"

#include <algorithm>

namespace {

constexpr BYTE kLow[2] = {'L', 'o'};
constexpr int kTimerModeBothInputs = 7;

void ResetTimer(BYTE* r, int number)
{
    r[0] = BYTE(0x80 + number);
    const bool paired = (r[1] >> 4) == kTimerModeBothInputs;
    r[1] = paired ? 0x71 : 0x11;
    r[2] = r[3] = 0;
    if (!paired)
        std::copy(kLow, kLow + 2, r + 4);
    std::fill(r + 6, r + 10, BYTE(0));
}

} // namespace

namespace EditorOk {

void ResetElementRecord(CLadderGrid& grid, char prefix, char kind, int number, int modelCode)
{
    switch (kind) {
    case 'T':
        if (BYTE* r = grid.m_TimerTable.Record(number))
            ResetTimer(r, number);
        break;
    case 'C':
        grid.m_CounterTable.SetRecordDefaults(number, {0x10, 0, 0, 'L', 'o', 'L', 'o', 0, 0});
        break;
    case 'G': {
        // Sources A01 and A02 (0xF3), as the program's defaults have them.
        const BYTE first = BYTE(CLadderGrid::CompareInputBase(modelCode));
        grid.m_CompareTable.SetRecordDefaults(number, {0x10, 0, 0, first, BYTE(first + 1), 0xF3, 0xF3, 0, 0});
        break;
    }
    case 'R':
        if (prefix != 'A' && prefix != 'D')
            grid.m_RtcTable.SetRecordDefaults(number, {0x10, 7, 7, 0, 0, 0, 0, 0, 0});
        break;
    default:
        break;
    }
}

} // namespace EditorOk
