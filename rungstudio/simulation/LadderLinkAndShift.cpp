// The data link L, which exchanges operand states with the 64 link words
// of the status panel (standing in for the other relays of the link), and
// the shift element, which steps one on output along a run of coils.
#include "simulation/CLadderRunState.h"

#include "grid/ShiftRecord.h"
#include "protocol/HexDigits.h"
#include "simulation/SimulationLimits.h"
#include "toolwindows/CStatusBits.h"


using namespace simlimits;

namespace {

// Moves operand states to and from the link words and drives the outputs of the shift element.
// Both find their operands through WritableOperands, which turns a family letter into the live
// state array and its size. ExchangeLinkWords serves the simulated link and the monitored relay
// alike. The shift takes two steps: SimulateShift moves the position and UpdateShiftOutputs writes
// it to the operands, so the second must run after the first to show the current scan.
const int kWordsPerStation = 8;
const int kSendDirection = 1;

} // namespace

int* CLadderRunState::WritableOperands(char letter, int& count)
{
    const auto family = [&count](int* states, int size) {
        count = size;
        return states;
    };
    switch (letter) {
    case 'I': return family(m_IState, 12);
    case 'X': return family(m_XState, 12);
    case 'Q': return family(m_QState, 8);
    case 'Y': return family(m_YState, 12);
    case 'M': return family(m_MState, 63);
    case 'N': return family(m_NState, 63);
    }
    // An unknown letter gives a null pointer and size 0, so callers test the pointer before
    // indexing.
    count = 0;
    return nullptr;
}

void CLadderRunState::ExchangeLinkWords(int number)
{
    const BYTE* record = m_Grid.m_LinkTable.Record(number);
    CStatusBits* words = LinkWords();
    if (!record || !words)
        return;
    int familySize = 0;
    int* operands = WritableOperands(char(record[2]), familySize);
    if (!operands)
        return;
    const int count = record[1] >> 4;
    const int first = record[3];
    const bool send = (record[1] & 0x0F) == kSendDirection;
    // Sending starts at the station's own block of eight: station 3 starts at word 24, station 8
    // wraps to 0. Receiving starts at a BCD word number counted from 1, so 0x17 means index 16.
    const int firstWord = send ? kWordsPerStation * (StationNumber() % kWordsPerStation) : BcdToBinary(record[4]) - 1;
    for (int k = 0; k < count; ++k) {
        const int operand = first + k;
        const int word = firstWord + k;
        // Ends the exchange at the first operand or word out of range; the pairs already copied
        // stay.
        if (!InFamily(operand, familySize) || word < 0 || word >= CStatusBits::kCount)
            break;
        // The count nibble can reach 15, so a send is held to the eight words of its own block.
        if (send && k < kWordsPerStation)
            words->values[word] = operands[operand - 1];
        else if (!send)
            operands[operand - 1] = words->values[word] ? 1 : 0;
    }
    RefreshLinkWordTools(!send);
}

int CLadderRunState::SimulateDataLink(int index)
{
    if (m_LinkEnable[index])
        ExchangeLinkWords(index + 1);
    return m_LinkEnable[index];
}

void CLadderRunState::UpdateLinkWordsOnline()
{
    if (!IsMonitoringRelay())
        return;
    const int coilCell = g_RowWidth / kCellWidth - 1;
    for (int row = 0; row < g_RowCount; ++row) {
        const char* coil = m_Grid.m_Text + (row + 1) * g_RowWidth - kCellWidth;
        // Unpowered cells hold -1, which is also nonzero, so the test is for exactly 1.
        if (coil[1] == 'L' && m_Grid.m_CellPower[row][coilCell][0] == 1)
            ExchangeLinkWords(HexPairValue(coil + 2));
    }
}

// The clock's rising edges step the position while enabled; disabled it
// goes back to the first output. The result is the enable.
int CLadderRunState::SimulateShift()
{
    const BYTE* record = m_Grid.m_ShiftRecord.Record(1);
    SShiftState& shift = m_ShiftState;
    // The clock is followed even while disabled, so a clock already on when the enable arrives
    // does not step.
    shift.bPrevClock = shift.bClock;
    shift.bClock = record ? RecordOperandBit(record + kShiftOperandLetterByte) : 0;
    if (!shift.bEnable) {
        shift.nPosition = 1;
        return 0;
    }
    const int outputs = record ? record[kShiftCountByte] : 0;
    // The increment runs only on a rising edge; with 4 outputs, position 4 becomes 5 and wraps to
    // 1.
    if (shift.bClock && !shift.bPrevClock && ++shift.nPosition > outputs)
        shift.nPosition = 1;
    return 1;
}

void CLadderRunState::UpdateShiftOutputs()
{
    const BYTE* record = m_Grid.m_ShiftRecord.Record(1);
    // The previous enable allows a pass after the enable drops, which writes 0 to the outputs.
    if (!record || (!m_ShiftState.bEnable && !m_ShiftState.bPrevEnable))
        return;
    int familySize = 0;
    int* outputs = WritableOperands(char(record[kShiftFamilyByte]), familySize);
    if (!outputs)
        return;
    for (int row = 0; row < g_RowCount; ++row) {
        const char* coil = m_Grid.m_Text + (row + 1) * g_RowWidth - kCellWidth;
        // An A before the S marks a different element, so such a cell is skipped.
        if (coil[1] != 'S' || coil[0] == 'A')
            continue;
        for (int k = 1; k <= record[kShiftCountByte] && k <= kShiftMaxCount; ++k) {
            const int operand = record[kShiftFirstByte] + k - 1;
            // Writes the whole run, not just the active output, so the one left behind goes off.
            if (InFamily(operand, familySize))
                outputs[operand - 1] = m_ShiftState.bEnable && k == m_ShiftState.nPosition ? 1 : 0;
        }
    }
}
