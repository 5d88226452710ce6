/*
 * Carries a GridState over to a wxGrid. CreateNativeGrid makes an empty grid, and each ApplyGrid
 * fits its row and column counts, sizes and cells to the state. In the other direction,
 * MeasureGridText stores a row height in the state and TopScrolledRow turns the native scroll
 * position into a row index.
 */
#include "backend/wx/WxGridPart.h"
#include "backend/wx/WxText.h"
#include "gdi/GdiTypes.h"
#include "gdi/ScreenCaps.h"
#include "ui/controls/CMSFlexGrid.h"
#include "ui/detail/WindowState.h"

#include <wx/grid.h>

#include <algorithm>

namespace {
const int kTwipsPerInch = 1440;
const wxColour kFixedBackground(212, 208, 200);
// A pixel above and below a cell's text, and the grid line.
const int kRowAir = 3;

// Multiplying first keeps the precision, and the fraction is dropped: 1000 twips at 96 dots an
// inch give 96000 / 1440 = 66 pixels.
int PixelsX(int twips) { return twips * ScreenDeviceCaps(LOGPIXELSX) / kTwipsPerInch; }
int PixelsY(int twips) { return twips * ScreenDeviceCaps(LOGPIXELSY) / kTwipsPerInch; }

int HorizontalAlignment(short alignment)
{
    return alignment >= GRID_ALIGN_CENTER_CENTER && alignment <= 5 ? wxALIGN_CENTRE : wxALIGN_LEFT;
}

short CellAlignment(const GridState& grid, int row, int col)
{
    const auto own = grid.cellAlignments.find({row, col});
    return own != grid.cellAlignments.end() ? own->second : grid.colAlignments[size_t(col)];
}

void FitShape(wxGrid* grid, const GridState& state)
{
    // Rows and columns come and go at the end, so those that stay keep their indices.
    if (grid->GetNumberRows() < state.rows)
        grid->AppendRows(state.rows - grid->GetNumberRows());
    else if (grid->GetNumberRows() > state.rows)
        grid->DeleteRows(state.rows, grid->GetNumberRows() - state.rows);
    if (grid->GetNumberCols() < state.cols)
        grid->AppendCols(state.cols - grid->GetNumberCols());
    else if (grid->GetNumberCols() > state.cols)
        grid->DeleteCols(state.cols, grid->GetNumberCols() - state.cols);
    grid->FreezeTo(state.fixedRows, state.fixedCols);
}

void ShowCell(wxGrid* grid, const GridState& state, int row, int col)
{
    const BOOL fixed = row < state.fixedRows || col < state.fixedCols;
    grid->SetCellValue(row, col, ToWx(state.cells[size_t(row)][size_t(col)]));
    grid->SetCellAlignment(row, col, HorizontalAlignment(CellAlignment(state, row, col)), wxALIGN_CENTRE);
    // Set on each pass, so a cell that is no longer fixed turns white again.
    grid->SetCellBackgroundColour(row, col, fixed ? kFixedBackground : *wxWHITE);
}

}

wxWindow* CreateNativeGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size)
{
    wxGrid* grid = new wxGrid(parent, wxID_ANY, pos, size);
    // The table must exist before FitShape can append to it.
    grid->CreateGrid(0, 0);
    grid->SetRowLabelSize(0);
    grid->SetColLabelSize(0);
    grid->EnableEditing(false);
    // Sizes dragged by the user would part the native grid from the state's widths and heights.
    grid->EnableDragGridSize(false);
    grid->DisableDragRowSize();
    grid->DisableDragColSize();
    grid->SetCellHighlightPenWidth(0);
    return grid;
}

// The least row that shows the cells' text whole, descenders included, in
// the font the desktop's text size gives it, with a pixel of air on either
// side and the grid line.
int TextRowPixels(wxGrid* grid)
{
    int width = 0, height = 0;
    const wxFont font = grid->GetDefaultCellFont();
    grid->GetTextExtent("Ag", &width, &height, nullptr, nullptr, &font);
    return height + kRowAir;
}

void MeasureGridText(wxGrid* grid, WindowState& state)
{
    state.grid.textRowHeight = TextRowPixels(grid);
}

void ApplyGrid(wxGrid* grid, const WindowState& state)
{
    const GridState& cells = state.grid;
    grid->BeginBatch();
    // Comes first, as the column and cell calls below need indices that exist.
    FitShape(grid, cells);
    // The true resizes existing rows too, which keeps them at the one height TopScrolledRow
    // divides by.
    grid->SetDefaultRowSize(PixelsY(cells.RowTwips(ScreenDeviceCaps(LOGPIXELSY))), true);
    for (int col = 0; col < cells.cols; ++col)
        grid->SetColSize(col, PixelsX(cells.colWidths[size_t(col)]));
    for (int row = 0; row < cells.rows; ++row)
        for (int col = 0; col < cells.cols; ++col)
            ShowCell(grid, cells, row, col);
    grid->EndBatch();
}

// The first scrollable row in view: the frozen heading rows stay put and
// the rest scroll by whole rows.
int TopScrolledRow(const wxGrid* grid, int fixedRows)
{
    int startX = 0, startY = 0, unitX = 0, unitY = 0;
    grid->GetViewStart(&startX, &startY);
    grid->GetScrollPixelsPerUnit(&unitX, &unitY);
    const int rowPixels = std::max(grid->GetDefaultRowSize(), 1);
    // Half a row is added to round to the nearest one: 45 pixels scrolled over 20-pixel rows give
    // (45 + 10) / 20 = 2, so with one fixed row the result is 3.
    return fixedRows + (startY * unitY + rowPixels / 2) / rowPixels;
}
