#include "diagram/SheetPages.h"

#include "diagram/CProgramDiagram.h"
#include "diagram/DrawingView.h"
#include "diagram/Globals.h"

#include <algorithm>

int SheetPagesDown()
{
    const CProgramDiagram* view = GetDrawingView();
    return view ? std::max(view->m_nPagesDown, 1) : 1;
}

int SheetPageAt(int x, int y)
{
    return (x / g_nPageCellWidth) * SheetPagesDown() + y / g_nPageCellHeight + 1;
}

CDiagramMapping MappingOnPageCell(const CDiagramMapping& map, int row, int column)
{
    CDiagramMapping shifted = map;
    shifted.m_nScrollY =
        int(float(row * g_nPageCellHeight) * map.m_fZoom + float(map.m_nScrollY));
    shifted.m_nScrollX =
        int(float(column * g_nPageCellWidth) * map.m_fZoom + float(map.m_nScrollX));
    return shifted;
}
