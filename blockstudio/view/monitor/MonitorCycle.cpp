/*
 * Asks the linked relay for operand states and for analog, timer and counter values, and moves the
 * answers into the view, its blocks and the panel tables. Replies to the family reads stay in the
 * view's m_PollCycle, one buffer per family beside the number of operands it covers. FamilyState
 * serves single operands from those buffers, to TakeBlockState for the diagram and to
 * FillPanelTables for the panel. The family reads therefore have to come first in a cycle, or the
 * states taken are those of an earlier one. Timers, counters and analog inputs bypass these
 * buffers and are decoded straight from their replies.
 */
#include "view/monitor/MonitorCycle.h"

#include "view/CTamblePCView.h"
#include "view/monitor/ElementIndex.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"
#include "blocks/CItemBase.h"
#include "blocks/CV.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "link/CLinkedView.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace MonitorCycle {

namespace {

// Operand n of a family lies at kDataStart - 1 + n, so operand 1 is byte 7.
constexpr int kDataStart = 7;
constexpr int kModeRunPos = 7;
constexpr int kAnalogInputs = 8;
constexpr int kAnalogInputsAt = 7;
constexpr int kAnalogInputDigits = 4;
// Without a Z read the start of the Z buffer reads as off.
constexpr int kUnreadFamilyFill = 40;
// The comparison with this limit is strict: the text "1.65" itself still counts as firmware
// without a Z read.
constexpr float kNewestUnreadZFirmware = 1.65f;
// The ETX search covers bytes 0 to 19, so a short counter layout is recognised only while valuesAt
// + 8 stays below 20.
constexpr int kCounterLayoutSearch = 20;
constexpr int kShortCounterEtxAfter = 8;

constexpr int CMD_FAMILY_SHORT = 46;
constexpr int CMD_FAMILY_8 = 48;
constexpr int CMD_FAMILY_12 = 49;
constexpr int CMD_FAMILY_Z = 71;
constexpr int CMD_ANALOG_INPUTS = 43;

// For 'I' the request letters are "CRIFF". The command index matters twice: for the exchange, and
// for DataLength, which derives from it how many operands the reply covers. A failed exchange
// leaves the family's previous buffer and count in place.
bool ReadFamily(CTamblePCView& view, int family, char letter, int commandIndex)
{
    BYTE reply[kReplyBufferSize] = {};
    const CString letters = CString("CR") + letter + "FF";
    if (!Exchange(letters, commandIndex, reply))
        return false;
    KeepFamilyReply(view, family, reply, commandIndex);
    return true;
}

// Fills bytes 0 to 39 with '0' and declares 40 - 7 = 33 operands, so operand 33 reads byte 39, the
// last one filled. Both values have to change together.
void MarkFamilyOff(CTamblePCView& view, int family)
{
    std::memset(view.m_PollCycle.m_achMonitorReply[family], '0', kUnreadFamilyFill);
    view.m_PollCycle.m_anMonitorReplyStates[family] = kUnreadFamilyFill - kDataStart;
}

bool ReadsKeys(const CTamblePCView& view)
{
    return view.m_PollCycle.m_MonitorInputs.firmwareText > kNewestUnreadZFirmware;
}

// Each entry is passed in as its own fallback, so operands beyond the kept reply keep the state
// they had.
void FillTable(const CTamblePCView& view, int family, int* table, int count)
{
    for (int i = 0; i < count; ++i)
        table[i] = FamilyState(view, family, i + 1, table[i]);
}

// The channel of an analog input or V block: its name's last character.
int ChannelOf(const CItemBase& block)
{
    // An empty name, or one that ends in anything but '1' to '8', gives 0, which TakeAnalogValue
    // takes as no channel.
    const int length = block.m_strName.GetLength();
    const char last = length > 0 ? block.m_strName[length - 1] : 0;
    return last >= '1' && last <= '0' + kAnalogInputs ? last - '0' : 0;
}

} // namespace

int Exchange(const CString& letters, int commandIndex, BYTE* reply)
{
    BYTE request[kReplyBufferSize] = {};
    CRelayProtocol::BuildRequest(request, letters.c_str(), commandIndex);
    // PollTimer uses one buffer for two exchanges; clearing it here keeps digits of the first
    // reply from showing up behind a shorter second one.
    std::memset(reply, 0, kReplyBufferSize);
    return CRelayProtocol::SendAndCheck(request, commandIndex, reply);
}

int TextNumber(const BYTE* reply, int first, int last)
{
    // The copy ends the text after byte last. Fields follow each other without separators, so atoi
    // on the reply itself would run on into the next field.
    const std::string text(reinterpret_cast<const char*>(reply) + first, size_t(last - first + 1));
    return atoi(text.c_str());
}

int DataLength(int commandIndex)
{
    // What remains after the seven leading bytes and the trailer. An entry too short to hold data
    // gives 0, and FamilyState then keeps every old value.
    const int length = CRelayCommandTable::ReplyLength(commandIndex) - kDataStart
        - RELAY_TRAILER_LENGTH;
    return length > 0 ? length : 0;
}

void DecodeBlockStates(const BYTE* digits, int count, int* table, int tableSize)
{
    // The entry number runs on across digits: '5' gives 1, 0, 1, 0 in entries 0 to 3, and an 'A'
    // after it gives 0, 1, 0, 1 in entries 4 to 7. A skipped character does not advance it.
    int entry = 0;
    for (int i = 0; i < count; ++i) {
        const char digit = char(digits[i]);
        const bool decimal = digit >= '0' && digit <= '9';
        if (!decimal && (digit < 'A' || digit > 'F'))
            continue;
        const int value = decimal ? digit - '0' : digit - 'A' + 10;
        for (int bit = 0; bit < 4; ++bit, ++entry) {
            if (entry < tableSize)
                table[entry] = (value >> bit) & 1;
        }
    }
}

bool ReadRunMode(BYTE* reply)
{
    BYTE request[kReplyBufferSize] = {};
    CRelayProtocol::BuildReadMode(request);
    std::memset(reply, 0, kReplyBufferSize);
    return CRelayProtocol::SendAndCheck(request, RELAY_CMD_READ_MODE, reply) != 0;
}

bool IsStopped(const BYTE* modeReply)
{
    // Only the character '0' means stopped; a byte left at zero by the clearing in ReadRunMode
    // does not.
    return modeReply[kModeRunPos] == '0';
}

void EndMonitoring(bool commError)
{
    if (commError) {
        // There may be no linked view; the end of monitoring is posted all the same.
        if (CLinkedView* linked = g_LinkPort.GetLinkedView())
            linked->SetCommError();
    }
    g_LinkPort.GetPrompts().PostEndMonitoring();
}

bool ReadFamilies(CTamblePCView& view, int markerIndex, int hmiIndex)
{
    // The chain stops at the first failed exchange, so the families after it still hold the
    // previous cycle's replies.
    const MonitorCycleInputs& inputs = view.m_PollCycle.m_MonitorInputs;
    if (!ReadFamily(view, CMonitorPollCycle::FAMILY_I, 'I', CMD_FAMILY_12)
        || !ReadFamily(view, CMonitorPollCycle::FAMILY_Q, 'Q', CMD_FAMILY_8)
        || !ReadFamily(view, CMonitorPollCycle::FAMILY_M, 'M', markerIndex)
        || !ReadFamily(view, CMonitorPollCycle::FAMILY_N, 'N', markerIndex)
        || !ReadFamily(view, CMonitorPollCycle::FAMILY_H, 'H', hmiIndex)
        || !ReadFamily(view, CMonitorPollCycle::FAMILY_X, 'X', CMD_FAMILY_12))
        return false;
    if (!ReadsKeys(view))
        MarkFamilyOff(view, CMonitorPollCycle::FAMILY_Z);
    else if (!ReadFamily(view, CMonitorPollCycle::FAMILY_Z, 'Z', CMD_FAMILY_Z))
        return false;
    if (!ReadFamily(view, CMonitorPollCycle::FAMILY_Y, 'Y', CMD_FAMILY_12))
        return false;
    // Without data links the L buffer is neither read nor cleared, and that counts as success; the
    // same holds for S without shift registers.
    if (inputs.dataLinks > 0 && !ReadFamily(view, CMonitorPollCycle::FAMILY_L, 'L', CMD_FAMILY_8))
        return false;
    return inputs.shiftRegisters <= 0 || ReadFamily(view, CMonitorPollCycle::FAMILY_S, 'S', CMD_FAMILY_SHORT);
}

void KeepFamilyReply(CTamblePCView& view, int family, const BYTE* reply, int commandIndex)
{
    // Copies the full buffer, so reply must be kReplyBufferSize bytes long. The operand count
    // comes from the command table, not from the received text.
    std::memcpy(view.m_PollCycle.m_achMonitorReply[family], reply, kReplyBufferSize);
    view.m_PollCycle.m_anMonitorReplyStates[family] = DataLength(commandIndex);
}

bool ReadPulseStates(CTamblePCView& view, int commandIndex)
{
    return ReadFamily(view, CMonitorPollCycle::FAMILY_P, 'P', commandIndex);
}

int FamilyState(const CTamblePCView& view, int family, int n, int unchanged)
{
    // The kept count is the upper bound, and n below 1 would read the bytes in front of the data.
    if (n < 1 || n > view.m_PollCycle.m_anMonitorReplyStates[family])
        return unchanged;
    return view.m_PollCycle.m_achMonitorReply[family][kDataStart - 1 + n] - '0';
}

void TakeBlockState(CTamblePCView& view, CItemBase& block, const int* blockTable, int tableSize)
{
    static const struct {
        int type;
        int family;
    } kBitBlocks[] = {
        { BlockType::Input, CMonitorPollCycle::FAMILY_I },   { BlockType::Output, CMonitorPollCycle::FAMILY_Q },
        { BlockType::XInput, CMonitorPollCycle::FAMILY_X },  { BlockType::YOutput, CMonitorPollCycle::FAMILY_Y },
        { BlockType::Marker, CMonitorPollCycle::FAMILY_M },  { BlockType::NMarker, CMonitorPollCycle::FAMILY_N },
        { BlockType::Hmi, CMonitorPollCycle::FAMILY_H },     { BlockType::Shift, CMonitorPollCycle::FAMILY_S },
        { BlockType::DataLink, CMonitorPollCycle::FAMILY_L }, { BlockType::ZInput, CMonitorPollCycle::FAMILY_Z },
    };
    const int n = ParseElementIndex(block.m_strName);
    for (const auto& bits : kBitBlocks) {
        if (block.m_nType == bits.type) {
            block.m_nValue = FamilyState(view, bits.family, n, block.m_nValue);
            return;
        }
    }
    // Reached only by types outside the table above. Function blocks are picked by the "B" their
    // name starts with, and index n takes entry n - 1. Pulse outputs are excluded by type, so such
    // a name cannot give them a table entry.
    if (block.m_nType == BlockType::High)
        block.m_nValue = 1;
    else if (block.m_nType == BlockType::Low)
        block.m_nValue = 0;
    else if (block.m_nType != BlockType::Pwm && block.m_strName.Left(1) == "B" && n >= 1 && n <= tableSize)
        block.m_nValue = blockTable[n - 1];
}

// FillTable writes as many entries as it is told, so markers must not exceed the length of
// m_anMState or m_anNState.
void FillPanelTables(CTamblePCView& view, int markers)
{
    FillTable(view, CMonitorPollCycle::FAMILY_Q, view.m_anQState, 8);
    FillTable(view, CMonitorPollCycle::FAMILY_I, view.m_anInputState, 12);
    FillTable(view, CMonitorPollCycle::FAMILY_X, view.m_anXState, 12);
    FillTable(view, CMonitorPollCycle::FAMILY_Y, view.m_anYState, 12);
    FillTable(view, CMonitorPollCycle::FAMILY_Z, view.m_anZState, 4);
    FillTable(view, CMonitorPollCycle::FAMILY_M, view.m_anMState, markers);
    FillTable(view, CMonitorPollCycle::FAMILY_N, view.m_anNState, markers);
}

bool ReadAnalogInputs(CTamblePCView& view)
{
    BYTE reply[kReplyBufferSize] = {};
    const Poll poll = PollResult(Exchange("BRG01", CMD_ANALOG_INPUTS, reply));
    if (poll != Poll::Read)
        return poll == Poll::Skipped;   // a reply that failed its check carries no values
    for (int k = 0; k < kAnalogInputs; ++k) {
        // Channel 3 has k = 2 and so takes bytes 15 to 18; "0512" there becomes 5.12.
        const int first = kAnalogInputsAt + kAnalogInputDigits * k;
        view.m_fAnalogIn[k] = TextNumber(reply, first, first + kAnalogInputDigits - 1) * 0.01f;
    }
    return true;
}

void TakeAnalogValue(CTamblePCView& view, CItemBase& block)
{
    const int channel = ChannelOf(block);
    if (channel == 0)
        return;
    if (auto* input = dynamic_cast<CAinput*>(&block))
        input->m_fValue = view.m_fAnalogIn[channel - 1];
    else if (auto* v = dynamic_cast<CV*>(&block))
        v->m_fValue = view.m_fVValue[channel - 1];
}

Poll PollResult(int result)
{
    if (result == 0)
        return Poll::Ended;
    // The results 1 and 3 both count as read.
    return result == 11 ? Poll::Skipped : Poll::Read;
}

Poll PollTimer(CTimer& timer, const ValueReads& reads)
{
    const bool twoTimes = timer.m_nMode == CTimer::kTwinFlashMode;
    // With valuesAt at 10 the four digits are bytes 11 to 14.
    const int at = reads.valuesAt + 1;
    BYTE reply[kReplyBufferSize] = {};
    Poll poll = PollResult(Exchange(reads.timerRequest(timer.m_nNumber), reads.timerIndex, reply));
    // Taken out before the second exchange overwrites the buffer. If the first exchange was not
    // read, the number is dropped below.
    const int first = TextNumber(reply, at, at + 3);
    if (poll == Poll::Read && twoTimes)
        poll = PollResult(Exchange(reads.timerRequest(timer.m_nNumber2), reads.secondTimerIndex, reply));
    // Nothing is stored until every exchange has been read, so a two-time timer never pairs a new
    // first time with an old second one.
    if (poll != Poll::Read)
        return poll;
    timer.m_fCurrent1 = ScaleByUnit(first, timer.m_nTimeBase1);
    if (twoTimes)
        timer.m_fCurrent2 = ScaleByUnit(TextNumber(reply, at, at + 3), timer.m_nTimeBase2);
    return poll;
}

Poll PollCounter(CCounter& counter, const ValueReads& reads)
{
    const bool gate = counter.m_nMode == CCounter::kIntervalMode;
    const int at = reads.valuesAt;
    BYTE reply[kReplyBufferSize] = {};
    const Poll poll = PollResult(Exchange(reads.counterRequest(counter.m_nNumber),
                                          gate ? reads.gateCounterIndex : reads.counterIndex, reply));
    if (poll != Poll::Read)
        return poll;
    if (gate)
        counter.m_fCurFixedTime = TextNumber(reply, at, at + 3) * 0.01f;
    // The place of the ETX tells the layouts apart. With values at byte 10, an ETX at byte 18
    // means the count is in bytes 10 to 15. Otherwise, also when no ETX is found, the count is in
    // bytes 14 to 19, behind the gate's four digits.
    const BYTE* etx = std::find(reply, reply + kCounterLayoutSearch, BYTE(RELAY_ETX));
    const bool shortLayout = etx - reply == at + kShortCounterEtxAfter;
    counter.m_nCurrent = shortLayout ? TextNumber(reply, at, at + 5) : TextNumber(reply, at + 4, at + 9);
    return poll;
}

// A value of 1234 gives 12.34 in unit 0, 123.4 in unit 1 and 1234 in any other.
float ScaleByUnit(int value, int unit)
{
    if (unit == 0)
        return value * 0.01f;
    if (unit == 1)
        return value * 0.1f;
    return float(value);
}

} // namespace MonitorCycle
