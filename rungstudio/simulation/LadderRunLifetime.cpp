// Starting and ending a run: what a start clears and what an end resets.
#include "simulation/CLadderRunState.h"

#include "grid/LadderRelaySettings.h"

#include <algorithm>

namespace {

// Every entry as a new one: zeros, or a record's own starting values.
template <class T, size_t N>
void Clear(T (&array)[N])
{
    // T{} applies the default member values of a record, which filling the memory with zero bytes
    // would not.
    std::fill(std::begin(array), std::end(array), T{});
}

} // namespace

// The registers are bound to the grid's own analog records, so the grid must outlive this object.
// The signed setting is read once, here.
CLadderRunState::CLadderRunState(CLadderGrid& grid)
    : m_DRValues(grid.m_AnalogValues), m_bSignedValues(CLadderRelaySettings(grid).SignedValues()), m_Grid(grid)
{
}

// Clears operand states only; timers, counters and the other element records keep their contents.
// The M markers survive unless the caller asks, and the N markers are left alone.
void CLadderRunState::ClearForEntering(BOOL clearMarkers)
{
    Clear(m_QState);
    Clear(m_LOutput);
    Clear(m_ZState);
    Clear(m_IState);
    Clear(m_XState);
    Clear(m_YState);
    Clear(m_PIOutput);
    Clear(m_MXOutput);
    Clear(m_AROutput);
    Clear(m_MUOutput);
    Clear(m_TOutput);
    Clear(m_COutput);
    Clear(m_ROutput);
    Clear(m_GOutput);
    Clear(m_HState);
    Clear(m_HPrevState);
    Clear(m_ASOutput);
    Clear(m_MDOutput);
    if (clearMarkers)
        Clear(m_MState);
    // A falling-edge contact must not fire on the first scan for power
    // that was never on.
    m_Grid.ClearFallingEdgeCells();
}

// Wider than the clearing on entry: the M and N markers, the element records and the analog values
// go too. The data register values are not cleared here.
void CLadderRunState::ResetAfterLeaving()
{
    ClearOperandsAndOutputs();
    ClearElementRecords();
    Clear(m_fAnalogIn);
    Clear(m_ScaledAnalog);
    Clear(m_fAqShown);
    Clear(m_AqValue);
    Clear(m_anTempRaw);
    Clear(m_fTempIn);
    m_Grid.ResetCellStates();
}

void CLadderRunState::ClearOperandsAndOutputs()
{
    Clear(m_IState);
    Clear(m_XState);
    Clear(m_ZState);
    Clear(m_QState);
    Clear(m_YState);
    Clear(m_MState);
    Clear(m_NState);
    Clear(m_HState);
    Clear(m_HPrevState);
    Clear(m_TOutput);
    Clear(m_COutput);
    Clear(m_ROutput);
    Clear(m_GOutput);
    Clear(m_ASOutput);
    Clear(m_MDOutput);
    Clear(m_PIOutput);
    Clear(m_MXOutput);
    Clear(m_AROutput);
    Clear(m_MUOutput);
    Clear(m_DROutput);
    Clear(m_POutput);
    Clear(m_LOutput);
}

void CLadderRunState::ClearElementRecords()
{
    Clear(m_TimerState);
    Clear(m_CounterState);
    Clear(m_CompareState);
    Clear(m_RtcEnable);
    Clear(m_PwmState);
    // Must follow the Clear, which would overwrite it. No pair numbered from 0 equals -1, so a
    // first selection straight after this reset counts as a change and restarts the period.
    for (SPwmState& pwm : m_PwmState)
        pwm.nSelectedPair = -1;
    Clear(m_LinkEnable);
    // A single record, not an array, so Clear cannot take it.
    m_ShiftState = SShiftState{};
    Clear(m_AddSubState);
    Clear(m_MulDivState);
    Clear(m_PidState);
    Clear(m_MuxState);
    Clear(m_RampState);
    Clear(m_DataRegState);
    Clear(m_ModbusState);
    m_bCounterGateRunning = 0;
    m_fCounterGateTime = 0;
    Clear(m_fPwmElapsed);
    m_nPwmPulseTotal = 0;
}
