/*
 * Finds the cells that hold an operand name and writes another name over them in the grid's text
 * plane. FindOccurrenceCell turns a grid position into a start cell, scans display lines up or
 * down, and gives the hit as a cell and as a text index. ApplyReplaceName takes such an index,
 * tells from it whether the cell is a coil, and checks the new name's kind before it writes. Both
 * pad short names to three characters, so that three bytes can be compared or copied.
 */
#include "view/find/GridReplace.h"

#include "grid/CLadderGrid.h"
#include "grid/LadderCoilRows.h"
#include "grid/LadderGridLayout.h"

#include <cstring>

namespace {

// Decides which cells may take a name, whether a second coil of it is refused, and whether the
// coil's function byte survives the write.
enum class NameKind { kContactOnly, kCoilOnly, kKeptCoilFunction, kOneCoilPerElement };

int CellsPerRow() { return g_RowWidth / kCellWidth; }
// Cells and the gaps between them both count as columns: four cells make 7, six make 11.
int ColumnsPerLine() { return 2 * CellsPerRow() - 1; }

NameKind KindOfName(const CString& name)
{
    const char first = name[0];
    const char second = name.GetLength() > 1 ? name[1] : ' ';
    if (std::strchr("IXZcgimnqrtxyzd-", first) != nullptr || (first == 'D' && second != 'R'))
        return NameKind::kContactOnly;
    // Two-letter names are settled here, before the single letters below are looked at. DR gets
    // this far because the test above lets it through.
    if (std::strchr("HLSP", first) != nullptr || IsTwoLetterCoil(first, second))
        return NameKind::kCoilOnly;
    if (std::strchr("TCRG", first) != nullptr)
        return NameKind::kOneCoilPerElement;
    return NameKind::kKeptCoilFunction;
}

CString PaddedName(const CString& name)
{
    return name.GetLength() >= 3 ? name : name + CString(' ', 3 - name.GetLength());
}

bool CoilMatchesOccurrence(const char* coil, const CString& name)
{
    // A coil cell holds its function in byte 0 and the name from byte 1. A longer name must match
    // the function byte too, unless its second letter is T; a three-character name matches under
    // any function.
    if (name.GetLength() >= 4)
        return std::memcmp(coil + 1, name.c_str() + 1, 3) == 0 && (name[1] == 'T' || coil[0] == name[0]);
    return std::memcmp(coil + 1, name.c_str(), 3) == 0;
}

bool OccurrenceAt(const CLadderGrid& grid, int row, int cell, const CString& name)
{
    const char* text = grid.m_Text + row * g_RowWidth + cell * kCellWidth;
    if (cell == CellsPerRow() - 1)
        return CoilMatchesOccurrence(text, name);
    return std::memcmp(text, name.c_str(), 3) == 0;
}

// The row of a program line; -1 for a comment line, -2 past the last row.
int SearchedRow(const CLadderGrid& grid, int line)
{
    if (grid.m_LineFlags[line] == kCommentLineFlag)
        return -1;
    const int row = grid.ProgramRowOfLine(line);
    return row < 0 || row >= g_RowCount ? -2 : row;
}

bool ScanLine(const CLadderGrid& grid, const CString& name, int line, int firstCell, int lastCell, int step,
              GridCellPlace& found)
{
    const int row = SearchedRow(grid, line);
    if (row < 0)
        return false;
    // The loop stops one step past lastCell in either direction, so firstCell must not lie beyond
    // that stop.
    for (int cell = firstCell; cell != lastCell + step; cell += step)
        if (OccurrenceAt(grid, row, cell, name)) {
            found = {line, cell};
            return true;
        }
    return false;
}

// Lines from..to (inclusive) downwards, the first from firstCell on; ends
// at the program's last row.
bool ScanDown(const CLadderGrid& grid, const CString& name, int from, int firstCell, int to, GridCellPlace& found)
{
    const int cells = CellsPerRow();
    for (int line = from; line <= to && line < kMaxDisplayLines; ++line, firstCell = 0) {
        if (SearchedRow(grid, line) == -2)
            return false;
        if (firstCell < cells && ScanLine(grid, name, line, firstCell, cells - 1, 1, found))
            return true;
    }
    return false;
}

bool ScanUp(const CLadderGrid& grid, const CString& name, int line, int firstCell, GridCellPlace& found)
{
    const int cells = CellsPerRow();
    // A start left of the first cell means the last cell of the line above.
    if (firstCell < 0) {
        --line;
        firstCell = cells - 1;
    }
    for (; line >= 0; --line, firstCell = cells - 1)
        if (ScanLine(grid, name, line, firstCell, 0, -1, found))
            return true;
    return false;
}

bool CoilExists(const CLadderGrid& grid, const CString& name, int length)
{
    for (int row = 0; row < g_RowCount; ++row) {
        // The coil is the last cell of its row: at width 16, row 0 has it at 12. Four characters
        // are compared from the function byte, three from the byte after it.
        const char* coil = grid.m_Text + (row + 1) * g_RowWidth - kCellWidth;
        const char* compared = length == 4 ? coil : coil + 1;
        if (std::memcmp(compared, name.c_str(), size_t(length)) == 0)
            return true;
    }
    return false;
}

} // namespace

bool FindOccurrenceCell(const CLadderGrid& grid, const CString& name, int direction, int column, int line,
                        GridCellPlace& found, int& textIndex)
{
    const CString padded = PaddedName(name);
    bool hit = false;
    if (direction == kReplaceUp) {
        hit = ScanUp(grid, padded, line, (column + 1) / 2 - 1, found);
    } else {
        // Even columns are cells and odd ones gaps: columns 3 and 4 both start at cell 2, while
        // the upward scan starts at cell 1.
        hit = ScanDown(grid, padded, line, (column + 1) / 2, kMaxDisplayLines - 1, found);
        // The second pass takes the starting line whole, so cells before the position are found as
        // well.
        if (!hit && direction == kReplaceWholeProgram)
            hit = ScanDown(grid, padded, 0, 0, line, found);
    }
    if (!hit)
        return false;
    const int row = grid.ProgramRowOfLine(found.nLine);
    // Comment lines take no program row, so the display line is converted first. At width 16, row
    // 2 and cell 3 give 32 + 12 + 1 = 45.
    textIndex = row * g_RowWidth + found.nCell * kCellWidth + (found.nCell == CellsPerRow() - 1 ? 1 : 0);
    return true;
}

ReplaceOutcome ApplyReplaceName(CLadderGrid& grid, int textIndex, const CString& name)
{
    const CString padded = PaddedName(name);
    char* text = grid.m_Text;
    // Relies on the index pointing one past the function byte: 45 % 16 = 13 = 16 - 3.
    const bool coil = textIndex % g_RowWidth == g_RowWidth - 3;
    const NameKind kind = KindOfName(padded);
    if (coil && kind == NameKind::kContactOnly)
        return ReplaceOutcome::kContactNameAtCoil;
    if (!coil && kind == NameKind::kCoilOnly)
        return ReplaceOutcome::kCoilNameAtContact;
    if (coil && padded.GetLength() >= 4 && IsTwoLetterCoil(padded[0], padded[1])) {
        if (padded[0] == 'D')
            return ReplaceOutcome::kNothingWritten;
        if (CoilExists(grid, padded, 4))
            return ReplaceOutcome::kDuplicateCoil;
        // The name's first letter belongs in the function byte, so the copy starts one byte
        // earlier.
        std::memcpy(text + textIndex - 1, padded.c_str(), 4);
        return ReplaceOutcome::kWritten;
    }
    if (coil && kind != NameKind::kKeptCoilFunction) {
        if (CoilExists(grid, padded, 3))
            return ReplaceOutcome::kDuplicateCoil;
        text[textIndex - 1] = kNormalCoilFunction;
    } else if (coil && IsTwoLetterCoil(text[textIndex - 1], text[textIndex])) {
        // A one-letter output in place of a two-letter element: the letters
        // of the element would stay as its function.
        text[textIndex - 1] = kNormalCoilFunction;
    }
    // Only three bytes are written, so a contact cell keeps the connector in its fourth byte.
    std::memcpy(text + textIndex, padded.c_str(), 3);
    return ReplaceOutcome::kWritten;
}

void StepGridPosition(int& column, int& line, int n)
{
    const int columns = ColumnsPerLine();
    int place = line * columns + column + n;
    const int last = kMaxDisplayLines * columns - 1;
    place = place < 0 ? 0 : (place > last ? last : place);
    line = place / columns;
    column = place % columns;
}
