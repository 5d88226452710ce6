// Power from the left rail through the contacts, column by column. Rows
// joined by a vertical link after a cell leave the junction with the same
// power (the OR of what each brings), which the links carry; edge contacts
// conduct for one scan when the power arriving at them switches. The grid
// draws the power from here, in a simulation and while a relay is
// monitored alike.
#include "simulation/CLadderRunState.h"

namespace {

const int kOn = 1;
const int kOff = -1;

} // namespace

void CLadderRunState::RunPowerFlow()
{
    const int contactCells = g_RowWidth / kCellWidth - 1;
    for (int cell = 0; cell < contactCells; ++cell)
        RunColumn(cell);
}

void CLadderRunState::FollowPolledStates()
{
    EvaluateRowStates(kPassBeforeFlow);
    RunPowerFlow();
}

// The last row of r's group at this column: the rows below r as long as a
// link joins each to the one above after the cell.
int CLadderRunState::GroupEnd(int row, int cell) const
{
    int last = row;
    while (last + 1 < g_RowCount && m_Grid.m_Link[(last + 1) * g_RowWidth + cell * kCellWidth + 2] == kLinkToRowAbove)
        ++last;
    return last;
}

void CLadderRunState::RunColumn(int cell)
{
    const auto contact = [&](int row) { return m_Grid.m_Text[row * g_RowWidth + cell * kCellWidth]; };
    const auto conducts = [&](int row) { return m_Grid.m_CellState[row][cell] == 1; };
    const auto powered = [&](int row) { return m_Grid.m_CellPower[row][cell][0] == kOn; };
    // A falling-edge contact after the first cell passes its own pulse.
    const auto fallingPulse = [&](int row) { return cell > 0 && contact(row) == 'd' && conducts(row); };

    for (int row = 0; row < g_RowCount;) {
        const int last = GroupEnd(row, cell);
        bool q = false;
        if (powered(row)) {
            q = conducts(row);
            for (int g = row + 1; g <= last && !q; ++g)
                q = powered(g) && conducts(g);
            for (int g = row; g <= last; ++g) {
                const bool on = cell > 0 && contact(g) == 'd' ? conducts(g) : q;
                SetCellPower(g, cell + 1, on);
                DetectEdge(g, cell + 1, false);
            }
        } else if (last > row) {
            for (int g = row; g <= last && !q; ++g)
                q = fallingPulse(g) || (g < last && powered(g + 1) && conducts(g + 1));
            for (int g = row; g <= last; ++g) {
                SetCellPower(g, cell + 1, q);
                DetectEdge(g, cell + 1, false);
            }
        } else {
            SetCellPower(row, cell + 1, fallingPulse(row));
            DetectEdge(row, cell + 1, true);
        }
        SetLinkPower(row, last, cell, q);
        row = last + 1;
    }
}

void CLadderRunState::SetCellPower(int row, int cell, bool on)
{
    int* power = m_Grid.m_CellPower[row][cell];
    power[1] = power[0];
    power[0] = on ? kOn : kOff;
}

// The links of a group carry the junction's power; a row's entry is its
// link to the row above.
void CLadderRunState::SetLinkPower(int first, int last, int cell, bool on)
{
    for (int g = first; g <= last; ++g)
        m_Grid.m_LinkPower[g][cell] = g > first && on ? 1 : 0;
}

// An edge contact in a contact cell after the first takes its one-scan
// pulse from the power that just arrived at it. Alone and unpowered, a
// rising-edge contact stays off.
void CLadderRunState::DetectEdge(int row, int cell, bool unpoweredAlone)
{
    if (cell >= g_RowWidth / kCellWidth - 1)
        return;
    const char contact = m_Grid.m_Text[row * g_RowWidth + cell * kCellWidth];
    const int* power = m_Grid.m_CellPower[row][cell];
    if (contact == 'D')
        m_Grid.m_CellState[row][cell] = !unpoweredAlone && power[1] == kOff && power[0] == kOn ? 1 : 0;
    else if (contact == 'd')
        m_Grid.m_CellState[row][cell] = power[1] == kOn && power[0] == kOff ? 1 : 0;
}
