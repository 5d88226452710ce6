#pragma once
// The print pages of the sheet as wires and comments see them. The sheet is
// m_nPagesDown rows by m_nPagesAcross columns of page cells of
// g_nPageCellWidth x g_nPageCellHeight diagram units, numbered from 1 down the
// first column, then down the next. The page counts are those of the view
// being drawn or printed.
#include "diagram/CDiagramMapping.h"

// Page rows of the view being drawn, at least 1; 1 when no view is being
// drawn.
int SheetPagesDown();

// The page that holds the diagram point.
int SheetPageAt(int x, int y);

// The mapping that draws relative to the corner of the page cell (row,
// column): the scroll position moves on by that many page cells at the
// mapping's zoom.
CDiagramMapping MappingOnPageCell(const CDiagramMapping& map, int row, int column);
