// The relay model codes of the suite's model table: the one-byte code a
// relay reports for its model, by the model's position in the model files.
// Bits of a code: 0x02 separate display unit, 0x04 PWM outputs, 0x08 no
// analog values and no fast counters, 0x10 large unit (12 inputs, 8 outputs, extension), 0x20
// data link port, 0x40 eight inputs on a small unit (I09 and I0A).
#include "models/BrandModelCodes.h"

namespace {
const BYTE kModelCodes[] = {
    0x00,   // TR-06D
    0x08,   // TR-06A
    0x02,   // TR-06D-R
    0x48,   // TR-08D
    0x4A,   // TR-08D-R
    0x14,   // TR-12D
    0x18,   // TR-12A
    0x34,   // TR-12D-N
};
} // namespace

int RelayModelCount()
{
    return int(sizeof(kModelCodes) / sizeof(kModelCodes[0]));
}

BYTE RelayModelCode(int modelIndex)
{
    return modelIndex >= 0 && modelIndex < RelayModelCount() ? kModelCodes[modelIndex] : 0;
}
