// The two row layouts: 4 cells in 300 rows of 16 characters, or 6 cells in
// 200 rows of 24 characters.
#include "grid/CLadderGrid.h"

int g_RowWidth = 16;
int g_RowCount = 300;

void CLadderGrid::SetProgramFormat()
{
    const bool sixCells = m_nRowFormat != 0;
    g_RowWidth = sixCells ? 24 : 16;
    g_RowCount = sixCells ? 200 : 300;
    m_nPrintLastLine = g_RowCount;
    ResetCellStates();
}

void CLadderGrid::ResetCellStates()
{
    const int cellsPerRow = g_RowWidth / kCellWidth;
    for (int row = 0; row < g_RowCount; ++row) {
        for (int cell = 0; cell < cellsPerRow; ++cell) {
            m_CellState[row][cell] = m_Text[row * g_RowWidth + cell * kCellWidth] == '-' ? 1 : 0;
            m_CellPower[row][cell][0] = 1;
            m_CellPower[row][cell][1] = 1;
            m_LinkPower[row][cell] = 0;
        }
    }
    ClearFallingEdgeCells();
}

void CLadderGrid::ClearFallingEdgeCells()
{
    // The first cell takes power from the rail and never holds an edge.
    const int contactCells = g_RowWidth / kCellWidth - 1;
    for (int row = 0; row < g_RowCount; ++row) {
        for (int cell = 1; cell < contactCells; ++cell) {
            if (m_Text[row * g_RowWidth + cell * kCellWidth] != 'd')
                continue;
            m_CellState[row][cell] = 0;
            m_CellPower[row][cell][0] = 0;
        }
    }
}
