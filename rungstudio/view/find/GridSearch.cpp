/*
 * Searches the grid for cells whose operand is one of a list of names. NamesWithComment can build
 * that list from the element notes that carry a given text; FindNextCell then looks for the
 * nearest match from a position, and FindAllCells collects the matches of the whole program. All
 * of them go by display line, skip comment lines, and leave the comparison to CellMatchesName.
 */
#include "view/find/GridSearch.h"

#include "comments/CElemNote.h"
#include "grid/CLadderGrid.h"
#include "grid/LadderGridLayout.h"

#include <algorithm>
#include <cstring>

namespace {

int CellsPerRow() { return g_RowWidth / kCellWidth; }

// The row of a program line, -1 for a comment line, or -2 past the
// program's last row (the search ends there).
int SearchedRow(const CLadderGrid& grid, int line)
{
    if (grid.m_LineFlags[line] == kCommentLineFlag)
        return -1;
    const int row = grid.ProgramRowOfLine(line);
    return row < 0 || row >= g_RowCount ? -2 : row;
}

const char* CellText(const CLadderGrid& grid, int row, int cell)
{
    return grid.m_Text + row * g_RowWidth + cell * kCellWidth;
}

int MatchingName(const CLadderGrid& grid, const std::vector<CString>& names, int row, int cell)
{
    const bool coil = cell == CellsPerRow() - 1;
    for (size_t i = 0; i < names.size(); ++i)
        if (CellMatchesName(CellText(grid, row, cell), coil, names[i]))
            return int(i);
    return -1;
}

bool ScanDown(const CLadderGrid& grid, const std::vector<CString>& names, int line, int cell, GridCellPlace& found)
{
    const int cells = CellsPerRow();
    // A start past the coil moves to the next line: in a four-cell row, column 6 gives 6 / 2 + 1 =
    // 4.
    if (cell >= cells) {
        ++line;
        cell = 0;
    }
    for (; line < kMaxDisplayLines; ++line, cell = 0) {
        const int row = SearchedRow(grid, line);
        if (row == -2)
            return false;
        if (row < 0)
            continue;
        for (; cell < cells; ++cell)
            if (MatchingName(grid, names, row, cell) >= 0) {
                found = {line, cell};
                return true;
            }
    }
    return false;
}

bool ScanUp(const CLadderGrid& grid, const std::vector<CString>& names, int line, int cell, GridCellPlace& found)
{
    const int cells = CellsPerRow();
    if (cell < 0) {
        --line;
        cell = cells - 1;
    }
    for (; line >= 0; --line, cell = cells - 1) {
        const int row = SearchedRow(grid, line);
        // Lines past the last program row are skipped here, not taken as the end, because rows may
        // still follow higher up.
        if (row < 0)
            continue;
        for (; cell >= 0; --cell)
            if (MatchingName(grid, names, row, cell) >= 0) {
                found = {line, cell};
                return true;
            }
    }
    return false;
}

} // namespace

// Names of four or more characters are compared with a coil from its function byte on, shorter
// ones from the byte after it, whatever the function. A contact is compared by its first three
// bytes.
bool CellMatchesName(const char* cell, bool isCoil, const CString& name)
{
    const CString padded = name.GetLength() >= 3 ? name : name + CString(' ', 3 - name.GetLength());
    if (!isCoil)
        return std::memcmp(cell, padded.c_str(), 3) == 0;
    if (padded.GetLength() >= 4)
        return std::memcmp(cell, padded.c_str(), 4) == 0;
    return std::memcmp(cell + 1, padded.c_str(), 3) == 0;
}

std::vector<CString> NamesWithComment(const CElemNote& notes, const CString& comment)
{
    static const int kSearchedKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                         20, 21, 22, 23, 24, 25, 26};
    std::vector<CString> names;
    for (int kind : kSearchedKinds) {
        const CElemNoteList* list = notes.FindList(kind);
        if (!list)
            continue;
        for (const CElemNoteEntry& entry : list->m_entries) {
            if (entry.m_strText != comment)
                continue;
            CString name;
            // Keys count from 0 but names from 1, in hexadecimal with at least two digits: key 9
            // gives the number 0A.
            name.Format("%s%.2X", CElemNote::LettersFromType(kind).c_str(), entry.m_nKey + 1);
            // Keeping each name once stops FindAllCells from listing a cell twice under the same
            // name.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
    return names;
}

bool FindNextCell(const CLadderGrid& grid, const std::vector<CString>& names, bool down, int column, int line,
                  GridCellPlace& found)
{
    // The position's own cell is left out both ways: from column 4, which is cell 2, the search
    // goes down from cell 3 or up from cell 1.
    if (down)
        return ScanDown(grid, names, line, column / 2 + 1, found);
    return ScanUp(grid, names, line, (column + 1) / 2 - 1, found);
}

// Hits come in reading order, one for each matching name, so a cell can appear more than once: a
// coil holding AT01 matches both AT01 and T01.
std::vector<GridSearchHit> FindAllCells(const CLadderGrid& grid, const std::vector<CString>& names)
{
    std::vector<GridSearchHit> hits;
    const int cells = CellsPerRow();
    for (int line = 0; line < kMaxDisplayLines; ++line) {
        const int row = SearchedRow(grid, line);
        if (row == -2)
            break;
        if (row < 0)
            continue;
        for (int cell = 0; cell < cells; ++cell)
            for (const CString& name : names)
                if (CellMatchesName(CellText(grid, row, cell), cell == cells - 1, name))
                    hits.push_back({{line, cell}, name});
    }
    return hits;
}
