// The current values of a monitored relay with firmware above 2.5: analog
// inputs, timers, counters, comparator inputs and the register blocks.
#include "view/CTamblePCView.h"

#include "view/monitor/MonitorCycle.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CTimer.h"
#include <algorithm>

using namespace MonitorCycle;

namespace {

constexpr int CMD_TIMER_VALUE = 126;
constexpr int CMD_COUNTER_VALUE = 127;
constexpr int CMD_GATE_COUNTER_VALUE = 128;
constexpr int CMD_REGISTER = 123;
constexpr int CMD_FOUR_REGISTERS = 124;
constexpr int CMD_FIFTEEN_REGISTERS = 125;
// Value k of a register reply, counted from 0, starts at byte 13 + 6 * k.
constexpr int kRegistersAt = 13;
constexpr int kRegisterDigits = 6;
constexpr int kLowRegisters = 15;   // registers 1-15 come in one read, 16-30 in another

// The number follows the letters as two hexadecimal digits, so timer 16 asks with "BRT10". The
// digits array has no terminating zero, which is why its length is passed to the string.
CString NumberedRequest(const char* letters, int number, const char* tail = "")
{
    char digits[2];
    CMonitorPollCycle::FormatHexField(number, digits, 2);
    return CString(letters) + CString(digits, 2) + tail;
}

CString TimerRequest(int number)
{
    return NumberedRequest("BRT", number);
}

CString CounterRequest(int number)
{
    return NumberedRequest("BRC", number);
}

// Both times of a two-time timer are read under the same command index here. With values at byte
// 10, a timer's digits are bytes 11 to 14, and a counter's short layout has its ETX at byte 18.
const ValueReads kValueReads = { TimerRequest, CounterRequest, CMD_TIMER_VALUE, CMD_TIMER_VALUE,
                                 CMD_COUNTER_VALUE, CMD_GATE_COUNTER_VALUE, 10 };

bool ComparesTwoValues(int mode)
{
    // Modes 0 to 2 and 5 use Ax and Ay; every other mode above 2 uses Ax alone.
    return mode <= 2 || mode == 5;
}

// Ax (and Ay) from a wired pin, else the constant of the dialog; in the
// one-value modes only a wired Ax, unclamped.
void PollComparator(CTamblePCView& view, CAnalogCompare& comparator)
{
    const CString& name = comparator.m_strName;
    if (!ComparesTwoValues(comparator.m_nMode)) {
        // With pin 2 unwired the last value stays, as these modes do not fall back to the dialog's
        // constant.
        if (view.m_Evaluation.GetInputPinBit(name, 2))
            comparator.m_fCurrent1 = view.GetInputPinValue(name, 2, 4) * 0.01f;
        return;
    }
    const auto wiredOr = [&](int pin, float constant) {
        // The constant is already in the block's unit and is returned unscaled; only the pin's
        // number is in hundredths.
        if (!view.m_Evaluation.GetInputPinBit(name, pin))
            return constant;
        // A pin number of 12345 is held to 9999 and gives 99.99; a negative one gives 0.
        return std::clamp(view.GetInputPinValue(name, pin, 4), 0, 9999) * 0.01f;
    };
    comparator.m_fCurrent1 = wiredOr(2, comparator.m_fAxValue);
    comparator.m_fCurrent2 = wiredOr(3, comparator.m_fAyValue);
}

// Which register tables the diagram needs.
struct RegisterNeeds {
    // The flags are only ever set, so one block that needs a table is enough and any further ones
    // cost no extra exchange.
    bool at = false;
    bool aq = false;
    bool pidLow = false;
    bool pidHigh = false;
    bool arLow = false;
    bool arHigh = false;

    void Note(const CItemBase& block)
    {
        at = at || block.m_nType == BlockType::AtInput;
        aq = aq || block.m_nType == BlockType::AqOutput;
        // The conditional picks which flag is set: number 15 marks the low table, number 16 the
        // high one.
        if (const auto* pid = dynamic_cast<const CPID*>(&block))
            (pid->m_nNumber <= kLowRegisters ? pidLow : pidHigh) = true;
        if (const auto* ramp = dynamic_cast<const CAR*>(&block))
            (ramp->m_nNumber <= kLowRegisters ? arLow : arHigh) = true;
    }
};

// The first pass: every value but those of the register blocks. False when
// an exchange failed.
bool PollFirstPass(CTamblePCView& view, RegisterNeeds& needs)
{
    // ForEachBlock cannot be left early, so after a failed exchange this flag makes the remaining
    // calls return at once.
    bool ended = false;
    ForEachBlock(view, [&](CItemBase& block) {
        if (ended)
            return;
        needs.Note(block);
        // Only Poll::Ended stops the pass. A skipped timer or counter keeps its old value and the
        // next block is still polled.
        if (auto* timer = block.m_nType == BlockType::Timer ? dynamic_cast<CTimer*>(&block) : nullptr)
            ended = PollTimer(*timer, kValueReads) == Poll::Ended;
        else if (auto* counter = block.m_nType == BlockType::Counter ? dynamic_cast<CCounter*>(&block) : nullptr)
            ended = PollCounter(*counter, kValueReads) == Poll::Ended;
        else if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
            PollComparator(view, *comparator);
        else
            TakeAnalogValue(view, block);
    });
    return !ended;
}

bool ReadRegisters(const char* letters, int commandIndex, int count, int* values)
{
    BYTE reply[kReplyBufferSize] = {};
    if (!Exchange(letters, commandIndex, reply))
        return false;
    // The second value, k = 1, is read from bytes 19 to 24. The caller's array must have room for
    // count values.
    for (int k = 0; k < count; ++k) {
        const int first = kRegistersAt + kRegisterDigits * k;
        values[k] = TextNumber(reply, first, first + kRegisterDigits - 1);
    }
    return true;
}

bool ReadRegisterTables(CTamblePCView& view, const RegisterNeeds& needs)
{
    // The letters carry the first register and the number of registers in hexadecimal: "HRPI100F"
    // starts at 16 and asks for 15. Its values therefore go in behind the 15 low ones, which keeps
    // register n at index n - 1.
    CMonitorPollCycle& cycle = view.m_PollCycle;
    const struct {
        bool needed;
        const char* letters;
        int commandIndex;
        int count;
        int* values;
    } reads[] = {
        { needs.at, "HRAT0104", CMD_FOUR_REGISTERS, 4, view.m_nAtValue },
        { needs.aq, "HRAQ0104", CMD_FOUR_REGISTERS, 4, view.m_nAqValue },
        { needs.pidLow, "HRPI010F", CMD_FIFTEEN_REGISTERS, kLowRegisters, cycle.m_anPidValue },
        { needs.pidHigh, "HRPI100F", CMD_FIFTEEN_REGISTERS, kLowRegisters, cycle.m_anPidValue + kLowRegisters },
        { needs.arLow, "HRAR010F", CMD_FIFTEEN_REGISTERS, kLowRegisters, cycle.m_anArValue },
        { needs.arHigh, "HRAR100F", CMD_FIFTEEN_REGISTERS, kLowRegisters, cycle.m_anArValue + kLowRegisters },
    };
    // A failure ends the reads, but tables read before it already hold their new values.
    for (const auto& read : reads) {
        if (read.needed && !ReadRegisters(read.letters, read.commandIndex, read.count, read.values))
            return false;
    }
    return true;
}

bool ReadRegister(const char* family, int number, int& value)
{
    BYTE reply[kReplyBufferSize] = {};
    // The tail "01" asks for a single register, so its six digits are bytes 13 to 18. A failed
    // exchange leaves value as it was.
    if (!Exchange(NumberedRequest(family, number, "01"), CMD_REGISTER, reply))
        return false;
    value = TextNumber(reply, kRegistersAt, kRegistersAt + kRegisterDigits - 1);
    return true;
}

// Register 16 is entry 15, the first one of the high read. A number outside 1 to count returns the
// block's own value, so assigning the result changes nothing.
int TableEntry(const int* table, int count, int number, int unchanged)
{
    return number >= 1 && number <= count ? table[number - 1] : unchanged;
}

// The register blocks: AT and AQ from their tables, DR, AS, MD and MX each
// by its own read, PID and AR from their tables. False when a read failed.
bool TakeRegisterValue(CTamblePCView& view, CItemBase& block)
{
    // The last character need not be a digit: what it gives then lies outside 1 to 4, and
    // TableEntry turns it down.
    const int channel = block.m_strName.IsEmpty() ? 0 : block.m_strName.Right(1)[0] - '0';
    const CMonitorPollCycle& registers = view.m_PollCycle;
    const int registerCount = CMonitorPollCycle::kMonitorRegisters;
    if (auto* at = block.m_nType == BlockType::AtInput ? dynamic_cast<CAT*>(&block) : nullptr)
        at->m_nCurrent = TableEntry(view.m_nAtValue, 4, channel, at->m_nCurrent);
    else if (auto* aq = block.m_nType == BlockType::AqOutput ? dynamic_cast<CAQ*>(&block) : nullptr)
        aq->m_nCurrent = TableEntry(view.m_nAqValue, 4, channel, aq->m_nCurrent);
    else if (auto* dr = dynamic_cast<CDR*>(&block))
        return ReadRegister("HRDR", dr->m_nNumber, dr->m_nCurrent);
    else if (auto* arithmetic = dynamic_cast<CArithmeticBlock*>(&block))
        return ReadRegister(block.m_nType == BlockType::AddSubtract ? "HRAS" : "HRMD",
                            arithmetic->m_nNumber, arithmetic->m_nResult);
    else if (auto* mx = dynamic_cast<CMX*>(&block))
        return ReadRegister("HRMX", mx->m_nNumber, mx->m_nCurrent);
    else if (auto* pid = dynamic_cast<CPID*>(&block))
        pid->m_nOutput = TableEntry(registers.m_anPidValue, registerCount, pid->m_nNumber, pid->m_nOutput);
    else if (auto* ramp = dynamic_cast<CAR*>(&block))
        ramp->m_nOutput = TableEntry(registers.m_anArValue, registerCount, ramp->m_nNumber, ramp->m_nOutput);
    // Blocks served from a table, and blocks of no register type, need no exchange here and so
    // cannot fail.
    return true;
}

} // namespace

// The order matters. The analog inputs are read first because the first pass hands them to the
// blocks. That pass also notes which register tables the diagram needs, and those must be filled
// before the last loop takes values from them. A failure in one step keeps the later ones from
// running.
BOOL CMonitorPollCycle::PollBlockStates()
{
    RegisterNeeds needs;
    if (!ReadAnalogInputs(m_View) || !PollFirstPass(m_View, needs) || !ReadRegisterTables(m_View, needs))
        return FALSE;
    bool ended = false;
    // Once ended is set, the short circuit skips TakeRegisterValue, so no further request goes out
    // after a failed one.
    ForEachBlock(m_View, [&](CItemBase& block) { ended = ended || !TakeRegisterValue(m_View, block); });
    return !ended;
}
