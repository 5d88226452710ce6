#pragma once
// A grid of text cells: a fixed heading row and column, then rows that
// scroll. Positions and sizes are in twips (1440 to the inch), as the
// programs work them; the cell under the mouse and the current cell are
// kept here, so a test drives the grid as the user would through the User*
// calls, and a backend shows it and reports the user's clicks the same way.
#include "ui/CWnd.h"

// Notifications to the parent (WM_COMMAND codes, for ON_CONTROL).
enum : UINT {
    FGN_SELCHANGE = 69,   // the user made another cell current
    FGN_SCROLL = 73,      // the user scrolled the rows
    FGN_DBLCLICK = 601,   // the user double-clicked a cell
};

// Alignments of ColAlignment and CellAlignment.
enum : short {
    GRID_ALIGN_LEFT_CENTER = 1,
    GRID_ALIGN_CENTER_CENTER = 4,
};

class CMSFlexGrid : public CWnd {
    DECLARE_DYNAMIC(CMSFlexGrid)
public:
    static constexpr const char* CLASS_NAME = "SUITEGRID";

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    long GetRows() const;
    void SetRows(long rows);
    long GetCols() const;
    void SetCols(long cols);
    long GetFixedRows() const;
    long GetFixedCols() const;

    // The current cell.
    long GetRow() const;
    void SetRow(long row);
    long GetCol() const;
    void SetCol(long col);
    // The cell of the last mouse click or double click.
    long GetMouseRow() const;
    long GetMouseCol() const;
    // The first scrollable row shown below the fixed rows.
    long GetTopRow() const;

    // The current cell's rectangle, relative to the grid, as shown now.
    long GetCellLeft() const;
    long GetCellTop() const;
    long GetCellWidth() const;
    long GetCellHeight() const;
    long GetRowHeight() const;

    short GetColAlignment(long col) const;
    void SetColAlignment(long col, short alignment);
    // The current cell's own alignment; its column's when it has none.
    short GetCellAlignment() const;
    void SetCellAlignment(short alignment);
    long GetColWidth(long col) const;
    void SetColWidth(long col, long width);

    CString GetTextMatrix(long row, long col) const;
    void SetTextMatrix(long row, long col, LPCTSTR text);

    // What the user did. A click makes the cell current (telling the parent
    // when that changed it); a double click is a click, then FGN_DBLCLICK
    // for the cell; scrolling shows another first row. Rows and columns
    // outside the grid are ignored.
    void UserClickCell(long row, long col);
    void UserDoubleClickCell(long row, long col);
    void UserScrollTo(long topRow);

private:
    GridState& Grid() const { return m_hWnd->grid; }
    BOOL IsCell(long row, long col) const;
    void FitCells();
    // Top of a row as shown: fixed rows stay, the others scroll.
    long RowTop(long row) const;
};
