// The current values a monitored relay shows: its analog inputs, outputs,
// temperatures and system registers, and the times, counts, pulse settings
// and results of the elements on screen (of every row on older firmware).
#include "view/monitor/CLadderValuePoll.h"

#include "view/CQM5LADDERView.h"
#include "view/monitor/MonitorPollCommands.h"

#include "grid/LadderCoilRows.h"
#include "operands/OperandKinds.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayFrame.h"
#include "simulation/SimulationLimits.h"

using namespace monitorpoll;

namespace {

constexpr int kAnalogGroupPos = 7;
constexpr int kAnalogGroupSize = 4;
constexpr int kFourValuesPos = 13;
constexpr int kFourValuesGroup = 6;
// Of an analog output's group the last four digits are its hundredths.
constexpr int kAnalogOutputDigitsSkip = 2;
// The system registers D0 to EF in reads of four; D4 to D7 hold the
// analog outputs' values.
constexpr int kFirstSystemRegister = 0xD0;
constexpr int kLastSystemRead = 0xEC;
constexpr int kFirstAnalogOutputRegister = 0xD4;
constexpr double kSystemRegistersAbove = 3.09;
constexpr int kPwmEtxShort = 21;
constexpr int kPwmEtxLong = 23;
constexpr int kPwmPeriodPos = 10;
constexpr int kPwmPulsesDuePos = 14;
constexpr int kPwmPairPos = 10;
constexpr int kPwmWidthPos = 11;
constexpr int kPwmLongPeriodPos = 16;
constexpr int kOlderRows = 300;

} // namespace

PollRead CLadderValuePoll::ReadAnalogInputs()
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    const PollRead read = ExchangePoll("BRG01", kAnalogInputsRead, reply);
    if (read == PollRead::Read)
        for (int i = 0; i < simlimits::kAnalogInputs; ++i)
            m_View.m_fAnalogIn[i] = ReplyGroup(reply, kAnalogGroupPos + kAnalogGroupSize * i, kAnalogGroupSize) * 0.01f;
    return read;
}

PollRead CLadderValuePoll::ReadAnalogOutputsShown()
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    const PollRead read = ExchangePoll("HRAQ0104", kFourValuesRead, reply);
    if (read == PollRead::Read)
        for (int k = 0; k < simlimits::kAnalogOutputs; ++k)
            m_View.m_fAqShown[k] =
                ReplyDigits(reply, kFourValuesPos + kFourValuesGroup * k + kAnalogOutputDigitsSkip, 4) * 0.01f;
    return read;
}

PollRead CLadderValuePoll::ReadSystemRegisters()
{
    for (int first = kFirstSystemRegister; first <= kLastSystemRead; first += 4) {
        char letters[16];
        PollLetters(letters, "HRDR", first, "04");
        BYTE reply[RELAY_FRAME_BUFFER_SIZE];
        const PollRead read = ExchangePoll(letters, kFourValuesRead, reply);
        if (read == PollRead::Failed)
            return read;
        if (read == PollRead::Skipped)
            continue;
        for (int k = 0; k < 4; ++k) {
            const int value = ReplySigned(reply, kFourValuesPos + kFourValuesGroup * k);
            StoreRegisterValue(first + k - 1, value);
            if (first == kFirstAnalogOutputRegister)
                m_View.m_AqValue[k] = value;
        }
    }
    return PollRead::Read;
}

PollRead CLadderValuePoll::ReadTemperatures()
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    const PollRead read = ExchangePoll("HRAT0104", kFourValuesRead, reply);
    if (read == PollRead::Read)
        for (int k = 0; k < simlimits::kTemperatureInputs; ++k) {
            m_View.m_anTempRaw[k] = ReplySigned(reply, kFourValuesPos + kFourValuesGroup * k);
            m_View.m_fTempIn[k] = m_View.m_anTempRaw[k] * 0.01f;
        }
    return read;
}

// The short reply of a pulse train gives its period and the pulses due;
// the long one the selected pair and, when one is selected, its width and
// period.
PollRead CLadderValuePoll::ReadPwmState(int number)
{
    char letters[16];
    PollLetters(letters, "BRP", number);
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    const PollRead read = ExchangePoll(letters, kPwmRead, reply);
    if (read != PollRead::Read)
        return read;
    SPwmState& pwm = m_View.m_PwmState[number - 1];
    if (ReplyEndsAt(reply, kPwmEtxShort)) {
        pwm.nPeriod = ReplyDigits(reply, kPwmPeriodPos, 4);
        pwm.nPulsesDue = ReplyDigits(reply, kPwmPulsesDuePos, 5);
    } else if (ReplyEndsAt(reply, kPwmEtxLong)) {
        pwm.nSelectedPair = reply[kPwmPairPos] - '0';
        if (pwm.nSelectedPair != 0) {
            pwm.nWidth = ReplyDigits(reply, kPwmWidthPos, 5);
            pwm.nPeriod = ReplyDigits(reply, kPwmLongPeriodPos, 5);
        }
    }
    return read;
}

bool CLadderValuePoll::PollElementState(int kind, int number)
{
    int value = 0;
    switch (kind) {
    case kKindPwm:
        return ReadPwmState(number) != PollRead::Failed;
    case kKindCompare:
    case kKindModbus:
        return true;
    }
    return ReadLiveValue(kind, number, value) != PollRead::Failed;
}

void CLadderValuePoll::PollBlockStates()
{
    if (ReadAnalogInputs() == PollRead::Failed)
        return;
    for (int i = 1; i <= simlimits::kAnalogInputs; ++i)
        m_View.ScaledAnalogInput(i);
    if (ReadAnalogOutputsShown() == PollRead::Failed)
        return;
    if (CRelayFirmwareVersion::Above(m_View.m_fFirmwareVersion, kSystemRegistersAbove)
        && ReadSystemRegisters() == PollRead::Failed)
        return;
    if (ReadTemperatures() == PollRead::Failed)
        return;
    for (const PolledElement& element : ElementsOnScreen())
        if (!PollElementState(element.kind, element.number))
            return;
}

// Older relays hold 4-cell rows only: every row of that layout is read.
void CLadderValuePoll::PollBlockStatesOld()
{
    if (ReadAnalogInputs() == PollRead::Failed)
        return;
    const LadderCoilRows rows = CoilRowsOfFormat(0);
    for (int row = 0; row < kOlderRows; ++row) {
        const PolledElement element = PolledElementOfCoil(CoilCellOfRow(m_View.m_Text, rows, row));
        if (element.kind != kKindTimer && element.kind != kKindCounter)
            continue;
        int value = 0;
        if (ReadLiveValue(element.kind, element.number, value) == PollRead::Failed)
            return;
    }
}
