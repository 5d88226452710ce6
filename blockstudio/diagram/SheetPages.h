#pragma once
// The print pages of a diagram's sheet as blocks, wires and comments see
// them. The sheet is m_nPagesDown rows by m_nPagesAcross columns of page
// cells of m_nPageCellWidth x m_nPageCellHeight diagram units, numbered from
// 1 down the first column, then down the next. Every function takes the
// diagram whose sheet it means, so a result never depends on which diagram
// was drawn last.
#include "diagram/CDiagramMapping.h"

class CProgramDiagram;

// What the program file keeps of the last drawing that follows from the
// diagram alone, made now so that the saved file does not depend on
// whether the diagram was painted: the page of the corner of every block
// and comment not drawn yet (a drawn or loaded one keeps its page), and
// the default route of every wire not routed yet.
void SettleSheetPages(CProgramDiagram& diagram);

// Page rows of the diagram's sheet, at least 1.
int SheetPagesDown(const CProgramDiagram& diagram);

// The page that holds the diagram point.
int SheetPageAt(const CProgramDiagram& diagram, int x, int y);

// The mapping that draws relative to the corner of the page cell (row,
// column): the scroll position moves on by that many page cells at the
// mapping's zoom.
CDiagramMapping MappingOnPageCell(const CDiagramMapping& map, int row, int column,
                                  const CProgramDiagram& diagram);
