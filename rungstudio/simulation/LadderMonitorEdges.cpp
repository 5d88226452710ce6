// The edge contacts of a monitored relay. The relay reports only its
// operands' states, so the power arriving at each cell is followed here,
// from the cell states of the last cycle, to give a rising-edge contact its
// one cycle on and a falling-edge contact in the first cell its one cycle
// of passed power. Rows join by the connector codes of the cell before.
#include "simulation/CLadderRunState.h"

namespace {

const int kOn = 1;
const int kOff = -1;
// Edge contacts sit in the cells before the coil's: 1 and 2 of a 4-cell
// row, 1 to 4 of a 6-cell row.
const int kLastEdgeCell4 = 2;
const int kLastEdgeCell6 = 4;
const int kSixCells = 6;

bool IsLinkDown(char connector)
{
    return connector == kConnectorLinkDown || connector == kConnectorLinkBoth;
}

} // namespace

void CLadderRunState::RunMonitorEdgeFlow()
{
    const int cells = g_RowWidth / kCellWidth;
    const int lastEdgeCell = cells == kSixCells ? kLastEdgeCell6 : kLastEdgeCell4;
    for (int cell = 1; cell < cells; ++cell) {
        for (int row = 0; row < g_RowCount;) {
            const int last = MonitorGroupEnd(row, cell - 1);
            PassMonitorPower(row, last, cell);
            if (cell <= lastEdgeCell) {
                for (int g = row; g <= last; ++g)
                    DetectMonitorEdge(g, cell);
            }
            row = last + 1;
        }
    }
}

// The rows a link joins after the cell: r and those below it down to the
// first whose connector there links no further down.
int CLadderRunState::MonitorGroupEnd(int row, int cell) const
{
    int last = row;
    while (last + 1 < g_RowCount && IsLinkDown(m_Grid.m_Text[last * g_RowWidth + cell * kCellWidth + 3]))
        ++last;
    return last;
}

void CLadderRunState::PassMonitorPower(int first, int last, int cell)
{
    const auto powerBefore = [&](int g) { return m_Grid.m_CellPower[g][cell - 1]; };
    bool on = false;
    for (int g = first; g <= last && !on; ++g)
        on = powerBefore(g)[0] == kOn && m_Grid.m_CellState[g][cell - 1] == 1;
    // In a joined group the falling edge passes only while its first row is powered.
    const bool fallingPasses = last == first || powerBefore(first)[0] == kOn;
    for (int g = first; g <= last; ++g) {
        int* power = m_Grid.m_CellPower[g][cell];
        power[1] = power[0];
        power[0] = on ? kOn : kOff;
        const bool fallingBefore = cell >= 2 && m_Grid.m_Text[g * g_RowWidth + (cell - 1) * kCellWidth] == 'd';
        if (fallingBefore && fallingPasses)
            power[0] = powerBefore(g)[1] == kOn && powerBefore(g)[0] == kOff ? kOn : kOff;
    }
}

void CLadderRunState::DetectMonitorEdge(int row, int cell)
{
    const char contact = m_Grid.m_Text[row * g_RowWidth + cell * kCellWidth];
    const int* power = m_Grid.m_CellPower[row][cell];
    if (contact == 'D')
        m_Grid.m_CellState[row][cell] = power[1] == kOff && power[0] == kOn ? 1 : 0;
    else if (contact == 'd')
        m_Grid.m_CellState[row][cell] = power[1] == kOn && power[0] == kOff ? 1 : 0;
}
