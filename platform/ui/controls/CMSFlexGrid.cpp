/*
 * Keeps the contents, layout and current cell of a text grid and turns user actions into
 * notifications to the parent. The state is the GridState reached through the window handle, so
 * without a window getters give 0 or empty text and setters do nothing. Changes in size pass
 * through FitCells, which makes the stored vectors and positions agree with the new counts; the
 * other methods index those vectors after checking IsCell. Setters called by the program do not
 * notify the parent, while the User* calls do.
 */
#include "ui/controls/CMSFlexGrid.h"
#include "ui/detail/UiBackend.h"

#include "gdi/GdiTypes.h"
#include "gdi/ScreenCaps.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMSFlexGrid, CWnd)

BOOL CMSFlexGrid::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(CLASS_NAME, "", dwStyle, rect, pParentWnd, nID);
}

// Guards the direct vector indexing elsewhere. Column-only callers pass row 0 and SetRow passes
// column 0, so those calls also fail while the grid has no rows or no columns.
BOOL CMSFlexGrid::IsCell(long row, long col) const
{
    return m_hWnd && row >= 0 && row < Grid().rows && col >= 0 && col < Grid().cols;
}

// Every row holds a cell for every column, every column a width and an
// alignment, so reads need no bounds beyond the grid's own.
void CMSFlexGrid::FitCells()
{
    GridState& grid = Grid();
    grid.cells.resize(size_t(grid.rows));
    for (std::vector<CString>& cells : grid.cells)
        cells.resize(size_t(grid.cols));
    // Only added columns get the defaults; existing ones keep their width and alignment.
    grid.colWidths.resize(size_t(grid.cols), GridState::kDefaultColWidth);
    grid.colAlignments.resize(size_t(grid.cols), GridState::kDefaultAlignment);
    // Becomes -1 when no rows are left.
    grid.row = std::min(grid.row, grid.rows - 1);
    grid.col = std::min(grid.col, grid.cols - 1);
    // The outer max wins when only fixed rows remain: with one fixed row and one row in all,
    // topRow is 1. Cutting 50 rows to 10 while topRow is 30 gives 9.
    grid.topRow = std::max(grid.fixedRows, std::min(grid.topRow, grid.rows - 1));
    NotifyChanged(WC_CONTENT);
}

long CMSFlexGrid::GetRows() const { return m_hWnd ? Grid().rows : 0; }
long CMSFlexGrid::GetCols() const { return m_hWnd ? Grid().cols : 0; }
long CMSFlexGrid::GetFixedRows() const { return m_hWnd ? Grid().fixedRows : 0; }
long CMSFlexGrid::GetFixedCols() const { return m_hWnd ? Grid().fixedCols : 0; }

// The fixed rows always stay, so a grid never has fewer rows than them.
void CMSFlexGrid::SetRows(long rows)
{
    if (!m_hWnd)
        return;
    Grid().rows = std::max(int(rows), Grid().fixedRows);
    FitCells();
}

void CMSFlexGrid::SetCols(long cols)
{
    if (!m_hWnd)
        return;
    Grid().cols = std::max(int(cols), Grid().fixedCols);
    FitCells();
}

long CMSFlexGrid::GetRow() const { return m_hWnd ? Grid().row : 0; }
long CMSFlexGrid::GetCol() const { return m_hWnd ? Grid().col : 0; }

// An index outside the grid leaves the current row as it was.
void CMSFlexGrid::SetRow(long row)
{
    if (IsCell(row, 0))
        Grid().row = int(row);
}

void CMSFlexGrid::SetCol(long col)
{
    if (IsCell(0, col))
        Grid().col = int(col);
}

long CMSFlexGrid::GetMouseRow() const { return m_hWnd ? Grid().mouseRow : 0; }
long CMSFlexGrid::GetMouseCol() const { return m_hWnd ? Grid().mouseCol : 0; }
long CMSFlexGrid::GetTopRow() const { return m_hWnd ? Grid().topRow : 0; }
long CMSFlexGrid::GetRowHeight() const { return m_hWnd ? Grid().RowTwips(ScreenDeviceCaps(LOGPIXELSY)) : 0; }

long CMSFlexGrid::RowTop(long row) const
{
    const GridState& grid = Grid();
    const long height = GetRowHeight();
    if (row < grid.fixedRows)
        return row * height;
    // The row at topRow lands just below the fixed rows: with one fixed row and topRow 5, row 5 is
    // at one row height and row 6 at two. Rows scrolled past get smaller values, row 3 minus one
    // height.
    return (grid.fixedRows + row - grid.topRow) * height;
}

// Adds up the widths of the columns before the current one; no horizontal scrolling enters into
// it.
long CMSFlexGrid::GetCellLeft() const
{
    if (!m_hWnd)
        return 0;
    long left = 0;
    for (int col = 0; col < Grid().col; ++col)
        left += Grid().colWidths[size_t(col)];
    return left;
}

long CMSFlexGrid::GetCellTop() const { return m_hWnd ? RowTop(Grid().row) : 0; }
long CMSFlexGrid::GetCellWidth() const { return m_hWnd ? GetColWidth(Grid().col) : 0; }
long CMSFlexGrid::GetCellHeight() const { return GetRowHeight(); }

short CMSFlexGrid::GetColAlignment(long col) const
{
    return IsCell(0, col) ? Grid().colAlignments[size_t(col)] : short(0);
}

void CMSFlexGrid::SetColAlignment(long col, short alignment)
{
    if (!IsCell(0, col))
        return;
    Grid().colAlignments[size_t(col)] = alignment;
    NotifyChanged(WC_CONTENT);
}

short CMSFlexGrid::GetCellAlignment() const
{
    if (!m_hWnd)
        return 0;
    const GridState& grid = Grid();
    // The map holds only cells given their own alignment, keyed by row and column, so a later
    // SetColAlignment still reaches the others.
    const auto own = grid.cellAlignments.find({grid.row, grid.col});
    return own != grid.cellAlignments.end() ? own->second : GetColAlignment(grid.col);
}

void CMSFlexGrid::SetCellAlignment(short alignment)
{
    if (!m_hWnd)
        return;
    Grid().cellAlignments[{Grid().row, Grid().col}] = alignment;
    NotifyChanged(WC_CONTENT);
}

long CMSFlexGrid::GetColWidth(long col) const
{
    return IsCell(0, col) ? Grid().colWidths[size_t(col)] : 0;
}

void CMSFlexGrid::SetColWidth(long col, long width)
{
    if (!IsCell(0, col))
        return;
    // A negative width is stored as 0.
    Grid().colWidths[size_t(col)] = int(std::max(width, 0L));
    NotifyChanged(WC_CONTENT);
}

CString CMSFlexGrid::GetTextMatrix(long row, long col) const
{
    return IsCell(row, col) ? Grid().cells[size_t(row)][size_t(col)] : CString();
}

void CMSFlexGrid::SetTextMatrix(long row, long col, LPCTSTR text)
{
    if (!IsCell(row, col))
        return;
    // A null text clears the cell.
    Grid().cells[size_t(row)][size_t(col)] = text ? text : "";
    NotifyChanged(WC_CONTENT);
}

void CMSFlexGrid::UserClickCell(long row, long col)
{
    if (!IsCell(row, col))
        return;
    GridState& grid = Grid();
    // Recorded before the early return, so a click on the cell that is already current still
    // updates the mouse cell.
    grid.mouseRow = int(row);
    grid.mouseCol = int(col);
    if (row == grid.row && col == grid.col)
        return;
    // Both are stored before the parent is told, so its handler can already read the new cell
    // through GetRow and GetCol.
    grid.row = int(row);
    grid.col = int(col);
    NotifyParent(FGN_SELCHANGE);
}

void CMSFlexGrid::UserDoubleClickCell(long row, long col)
{
    if (!IsCell(row, col))
        return;
    // The parent may thus get FGN_SELCHANGE first, and by FGN_DBLCLICK the mouse cell is set.
    UserClickCell(row, col);
    NotifyParent(FGN_DBLCLICK);
}

void CMSFlexGrid::UserScrollTo(long topRow)
{
    if (!m_hWnd)
        return;
    GridState& grid = Grid();
    // Same limits as in FitCells. With one fixed row and 20 rows, a request for 0 gives 1 and one
    // for 50 gives 19; no notification follows if the top row stays the same.
    const int top = std::max(grid.fixedRows, std::min(int(topRow), grid.rows - 1));
    if (top == grid.topRow)
        return;
    grid.topRow = top;
    NotifyParent(FGN_SCROLL);
}
