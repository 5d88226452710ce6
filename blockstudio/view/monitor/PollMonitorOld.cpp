// The poll cycle of a monitored relay with firmware 2.5 or lower: the same
// steps as the newer cycle in the older command indexes and layouts, over
// blocks B001-B100 and the first fifteen markers, with one pulse setting
// for both pulse outputs and timer and counter numbers of one digit.
#include "view/CTamblePCView.h"

#include "view/monitor/ElementIndex.h"
#include "view/monitor/MonitorCycle.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CTimer.h"

using namespace MonitorCycle;

namespace {

constexpr int kBlockStates = 100;
constexpr int kBlockDigitsAt = 7;
constexpr int kBlockDigits = 25;
constexpr int kOlderMarkers = 15;
constexpr int kNoNumber = -1;

constexpr int CMD_BLOCK_STATES = 45;
constexpr int CMD_SHORT_FAMILY = 47;
constexpr int CMD_PULSE_STATES = 46;
constexpr int CMD_PULSE_SETTING = 63;
constexpr int CMD_TIMER_VALUE = 38;
constexpr int CMD_SECOND_TIMER_VALUE = 39;
constexpr int CMD_COUNTER_VALUE = 40;
constexpr int CMD_GATE_COUNTER_VALUE = 41;

// The pulse states, the one setting of both pulse outputs (-1 for none,
// from byte 7), then the states once more: the setting read left the
// relay's answer to it behind, and the states are read again after it.
bool ReadPulseOutputs(CTamblePCView& view, int& setting)
{
    setting = 0;
    if (!ReadPulseStates(view, CMD_PULSE_STATES))
        return false;
    BYTE reply[kReplyBufferSize] = {};
    if (Exchange("BRP01", CMD_PULSE_SETTING, reply))
        setting = reply[7] == '0' ? -1 : reply[7] - '1';
    return ReadPulseStates(view, CMD_PULSE_STATES);
}

CString TimerRequest(int number)
{
    return CString("BRT0") + CTamblePCView::HexDigitChar(number);
}

CString CounterRequest(int number)
{
    return CString("BRC0") + CTamblePCView::HexDigitChar(number);
}

const ValueReads kValueReads = { TimerRequest, CounterRequest, CMD_TIMER_VALUE, CMD_SECOND_TIMER_VALUE,
                                 CMD_COUNTER_VALUE, CMD_GATE_COUNTER_VALUE, 7 };

// The comparator's inputs as they arrive on its pins, unclamped; an input
// without a number keeps its value.
void PollComparator(CTamblePCView& view, CAnalogCompare& comparator)
{
    const auto take = [&](int pin, float& field) {
        const int value = view.GetInputPinValue(comparator.m_strName, pin, 4);
        if (value != kNoNumber)
            field = value * 0.01f;
    };
    const int mode = comparator.m_nMode;
    take(2, comparator.m_fCurrent1);
    if (mode <= 2 || mode == 5)
        take(3, comparator.m_fCurrent2);
}

} // namespace

void CMonitorPollCycle::PollMonitorOld()
{
    BYTE reply[kReplyBufferSize] = {};
    if (!ReadRunMode(reply))
        return;
    if (IsStopped(reply)) {
        EndMonitoring(false);
        return;
    }
    int blockStates[kBlockStates] = {};
    if (!Exchange("CRBFF", CMD_BLOCK_STATES, reply))
        return;
    DecodeBlockStates(reply + kBlockDigitsAt, kBlockDigits, blockStates, kBlockStates);
    if (!ReadFamilies(m_View, CMD_SHORT_FAMILY, CMD_SHORT_FAMILY))
        return;
    int setting = 0;
    if (m_MonitorInputs.pulseOutputs > 0 && !ReadPulseOutputs(m_View, setting))
        return;
    ForEachBlock(m_View, [&](CItemBase& block) {
        if (auto* pwm = block.m_nType == BlockType::Pwm ? dynamic_cast<CPWM*>(&block) : nullptr) {
            pwm->m_nValue = FamilyState(m_View, FAMILY_P, ParseElementIndex(block.m_strName), pwm->m_nValue);
            pwm->m_nStage = setting;
        } else {
            TakeBlockState(m_View, block, blockStates, kBlockStates);
        }
    });
    FillPanelTables(m_View, kOlderMarkers);
    if (PollBlockStatesOld())
        PollBlockValuesOld();
}

BOOL CMonitorPollCycle::PollBlockStatesOld()
{
    if (!ReadAnalogInputs(m_View))
        return FALSE;
    bool ended = false;
    ForEachBlock(m_View, [&](CItemBase& block) {
        if (ended)
            return;
        if (auto* timer = block.m_nType == BlockType::Timer ? dynamic_cast<CTimer*>(&block) : nullptr)
            ended = PollTimer(*timer, kValueReads) == Poll::Ended;
        else if (auto* counter = block.m_nType == BlockType::Counter ? dynamic_cast<CCounter*>(&block) : nullptr)
            ended = PollCounter(*counter, kValueReads) == Poll::Ended;
        else if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
            PollComparator(m_View, *comparator);
        else
            TakeAnalogValue(m_View, block);
    });
    return !ended;
}
