/*
 * Tells the frame builder where an input's operand goes. FindOldInputSlot picks a table by command
 * index, the timer, counter and comparator tables also depend on the block's mode, and the input's
 * ordinal picks the entry. The positions have to match the blanks and number fields that the
 * record and operand writers lay down first, since the operands are written over them.
 */
#include "view/transfer/OldInputSlots.h"

#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"

namespace {

OldInputSlot Plain(int pos)
{
    OldInputSlot slot;
    slot.found = true;
    slot.pos = pos;
    return slot;
}

// An analog operand in a number field: its three characters, then blanks
// over the rest of the field.
OldInputSlot Analog(int pos, int blankLast)
{
    OldInputSlot slot = Plain(pos);
    slot.analog = true;
    slot.blankFirst = pos + 3;
    slot.blankLast = blankLast;
    return slot;
}

OldInputSlot CounterInput1(int pos)
{
    // The 'I' lasts only for a source whose name starts with HS: FillOldInputSlots then writes
    // just the last two characters behind it, so HS01 at 18 gives I01. Another operand is written
    // from pos itself and replaces the letter.
    OldInputSlot slot = Plain(pos);
    slot.highSpeedLetter = true;
    return slot;
}

// Slots in the order of the inputs, from input 1.
OldInputSlot Nth(std::initializer_list<OldInputSlot> slots, int ordinal)
{
    // An ordinal outside the list, such as the 0 that atoi gives for a label without a number,
    // yields a slot with found false, and the input is skipped.
    if (ordinal < 1 || ordinal > int(slots.size()))
        return OldInputSlot();
    return *(slots.begin() + (ordinal - 1));
}

OldInputSlot TimerSlot(int mode, int ordinal)
{
    switch (mode) {
    case 0: case 4: case 7: return Nth({ Plain(15), Analog(22, 26) }, ordinal);
    case 6: return Nth({ Plain(17), Analog(21, 25), Analog(27, 31) }, ordinal);
    default: return Nth({ Plain(15), Plain(18), Analog(22, 26) }, ordinal);
    }
}

OldInputSlot CounterSlot(int mode, int ordinal)
{
    switch (mode) {
    // Inputs 1 and 2 change places against the default modes: input 1 goes to 18 and input 2 to
    // 15.
    case 6: return Nth({ CounterInput1(18), Plain(15), Plain(21), Analog(24, 29) }, ordinal);
    case 7:
        return Nth({ CounterInput1(18), Plain(15), Analog(21, 25), Analog(26, 31), Analog(32, 37) },
                   ordinal);
    default: return Nth({ Plain(15), Plain(18), Plain(21), Analog(24, 29) }, ordinal);
    }
}

// Modes 3 and 4 compare with a fixed channel, so their input 3 moves to the
// reference field.
OldInputSlot CompareSlot(int mode, int ordinal)
{
    const bool fixedFirst = mode == 3 || mode == 4;
    // Analog(21, 23) fills its field exactly: blanks would run from 24 to 23, an empty range. In
    // the reference field the operand takes 24-26 and one blank follows at 27.
    OldInputSlot third = fixedFirst ? Analog(24, 27) : Analog(21, 23);
    return Nth({ Plain(15), Analog(18, 20), third, Analog(24, 27) }, ordinal);
}

} // namespace

// The casts rely on the command index fitting the block's type, so pass the slots index from
// COldBlockRecord::Write, not the send index.
OldInputSlot FindOldInputSlot(const CItemBase& block, int commandIndex, int ordinal)
{
    switch (commandIndex) {
    case kOldLogicRecord: return Nth({ Plain(12), Plain(15), Plain(18) }, ordinal);
    case kOldTimerRecord: return TimerSlot(static_cast<const CTimer&>(block).m_nMode, ordinal);
    case kOldCounterRecord: return CounterSlot(static_cast<const CCounter&>(block).m_nMode, ordinal);
    // The ordinal is ignored: a clock's input goes to 15 whatever its label.
    case kOldClockRecord: return Plain(15);
    case kOldCompareRecord:
        return CompareSlot(static_cast<const CAnalogCompare&>(block).m_nMode, ordinal);
    case kOldCoilWrite:
    case kOldTextScreenWrite:
    case kOldDataLinkWrite: return Plain(10);
    case kOldPwmWrite:
    case kOldShiftWrite: return Nth({ Plain(10), Plain(13), Plain(16), Plain(19) }, ordinal);
    default: return OldInputSlot();
    }
}
