#pragma once
// The smoke tests' sight of a row of tabs and of what a window shows on the
// screen: which tab the native row marks as chosen, which tab lies under a
// point of the row, the items a native list, combo box or row of tabs
// shows, and a digest of the window's pixels as the X server shows them
// (two pictures that differ give different digests).
#include "core/CPoint.h"
#include "core/CRect.h"
#include "ui/WinDefs.h"
#include "core/CString.h"

#include <vector>

class CWnd;

// The tab the native row shows as chosen; -1 when `tabs` is no row of tabs.
int WxShownTab(CWnd* tabs);
// The tab whose label lies under a point of the row's client area; -1 when
// none does.
int WxTabAt(CWnd* tabs, CPoint point);
// The item texts the native list box, combo box or row of tabs shows, read
// back from the toolkit; empty for other windows.
std::vector<CString> WxShownItems(CWnd* control);
// A digest of the window's client area as the X server shows it; 0 when it
// cannot be read.
unsigned long long WxScreenDigest(CWnd* window);
// The columns of the window's client area, from its left edge, where ink
// darker than the window's own ground shows inside its frame along the
// middle of its height (an edit's text, or its selection): the first and
// the last; FALSE when none shows or the window cannot be read.
BOOL WxInkColumns(CWnd* window, int& first, int& last);
// A cell of a grid as the toolkit draws it: the cell's rectangle in the
// window its rows scroll in, without the grid lines at its right and bottom
// and up to the window's right edge,
// and the box of the ink darker than the cell's ground inside it; FALSE
// when the cell is not in view or cannot be read.
BOOL WxGridCellInk(CWnd* grid, int row, int col, CRect& cell, CRect& ink);
