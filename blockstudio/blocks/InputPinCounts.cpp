/*
 * Gives pin counts by type code and mode through plain switches that keep no state. ModePinCount
 * adds the two counts, so a change to either table also changes the total.
 */
#include "blocks/InputPinCounts.h"

#include "blocks/BlockTypes.h"

int InputPinCount(int type, int mode)
{
    switch (type) {
    case BlockType::Pwm:
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        return 4;
    case BlockType::Shift:
    case BlockType::RSTrigger:
    case BlockType::Xor:
    case BlockType::DataRegister:
        return 2;
    case BlockType::Timer:
        return mode == 0 || mode == 4 || mode == 7 ? 2 : 3;
    case BlockType::Counter:
        return mode == 7 ? 5 : 4;
    case BlockType::AnalogCompare:
        return mode == 3 || mode == 4 || mode == 6 || mode == 7 ? 3 : 4;
    case BlockType::And:
    case BlockType::AndEdge:
    case BlockType::Nand:
    case BlockType::NandEdge:
    case BlockType::Or:
    case BlockType::Nor:
        return 3;
    case BlockType::Pid:
    case BlockType::Multiplexer:
        return 7;
    case BlockType::Ramp:
        return 10;
    // Unlisted codes land here too, so an unknown type counts as having one input.
    default:
        return 1;
    }
}

int OutputPinCount(int type, int mode)
{
    // The range test needs the codes from Hmi to DataLink to stay consecutive.
    if (type >= BlockType::Hmi && type <= BlockType::DataLink)
        return 0;
    switch (type) {
    case BlockType::Timer:
        return mode == 6 ? 3 : 2;
    case BlockType::Counter:
    case BlockType::DataRegister:
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp:
        return 2;
    default:
        return 1;
    }
}

int ModePinCount(int type, int mode)
{
    // A timer in mode 6 gives 3 + 3 = 6, a counter in mode 7 gives 2 + 5 = 7.
    return OutputPinCount(type, mode) + InputPinCount(type, mode);
}
