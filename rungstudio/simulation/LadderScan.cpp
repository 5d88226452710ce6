// One scan of the program, the timer advance, and the stimulus rules that
// feed inputs back from outputs.
#include "simulation/CLadderRunState.h"

#include "protocol/HexDigits.h"
#include "simulation/CWallClock.h"

#include <cstring>

namespace {

const int kFirstScanMarker = 0x31 - 1;   // M31: on in the first scan only
const int kBlinkMarker = 0x32 - 1;       // M32: flips every scan
const int kFirstClockRegister = 0xD9;    // D9 to DF: year ... weekday
const float kTimerTick = 4.0f;           // tenths of a second per advance
const int kTimerModeTwoPhases = 7;       // the timer runs on in the next record

const int kQOutputs = 8;
const int kRuleOutputs = 20;             // Q01-Q08, then Y01-Y0C
const int kIInputs = 12;
const int kRuleInputs = 24;              // I01-I0C, then X01-X0C
const float kAnalogOnVolts = 9.8f;
const float kAnalogOffVolts = 4.99f;

// Model code bits that decide how the inputs I07 to I0C are set.
const int kNoAnalogFlag = 0x08;
const int kSharedInputsFlags = 0x0A;
const int kPwmDataLinkFlags = 0x24;

// The output of a rule's field (Q then Y), or false outside the table.
bool RuleOutput(const int* q, const int* y, int output, int& state)
{
    if (output < 0 || output >= kRuleOutputs)
        return false;
    state = output < kQOutputs ? q[output] : y[output - kQOutputs];
    return true;
}

// Whether the output is at the rule's level now (off = 0: on), and whether
// it changed in this scan.
bool RuleCondition(const CLadderRunState& s, int output, int off, bool& changed)
{
    int now = 0;
    int before = 0;
    if (!RuleOutput(s.m_QState, s.m_YState, output, now) || !RuleOutput(s.m_PrevQState, s.m_PrevYState, output, before))
        return false;
    changed = now != before;
    return now == (off == 0 ? 1 : 0);
}

} // namespace

void CLadderRunState::BeginScan()
{
    std::memcpy(m_PrevYState, m_YState, sizeof m_PrevYState);
    std::memcpy(m_PrevQState, m_QState, sizeof m_PrevQState);
    m_MState[kBlinkMarker] = 1 - m_MState[kBlinkMarker];
    if (m_bFirstScan)
        m_MState[kFirstScanMarker] = 1;
}

void CLadderRunState::ScanProgram()
{
    EvaluateRowStates(kPassBeforeFlow);
    RunPowerFlow();
    RunCoilPass();
    UpdateShiftOutputs();
    SimulateAnalogOutputs();
    EvaluateRowStates(kPassAfterCoils);
    WriteClock();
}

void CLadderRunState::WriteClock()
{
    const CTime now = CWallClock::Get().Now();
    const int values[7] = {now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(),
                           now.GetMinute(), now.GetSecond(), now.GetDayOfWeek() - 1};
    for (int i = 0; i < 7; ++i)
        m_DRValues[kFirstClockRegister - 1 + i][0] = values[i];
}

std::vector<FiredStimulusRule> CLadderRunState::FindFiredStimulusRules() const
{
    std::vector<FiredStimulusRule> fired;
    const std::vector<CTreeTableRecord>& rules = m_Grid.m_TableRecords;
    for (size_t n = 0; n < rules.size(); ++n) {
        const CTreeTableRecord& rule = rules[n];
        bool changedA = false;
        bool changedB = false;
        if (!RuleCondition(*this, rule.m_nValue1, rule.m_nValue2, changedA))
            continue;
        if (rule.m_nValue3 && !RuleCondition(*this, rule.m_nValue4, rule.m_nValue5, changedB))
            continue;
        if (changedA || changedB)
            fired.push_back(FiredStimulusRule{int(n), rule.m_nValue6 > 0 ? rule.m_nValue6 : 0});
    }
    return fired;
}

void CLadderRunState::EndFirstScan()
{
    if (!m_bFirstScan)
        return;
    m_bFirstScan = 0;
    m_MState[kFirstScanMarker] = 0;
}

void CLadderRunState::AdvanceTimers()
{
    const int timers = int(sizeof m_TimerState / sizeof m_TimerState[0]);
    const auto advance = [&](int index) {
        if (m_TimerState[index].bRunning)
            m_TimerState[index].fElapsed += kTimerTick;
    };
    for (int row = 0; row < g_RowCount; ++row) {
        const char* coil = m_Grid.m_Text + (row + 1) * g_RowWidth - kCellWidth;
        const int index = HexPairValue(coil + 2) - 1;
        if (coil[1] != 'T' || index < 0 || index >= timers)
            continue;
        advance(index);
        // The second phase lives in the next record; the last timer has none.
        if ((m_Grid.m_TimerTable.Record(index + 1)[1] >> 4) == kTimerModeTwoPhases && index + 1 < timers)
            advance(index + 1);
    }
}

void CLadderRunState::ApplyStimulusRule(int n, int modelCode)
{
    const std::vector<CTreeTableRecord>& rules = m_Grid.m_TableRecords;
    if (n < 0 || size_t(n) >= rules.size())
        return;
    const CTreeTableRecord& rule = rules[size_t(n)];
    const int value = rule.m_nValue8 == 0 ? 1 : 0;
    const int input = rule.m_nValue7;
    if (input >= kIInputs && input < kRuleInputs)
        m_XState[input - kIInputs] = value;
    else if (input >= 0 && input <= 5)
        m_IState[input] = value;
    else if (input >= 6 && input < kIInputs)
        SetStimulusInput(input, value, modelCode);
}

// I07 to I0C by the model: plain inputs, inputs that double as analog
// channels, or none. Each test stands on its own.
void CLadderRunState::SetStimulusInput(int input, int value, int modelCode)
{
    const bool firstAnalogPair = input == 8 || input == 9;
    if ((modelCode & kSharedInputsFlags) == 0 && firstAnalogPair)
        SetAnalogInput(input, value);
    if ((modelCode & kSharedInputsFlags) == kNoAnalogFlag) {
        if (input <= 7)
            m_IState[input] = value;
        else
            SetAnalogInput(input, value);
    }
    if ((modelCode & kPwmDataLinkFlags) == kPwmDataLinkFlags && firstAnalogPair)
        m_IState[input] = value;
    if ((modelCode & kSharedInputsFlags) == kSharedInputsFlags)
        m_IState[input] = value;
}

// An input that doubles as analog channel input - 8: a high or a low voltage.
void CLadderRunState::SetAnalogInput(int input, int value)
{
    m_IState[input] = value;
    m_fAnalogIn[input - 8] = value ? kAnalogOnVolts : kAnalogOffVolts;
    SharedInputSwitched(input - 8, value);
}
