/*
 * Turns a record's command index, an input ordinal and, for some records, the block's mode into
 * the bytes where that input's operand goes. FillNewInputSlots asks FindNewInputSlot about each
 * connected input, skips kind None and writes the text as the slot's kind demands, while the three
 * predicates at the end vary that writing by record. The positions must agree with the layouts of
 * the record writers, because operands overwrite what those put there.
 */
#include "view/transfer/NewInputSlots.h"

#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "protocol/RelayCommandTable.h"

#include <initializer_list>

namespace {

InputSlot Plain(int pos) { return { SlotKind::Plain, pos }; }
InputSlot Padded(int pos) { return { SlotKind::Padded, pos }; }
InputSlot Whole(int pos) { return { SlotKind::Whole, pos }; }
// The text begins right after the flag byte. The default bounds 0 and -1 stand for an empty range.
InputSlot LinkedPlain(int flag, int blankFirst = 0, int blankLast = -1)
{
    return { SlotKind::LinkedPlain, flag + 1, flag, blankFirst, blankLast };
}
InputSlot LinkedWhole(int flag, int blankFirst = 0, int blankLast = -1)
{
    return { SlotKind::LinkedWhole, flag + 1, flag, blankFirst, blankLast };
}

// The slot of the ordinal in a list of slots for inputs 1, 2, ...
InputSlot Nth(std::initializer_list<InputSlot> slots, int ordinal)
{
    // A pin label that is no number reaches this as 0 and gets no slot, like an ordinal past the
    // end of the list.
    if (ordinal < 1 || ordinal > int(slots.size()))
        return {};
    return slots.begin()[ordinal - 1];
}

InputSlot TimerSlot(const CTimer& timer, int ordinal)
{
    switch (timer.m_nMode) {
    case 0:
    case 4:
    case 7:
        // Timer records are not in BlanksFourthByte, so the range 29-30 clears the last preset
        // digits instead: "A01" then fills 27-29 and byte 30 stays blank.
        return Nth({ Plain(15), LinkedPlain(26, 29, 30) }, ordinal);
    case 6:
        return Nth({ Plain(15), LinkedPlain(22, 25, 26), LinkedPlain(30, 33, 34) }, ordinal);
    default:
        // These modes have a second plain input, which moves the preset to ordinal 3: ordinal 2
        // goes to byte 22 here but to flag 26 in mode 0.
        return Nth({ Plain(15), Plain(22), LinkedPlain(26, 29, 30) }, ordinal);
    }
}

// Modes 6 and 7 count a high-speed input, which comes first in the record.
InputSlot CounterSlot(const CCounter& counter, int ordinal)
{
    const int mode = counter.m_nMode;
    const bool highSpeed = mode == 6 || mode == 7;
    const bool gate = mode == 7;
    InputSlot first = Plain(highSpeed ? 21 : 15);
    // 'I' is put at byte 21 before the text. A source beginning with "HS" adds its digits at 22-23
    // and keeps the letter; any other plain text overwrites it.
    first.highSpeedLetter = highSpeed;
    return Nth({ first,
                 Plain(highSpeed ? 15 : 21),
                 gate ? LinkedPlain(25) : Plain(25),
                 gate ? LinkedPlain(30, 34, 36) : LinkedPlain(29, 33, 35),
                 LinkedPlain(37, 41, 43) },
               ordinal);
}

InputSlot CompareSlot(const CAnalogCompare& compare, int ordinal)
{
    const int mode = compare.m_nMode;
    // In these modes the third input drives the reference at 32; in the others it drives the
    // second value at 27 and the reference needs ordinal 4.
    const bool thirdLate = mode == 3 || mode == 4 || mode == 6 || mode == 7;
    return Nth({ Whole(15), LinkedPlain(22), thirdLate ? LinkedPlain(32) : LinkedPlain(27),
                 LinkedPlain(32) },
               ordinal);
}

} // namespace

InputSlot FindNewInputSlot(const CItemBase& block, int commandIndex, int ordinal)
{
    switch (commandIndex) {
    case RELAY_CMD_RECORD_LOGIC:
        return Nth({ Plain(13), Plain(17), Plain(21) }, ordinal);
    case RELAY_CMD_RECORD_TRUTH_TABLE:
        return Nth({ Plain(13), Plain(17), Plain(21), Plain(25) }, ordinal);
    case RELAY_CMD_RECORD_TIMER:
        // A block of another class gets no slot rather than a wrong cast.
        if (auto* timer = dynamic_cast<const CTimer*>(&block))
            return TimerSlot(*timer, ordinal);
        return {};
    case RELAY_CMD_RECORD_COUNTER:
        if (auto* counter = dynamic_cast<const CCounter*>(&block))
            return CounterSlot(*counter, ordinal);
        return {};
    case RELAY_CMD_RECORD_COMPARE:
        if (auto* compare = dynamic_cast<const CAnalogCompare*>(&block))
            return CompareSlot(*compare, ordinal);
        return {};
    case RELAY_CMD_RECORD_CLOCK:
        // The ordinal is ignored: any connected input of a clock goes to the same slot, as for the
        // MODBUS record.
        return Plain(15);
    case RELAY_CMD_RECORD_ADD_MUL:
        return Nth({ Whole(15), LinkedWhole(19), LinkedWhole(26), LinkedWhole(33) }, ordinal);
    case RELAY_CMD_RECORD_PID:
        return Nth({ Whole(15), LinkedWhole(20), LinkedWhole(27), LinkedWhole(34), LinkedWhole(40),
                     LinkedWhole(46), LinkedWhole(52) },
                   ordinal);
    case RELAY_CMD_RECORD_MUX:
        return Nth({ Whole(15), Whole(20), Whole(24), LinkedWhole(28), LinkedWhole(35),
                     LinkedWhole(42), LinkedWhole(49) },
                   ordinal);
    case RELAY_CMD_RECORD_RAMP:
        return Nth({ Whole(15), Whole(20), Whole(24), LinkedWhole(28), LinkedWhole(35),
                     LinkedWhole(42), LinkedWhole(49), LinkedWhole(55), LinkedWhole(61),
                     LinkedWhole(67) },
                   ordinal);
    case RELAY_CMD_RECORD_REGISTER:
        return Nth({ Whole(15), LinkedWhole(19) }, ordinal);
    case RELAY_CMD_RECORD_MODBUS:
        return Whole(15);
    case RELAY_CMD_COIL_WRITE:
    case RELAY_CMD_TEXT_SCREEN_WRITE:
    case RELAY_CMD_PWM_WRITE:
        // Data links come here too, since EncodeDataLink looks up its slots under the coil index.
        return Padded(10);
    case RELAY_CMD_PWM_TABLE_WRITE:
        return Nth({ Whole(10), Whole(17), Whole(21), Whole(25) }, ordinal);
    case RELAY_CMD_SHIFT_WRITE:
        return Nth({ Whole(10), Whole(14) }, ordinal);
    case RELAY_CMD_ANALOG_OUTPUT_WRITE:
        // The blanked range 14-19 spans the whole set value, so a shorter operand name leaves no
        // digits behind.
        return Nth({ LinkedWhole(13, 14, 19) }, ordinal);
    default:
        return {};
    }
}

bool BlanksFourthByte(int commandIndex)
{
    // In a compare record this clears the last digit of a linked five-byte value, for which
    // CompareSlot gives no blank range.
    return commandIndex == RELAY_CMD_RECORD_LOGIC || commandIndex == RELAY_CMD_RECORD_TRUTH_TABLE
        || commandIndex == RELAY_CMD_RECORD_COMPARE;
}

bool TestsLinkedText(int commandIndex)
{
    return commandIndex == RELAY_CMD_RECORD_TIMER || commandIndex == RELAY_CMD_RECORD_COUNTER;
}

bool TakesHighSpeedDigits(int commandIndex)
{
    return commandIndex == RELAY_CMD_RECORD_COUNTER;
}
