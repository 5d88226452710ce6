// The pointer over the grid tells what a click would do: each tool shows
// one shape where it acts and another elsewhere; without a tool the grid
// shows the select shape and the rest of the window the arrow. A shape set
// here stays until the next mouse message.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"
#include "view/editing/GridTools.h"

#include "rungstudio_edit_ids.h"
#include "ui/Afx.h"
#include "ui/MouseCapture.h"

namespace {

struct ToolCursors {
    int tool;
    UINT target;     // 0: none of its own
    UINT elsewhere;
};

const ToolCursors kToolCursors[] = {
    {1, IDC_LADDER_CONTACT_I, IDC_LADDER_NO_PLACE},   {2, IDC_LADDER_CONTACT_X, IDC_LADDER_NO_PLACE},
    {3, IDC_LADDER_CONTACT_Z, IDC_LADDER_NO_PLACE},   {4, IDC_LADDER_CONTACT_Q, IDC_LADDER_NO_PLACE},
    {5, IDC_LADDER_CONTACT_Y, IDC_LADDER_NO_PLACE},   {6, IDC_LADDER_CONTACT_M, IDC_LADDER_NO_PLACE},
    {7, IDC_LADDER_CONTACT_T, IDC_LADDER_NO_PLACE},   {8, IDC_LADDER_CONTACT_C, IDC_LADDER_NO_PLACE},
    {9, IDC_LADDER_CONTACT_R, IDC_LADDER_NO_PLACE},   {10, IDC_LADDER_CONTACT_G, IDC_LADDER_NO_PLACE},
    {11, IDC_LADDER_CONTACT_D, IDC_LADDER_NO_PLACE},  {12, IDC_LADDER_COIL, IDC_LADDER_NO_COIL},
    {15, IDC_LADDER_WIRE, IDC_LADDER_NO_WIRE},        {16, IDC_LADDER_LINK, IDC_LADDER_NO_LINK},
    {17, IDC_LADDER_DELETE, IDC_LADDER_NO_DELETE},    {18, IDC_LADDER_INSERT_ROW, IDC_LADDER_NO_INSERT_ROW},
    {19, IDC_LADDER_COMMENT, IDC_LADDER_NO_COMMENT},  {26, IDC_LADDER_CONTACT_N, IDC_LADDER_NO_PLACE},
};

ToolCursors CursorsOf(int tool)
{
    for (const ToolCursors& entry : kToolCursors)
        if (entry.tool == tool)
            return entry;
    return {tool, 0, IDC_LADDER_NO_PLACE};
}

// 0 stands for the system arrow.
UINT CursorFor(int tool, BOOL inGrid, BOOL commentLine, int column, int coilColumn)
{
    using namespace GridTool;
    const ToolCursors cursors = CursorsOf(tool);
    if (commentLine && !IsLineTool(tool))
        return cursors.elsewhere;
    const BOOL onCell = inGrid && column % 2 == 0;
    const BOOL onCoil = onCell && column == coilColumn;
    if ((IsContactTool(tool) || tool == kWire) && onCell && !onCoil)
        return cursors.target;
    if (IsCoilTool(tool) && onCoil)
        return IDC_LADDER_COIL;
    if (IsElementOnlyTool(tool))
        return IDC_LADDER_NO_COIL;
    if (IsContactTool(tool) || tool == kWire)
        return cursors.elsewhere;
    if (IsLineTool(tool))
        return inGrid ? cursors.target : cursors.elsewhere;
    if (tool == kVerticalLink)
        return inGrid && column % 2 == 1 ? cursors.target : cursors.elsewhere;
    return 0;
}

} // namespace

void CQM5LADDERView::ShowCursorResource(UINT id)
{
    if (id != 0)
        ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
    else
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

void CQM5LADDERView::ChooseGridCursor(CPoint logical)
{
    const BOOL inGrid = IsInGridArea(logical);
    if (m_bSelectMode) {
        ShowCursorResource(inGrid ? IDC_LADDER_SELECT : 0);
        return;
    }
    const int line = GridLineAt(logical.y);
    const BOOL commentLine = logical.y > kGridTop && IsCommentLine(line);
    ShowCursorResource(CursorFor(m_nTool, inGrid, commentLine, GridColumnAt(logical.x), m_nRowFormat == 0 ? 6 : 10));
}
