// The live value of one operand while monitoring: timers, counters and the
// analog elements' results from the relay, the analog inputs from the last
// "BRG01" read.
#include "view/monitor/CLadderValuePoll.h"

#include "view/CQM5LADDERView.h"
#include "view/monitor/MonitorPollCommands.h"

#include "grid/CounterRecord.h"
#include "grid/LadderCoilRows.h"
#include "grid/TimerRecord.h"
#include "operands/OperandFamilies.h"
#include "operands/OperandKinds.h"
#include "protocol/HexDigits.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayFrame.h"
#include "simulation/SimulationLimits.h"

using namespace monitorpoll;
using namespace simlimits;

namespace {

constexpr double kNewerFirmwareAbove = 2.5;
// Newer layouts: the value after the echoed name ("T1F0", "C1F").
constexpr int kTimerValuePos = 11;
// The older layouts place their fields three bytes earlier than the newer ones: 8 against 11 here,
// and for the counter 15, 7, 11 and 7 against 18, 10, 14 and 10.
constexpr int kTimerValuePosOld = 8;
// The long reply is four bytes longer because the gate time takes 10 to 13, which moves the six
// count digits from 10 to 14 and the ETX from 18 to 22.
constexpr int kCounterEtxShort = 18;
constexpr int kCounterEtxLong = 22;
constexpr int kCounterCountPos = 10;
constexpr int kCounterLongCountPos = 14;
constexpr int kCounterGatePos = 10;
constexpr int kCounterEtxShortOld = 15;
constexpr int kCounterCountPosOld = 7;
constexpr int kCounterLongCountPosOld = 11;
constexpr int kCounterGatePosOld = 7;
constexpr int kOneValuePos = 13;
constexpr int kAnalogOutputValuePos = 14;

} // namespace

namespace {

// T, C, G and P are decided by the second letter alone, whatever the prefix; the other letters
// count only in a pair that IsTwoLetterCoil accepts. 0 means a coil that is not polled.
int PolledCoilKind(char prefix, char letter)
{
    switch (letter) {
    case 'T': return kKindTimer;
    case 'C': return kKindCounter;
    case 'G': return kKindCompare;
    case 'P': return kKindPwm;
    }
    if (!IsTwoLetterCoil(prefix, letter))
        return 0;
    switch (letter) {
    case 'S': return kKindAddSub;
    case 'D': return kKindMulDiv;
    case 'I': return kKindPid;
    case 'X': return kKindMux;
    case 'U': return kKindModbus;
    case 'R': return prefix == 'A' ? kKindRamp : kKindDataReg;
    }
    return 0;
}

} // namespace

// The first two characters choose the kind, the hex pair after them the number. Kind 0 is the mark
// for "nothing to poll", which the callers test before they use the number.
PolledElement PolledElementOfCoil(const char* coil)
{
    const int kind = coil[1] ? PolledCoilKind(coil[0], coil[1]) : 0;
    const int number = HexPairValue(coil + 2);
    if (kind == 0 || !InPolledFamily(kind, number))
        return {0, 0};
    return {kind, number};
}

// ReadLiveValue asks this before a number is turned into an array index as number - 1, so a new
// kind needs its limit here first; an unlisted kind is refused.
bool InPolledFamily(int kind, int number)
{
    switch (kind) {
    case kKindTimer: return InFamily(number, kTimers);
    case kKindCounter: return InFamily(number, kCounters);
    case kKindCompare: return InFamily(number, kCounters);
    case kKindPwm: return InFamily(number, 2);
    case kKindAddSub: return InFamily(number, kAddSubs);
    case kKindMulDiv: return InFamily(number, kMulDivs);
    case kKindPid:
    case kKindMux:
    case kKindRamp:
    case kKindModbus: return InFamily(number, kSmallFamily);
    case kKindDataReg: return InFamily(number, kDataRegisters);
    case kKindAnalogTemp: return InFamily(number, kTemperatureInputs);
    case kKindAnalogOut: return InFamily(number, kAnalogOutputs);
    case kKindScaledAnalog:
    case kKindAnalogIn: return InFamily(number, kAnalogInputs);
    }
    return false;
}

CLadderValuePoll::CLadderValuePoll(CQM5LADDERView& view, LadderRowBand band) : m_View(view), m_Band(band)
{
}

// The band's end is exclusive and is clipped to the row count of the current format. A coil that
// stands on two rows is listed, and so polled, twice.
std::vector<PolledElement> CLadderValuePoll::ElementsOnScreen() const
{
    const LadderCoilRows rows = CoilRowsOfFormat(m_View.m_nRowFormat);
    std::vector<PolledElement> elements;
    for (int row = m_Band.first; row < m_Band.end && row < rows.rowCount; ++row) {
        const PolledElement element = PolledElementOfCoil(CoilCellOfRow(m_View.m_Text, rows, row));
        if (element.kind != 0)
            elements.push_back(element);
    }
    return elements;
}

bool CLadderValuePoll::Newer() const
{
    return CRelayFirmwareVersion::Above(m_View.m_fFirmwareVersion, kNewerFirmwareAbove);
}

// A number outside its family, and on older firmware every kind the relay
// has no read for, give 0 without an exchange.
PollRead CLadderValuePoll::ReadLiveValue(int kind, int number, int& value)
{
    // Set first, so the value stays 0 when the read is skipped or fails as well as when no
    // exchange takes place.
    value = 0;
    // Read rather than Failed: the polling loops stop at a failure, and one bad number must not
    // end the whole pass.
    if (!InPolledFamily(kind, number))
        return PollRead::Read;
    // These four kinds come before the firmware test because they work on both: timers and
    // counters have older commands, and the analog inputs are taken from values the view already
    // holds.
    switch (kind) {
    case kKindTimer:
        return ReadTimerValue(number, value);
    case kKindCounter:
        return ReadCounterValue(number, value);
    case kKindScaledAnalog:
        value = m_View.ScaledAnalogInput(number);
        return PollRead::Read;
    case kKindAnalogIn:
        // The conversion to int truncates, so the 0.1 lifts a product that falls just short: 0.29
        // coming out as 28.99999 would give 28 instead of 29.
        value = int(m_View.m_fAnalogIn[number - 1] * 100 + 0.1f);
        return PollRead::Read;
    }
    if (!Newer())
        return PollRead::Read;
    return ReadRegisterResult(kind, number, value);
}

// A timer of the paired mode reads the next timer's time too.
PollRead CLadderValuePoll::ReadTimerValue(int number, int& value)
{
    const PollRead read = ReadOneTimer(number, value);
    const BYTE* record = m_View.m_TimerTable.Record(number);
    // The record is checked for null before its mode is read, and the last timer of the family has
    // no partner to read.
    if (read == PollRead::Failed || !record || TimerMode(record) != kTimerPairMode || !InFamily(number + 1, kTimers))
        return read;
    // The partner's time is dropped here because ReadOneTimer has already stored it in
    // m_TimerState. Only its failure overrides the first timer's result; a skipped partner does
    // not.
    int next = 0;
    return ReadOneTimer(number + 1, next) == PollRead::Failed ? PollRead::Failed : read;
}

PollRead CLadderValuePoll::ReadOneTimer(int number, int& value)
{
    char letters[16];
    PollLetters(letters, "BRT", number);
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    // Taken once, so that the command sent and the position decoded belong to the same layout.
    const bool newer = Newer();
    const PollRead read = ExchangePoll(letters, newer ? kTimerRead : kTimerReadOld, reply);
    if (read == PollRead::Read) {
        value = ReplyDigits(reply, newer ? kTimerValuePos : kTimerValuePosOld, 4);
        m_View.m_TimerState[number - 1].nValue = value;
    }
    return read;
}

// The transaction has read the whole reply whichever layout it came in;
// where its ETX stands tells which. A layout of neither length changes
// nothing.
PollRead CLadderValuePoll::ReadCounterValue(int number, int& value)
{
    SCounterState& counter = m_View.m_CounterState[number - 1];
    const BYTE* record = m_View.m_CounterTable.Record(number);
    const bool gateMode = record && counterrecord::Mode(record) == counterrecord::kWindowMode;
    const bool newer = Newer();
    char letters[16];
    PollLetters(letters, "BRC", number);
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    // Newer firmware has one command for both layouts, while on older firmware the counter's mode
    // in the program selects the command.
    const int command = newer ? kCounterRead : gateMode ? kCounterReadOldLong : kCounterReadOld;
    const PollRead read = ExchangePoll(letters, command, reply);
    // Leaves before the counter's state is touched, so the last good count and gate time remain.
    if (read != PollRead::Read)
        return read;
    if (newer && ReplyEndsAt(reply, kCounterEtxShort)) {
        counter.nCount = ReplyDigits(reply, kCounterCountPos, 6);
    } else if (newer && ReplyEndsAt(reply, kCounterEtxLong)) {
        counter.nGateElapsed = ReplyDigits(reply, kCounterGatePos, 4);
        counter.nCount = ReplyDigits(reply, kCounterLongCountPos, 6);
    } else if (newer) {
        // Skipped lets the polling loop go on to the next element.
        return PollRead::Skipped;
    } else {
        if (gateMode)
            counter.nGateElapsed = ReplyDigits(reply, kCounterGatePosOld, 4);
        // The command followed the mode, but the count's place follows the reply: with ETX at 15
        // the count is at 7 to 12, otherwise at 11 to 16, behind the gate time.
        const bool shortLayout = FirstReplyEtx(reply) == kCounterEtxShortOld;
        counter.nCount = ReplyDigits(reply, shortLayout ? kCounterCountPosOld : kCounterLongCountPosOld, 6);
    }
    value = counter.nCount;
    return PollRead::Read;
}

// "HR", the family's letters, the number and "01": one signed value (the
// analog outputs' without a sign).
PollRead CLadderValuePoll::ReadRegisterResult(int kind, int number, int& value)
{
    const TwoLetterFamily* family = nullptr;
    for (const TwoLetterFamily& f : kTwoLetterFamilies)
        if (f.kind == kind)
            family = &f;
    // A kind without letters in the table cannot be asked for, so it gives 0 and counts as read.
    if (!family)
        return PollRead::Read;
    char letters[16];
    // The closing "01" asks for one value, where the four-value reads send "04". The joined string
    // is a temporary that lives until the call returns, so its c_str() must not be kept.
    PollLetters(letters, (CString("HR") + family->letters).c_str(), number, "01");
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    const PollRead read = ExchangePoll(letters, kOneValueRead, reply);
    if (read != PollRead::Read)
        return read;
    const int index = number - 1;
    // An analog output's five digits start at 14, one place after the position where the signed
    // values begin.
    value = kind == kKindAnalogOut ? ReplyDigits(reply, kAnalogOutputValuePos, 5) : ReplySigned(reply, kOneValuePos);
    // Keeps the result in the view's state as well; a kind with no case here is handed back
    // through value alone.
    switch (kind) {
    case kKindAnalogTemp:
        m_View.m_anTempRaw[index] = value;
        // The raw value is in hundredths: 2350 becomes 23.5.
        m_View.m_fTempIn[index] = value * 0.01f;
        break;
    case kKindAnalogOut: m_View.m_AqValue[index] = value; break;
    case kKindAddSub: m_View.m_AddSubState[index].nResult = value; break;
    case kKindMulDiv: m_View.m_MulDivState[index].nResult = value; break;
    case kKindPid: m_View.m_PidState[index].nResult = value; break;
    case kKindMux: m_View.m_MuxState[index].nResult = value; break;
    case kKindRamp: m_View.m_RampState[index].nResult = value; break;
    case kKindDataReg: StoreRegisterValue(index, value); break;
    }
    return read;
}

// The register's value where the scan keeps it, and in its working record,
// which its label shows.
void CLadderValuePoll::StoreRegisterValue(int index, int value)
{
    // The index counts from 0 and is not checked here, so callers pass the register number less
    // one: register 0xD0 is stored at 207.
    m_View.m_DRValues[index][0] = value;
    m_View.m_DataRegState[index].nValue = value;
}
