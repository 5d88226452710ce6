// The poll cycle of a monitored relay with firmware above 2.5: the
// relay's run state, then the states of its function blocks and operand
// families and its pulse outputs' settings, written to the blocks and the
// panel's tables.
#include "view/CTamblePCView.h"

#include "view/monitor/ElementIndex.h"
#include "view/monitor/MonitorCycle.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CPWM.h"
#include "protocol/RelayFrame.h"

using namespace MonitorCycle;

namespace {

constexpr int kBlockStates = 999;
constexpr int kBlockDigitsAt = 7;
constexpr int kBlockDigits = 65;
constexpr int kNewerMarkers = 63;

constexpr int CMD_BLOCK_STATES = 119;
constexpr int CMD_MARKERS = 120;
constexpr int CMD_HMI = 121;
constexpr int CMD_PULSE_STATES = 122;
constexpr int CMD_PULSE_SETTING = 63;

// The setting of one pulse output as the relay reports it.
struct PulseSetting {
    int setting = 0;
    int period = 0;
    int width = 0;
};

// Byte 10: '0' or the setting's number from '1'. A 22-byte reply (ETX at
// byte 21) holds T then t in four digits each; the longer one t in five
// digits, then T in four before its checksum.
PulseSetting DecodePulseSetting(const BYTE* reply)
{
    PulseSetting pulse;
    pulse.setting = reply[10] == '0' ? 0 : reply[10] - '1';
    if (reply[21] == RELAY_ETX) {
        pulse.period = TextNumber(reply, 11, 14);
        pulse.width = TextNumber(reply, 15, 18);
    } else {
        pulse.width = TextNumber(reply, 11, 15);
        pulse.period = TextNumber(reply, 16, 19);
    }
    return pulse;
}

// The pulse read's reply is decoded whatever its check gave; only a failed
// exchange leaves the setting at zero.
PulseSetting ReadPulseSetting(const char* letters)
{
    BYTE reply[kReplyBufferSize] = {};
    return Exchange(letters, CMD_PULSE_SETTING, reply) ? DecodePulseSetting(reply) : PulseSetting {};
}

void TakePulseOutput(CTamblePCView& view, CPWM& pwm, const PulseSetting pulses[2])
{
    const int n = ParseElementIndex(pwm.m_strName);
    pwm.m_nValue = FamilyState(view, CMonitorPollCycle::FAMILY_P, n, pwm.m_nValue);
    const PulseSetting& pulse = pulses[n == 1 ? 0 : 1];
    pwm.m_nCurPeriod = pulse.period;
    pwm.m_nCurWidth = pulse.width;
    pwm.m_nStage = pulse.setting;
}

} // namespace

void CMonitorPollCycle::PollMonitorNew()
{
    BYTE reply[kReplyBufferSize] = {};
    if (!ReadRunMode(reply))
        return;
    if (IsStopped(reply)) {
        EndMonitoring(true);
        return;
    }
    int blockStates[kBlockStates] = {};
    if (!Exchange("CRBFF", CMD_BLOCK_STATES, reply))
        return;
    DecodeBlockStates(reply + kBlockDigitsAt, kBlockDigits, blockStates, kBlockStates);
    if (!ReadFamilies(m_View, CMD_MARKERS, CMD_HMI))
        return;
    PulseSetting pulses[2];
    if (m_MonitorInputs.pulseOutputs > 0) {
        if (!ReadPulseStates(m_View, CMD_PULSE_STATES))
            return;
        pulses[0] = ReadPulseSetting("BRP01");
        pulses[1] = ReadPulseSetting("BRP02");
    }
    ForEachBlock(m_View, [&](CItemBase& block) {
        if (auto* pwm = block.m_nType == BlockType::Pwm ? dynamic_cast<CPWM*>(&block) : nullptr)
            TakePulseOutput(m_View, *pwm, pulses);
        else
            TakeBlockState(m_View, block, blockStates, kBlockStates);
    });
    FillPanelTables(m_View, kNewerMarkers);
    // The window is the window thread's: its monitor tick shows the values.
    if (PollBlockStates())
        PollBlockValues();
}
