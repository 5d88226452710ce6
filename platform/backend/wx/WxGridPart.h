#pragma once
// The layer's grid shown by a native wxGrid at the layer's own geometry:
// heading rows and columns as its frozen first rows and columns, column
// widths and the row height from the layer's twips, so the cell rectangle
// a program reads from the layer is where the user sees the cell and an
// editor laid over it covers it. The rows are never lower than the cells'
// text as the toolkit draws it at the desktop's text size, which the layer
// is told. The native grid edits nothing itself.
class wxWindow;
class wxPoint;
class wxSize;
class wxGrid;
struct WindowState;

wxWindow* CreateNativeGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size);
// Tells the layer the least row the grid's text shows whole in.
void MeasureGridText(wxGrid* grid, WindowState& state);
void ApplyGrid(wxGrid* grid, const WindowState& state);
int TopScrolledRow(const wxGrid* grid, int fixedRows);
