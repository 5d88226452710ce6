// The coils, row by row after the power flow of the whole grid: marker,
// output and HMI coils take their new states; a function element gets its
// input power stored and its new output from its own evaluation.
#include "simulation/CLadderRunState.h"

#include "operands/OperandKinds.h"
#include "protocol/HexDigits.h"

namespace {

// Reads the coil in the last cell of each row and applies the row's power to it. Operand coils
// change their state array directly. For function elements, RunElementCoil first stores the power
// in the element's state, then calls SimulateElement and keeps the returned output. Rows run from
// top to bottom and write at once, so a lower row's element can see what an upper row changed in
// the same scan.
const char kToggle = 'P';
// The cast matters where char is signed: the stored byte then reads as -30 and would never equal
// the int 0xE2, which is 226.
const char kSet = char(0xE2);
const char kReset = char(0xE3);
const int kCounterModeHighSpeedCount = 7;

// Taking the array by reference lets the compiler deduce its length, so the bound follows the
// declaration; a plain pointer does not compile here.
template <class T, size_t N>
bool InRange(const T (&)[N], int index)
{
    return index >= 0 && index < int(N);
}

// Stores the power as the element's input, the old one as the previous.
template <class Record>
void StoreEnable(Record& record, bool power)
{
    // The old input must be saved before it is overwritten, or edges could not be told from steady
    // power.
    record.bPrevEnable = record.bEnable;
    record.bEnable = power ? 1 : 0;
}

} // namespace

void CLadderRunState::RunCoilPass()
{
    for (int row = 0; row < g_RowCount; ++row)
        RunCoil(row);
}

void CLadderRunState::RunCoil(int row)
{
    const int coilCell = g_RowWidth / kCellWidth - 1;
    // The start of the next row less one cell is the last cell of this row.
    const char* coil = m_Grid.m_Text + (row + 1) * g_RowWidth - kCellWidth;
    const int* entry = m_Grid.m_CellPower[row][coilCell];
    const bool power = entry[0] == 1;
    const bool prevPower = entry[1] == 1;
    // The number is two hex digits counted from one: "0A" gives index 9, and "00" gives -1, which
    // InRange rejects.
    const int index = HexPairValue(coil + 2) - 1;
    const char prefix = coil[0];
    switch (coil[1]) {
    case 'M':
        if (InRange(m_MState, index))
            RunOperandCoil(prefix, &m_MState[index], power, prevPower);
        break;
    case 'N':
        if (InRange(m_NState, index))
            RunOperandCoil(prefix, &m_NState[index], power, prevPower);
        break;
    case 'Q':
        if (InRange(m_QState, index))
            RunOperandCoil(prefix, &m_QState[index], power, prevPower);
        break;
    case 'Y':
        if (InRange(m_YState, index))
            RunOperandCoil(prefix, &m_YState[index], power, prevPower);
        break;
    case 'H':
        if (InRange(m_HState, index)) {
            // The prefix is not used for this kind: the coil follows the power, and the former
            // state is kept beside it.
            m_HPrevState[index] = m_HState[index];
            m_HState[index] = power ? 1 : 0;
        }
        break;
    default:
        RunElementCoil(prefix, coil[1], index, power);
    }
}

// Toggle on each rising edge of the power (and on the first scan when the
// power is already on), set, reset, or follow the power.
void CLadderRunState::RunOperandCoil(char prefix, int* state, bool power, bool prevPower) const
{
    if (prefix == kToggle) {
        // 1 - *state flips only between 0 and 1, so the state must hold no other value. Steady
        // power after the first scan changes nothing.
        if (power && (!prevPower || m_bFirstScan))
            *state = 1 - *state;
    } else if (prefix == kSet) {
        if (power)
            *state = 1;
    } else if (prefix == kReset) {
        if (power)
            *state = 0;
    } else {
        *state = power ? 1 : 0;
    }
}

void CLadderRunState::RunElementCoil(char prefix, char letter, int index, bool power)
{
    // Call this only after the input is stored, since the evaluation reads the enable from the
    // element's state. Indexes must have passed InRange, as nothing is checked here.
    const auto evaluate = [&](int* outputs) { outputs[index] = SimulateElement(prefix, letter, index); };
    switch (letter) {
    case 'T':
        if (InRange(m_TimerState, index)) {
            StoreEnable(m_TimerState[index], power);
            evaluate(m_TOutput);
        }
        break;
    case 'C':
        if (InRange(m_CounterState, index)) {
            SCounterState& counter = m_CounterState[index];
            // In this mode nPreviousInput is left alone; in the others the last scan's input moves
            // into it before the new one arrives.
            if ((m_Grid.m_CounterTable.Record(index + 1)[1] >> 4) != kCounterModeHighSpeedCount)
                counter.nPreviousInput = counter.nCountInput;
            counter.nCountInput = power ? 1 : 0;
            // The first scan only records the input, so outside that mode the first evaluation, on
            // the second scan, has a real earlier input to compare with.
            if (!m_bFirstScan)
                evaluate(m_COutput);
        }
        break;
    case 'R':
        // Three kinds share this letter, and the prefix decides: A is the ramp, D the data
        // register, anything else the clock. SimulateElement makes the same choice, so the two
        // must be changed together.
        if (prefix == 'A' && InRange(m_RampState, index)) {
            StoreEnable(m_RampState[index], power);
            evaluate(m_AROutput);
        } else if (prefix == 'D' && InRange(m_DataRegState, index)) {
            StoreEnable(m_DataRegState[index], power);
            evaluate(m_DROutput);
        } else if (prefix != 'A' && prefix != 'D' && InRange(m_RtcEnable, index)) {
            m_RtcEnable[index] = power ? 1 : 0;
            evaluate(m_ROutput);
        }
        break;
    case 'G':
        if (InRange(m_CompareState, index)) {
            // No previous input is kept for this kind, so its evaluation gets the level of the
            // power but no edge from here.
            m_CompareState[index].bEnable = power ? 1 : 0;
            evaluate(m_GOutput);
        }
        break;
    case 'P':
        if (InRange(m_PwmState, index)) {
            StoreEnable(m_PwmState[index], power);
            evaluate(m_POutput);
        }
        break;
    case 'L':
        if (InRange(m_LinkEnable, index)) {
            m_LinkEnable[index] = power ? 1 : 0;
            evaluate(m_LOutput);
        }
        break;
    case 'S':
        if (prefix == 'A') {
            if (InRange(m_AddSubState, index)) {
                StoreEnable(m_AddSubState[index], power);
                evaluate(m_ASOutput);
            }
        } else {
            // There is a single shift state, so the index is neither tested nor used.
            StoreEnable(m_ShiftState, power);
            m_ShiftState.bEnable = SimulateElement(prefix, letter, index);
        }
        break;
    case 'D':
        if (InRange(m_MulDivState, index)) {
            StoreEnable(m_MulDivState[index], power);
            evaluate(m_MDOutput);
        }
        break;
    case 'I':
        if (InRange(m_PidState, index)) {
            StoreEnable(m_PidState[index], power);
            evaluate(m_PIOutput);
        }
        break;
    case 'X':
        if (InRange(m_MuxState, index)) {
            StoreEnable(m_MuxState[index], power);
            evaluate(m_MXOutput);
        }
        break;
    case 'U':
        if (InRange(m_ModbusState, index)) {
            StoreEnable(m_ModbusState[index], power);
            evaluate(m_MUOutput);
        }
        break;
    }
}

// The function elements' own evaluation, by kind letter (and, for R and S,
// the prefix); the coil pass has stored the element's input already.
int CLadderRunState::SimulateElement(char prefix, char letter, int index)
{
    switch (letter) {
    case 'T': return SimulateTimer(index);
    case 'C': return SimulateCounter(index);
    case 'G': return SimulateCompare(index);
    case 'R':
        if (prefix == 'A')
            return SimulateRamp(index);
        return prefix == 'D' ? SimulateDataRegister(index) : SimulateClock(index);
    case 'P': return SimulatePwm(index);
    case 'L': return SimulateDataLink(index);
    case 'S': return prefix == 'A' ? SimulateAddSub(index) : SimulateShift();
    case 'D': return SimulateMulDiv(index);
    case 'I': return SimulatePid(index);
    case 'X': return SimulateMux(index);
    case 'U':
        // Refreshing the operands is all the work done for this kind here; its output simply
        // repeats the stored input.
        LoadElementOperands(kKindModbus, index);
        return m_ModbusState[index].bEnable;
    }
    return 0;
}
