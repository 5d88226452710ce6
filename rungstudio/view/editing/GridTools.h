#pragma once
// The tool codes of the grid (the view's m_nTool) and the groups the mouse
// and the tools tell apart.

namespace GridTool {
inline constexpr int kNone = 0;
inline constexpr int kEdgeContact = 11;
inline constexpr int kWire = 15;
inline constexpr int kVerticalLink = 16;
inline constexpr int kDelete = 17;
inline constexpr int kInsertRow = 18;
inline constexpr int kCommentLine = 19;
inline constexpr int kN = 26;
inline constexpr int kInsertRowBelow = 33;

// Contacts I to D and N: placed on contact cells.
inline bool IsContactTool(int tool)
{
    return (tool >= 1 && tool <= kEdgeContact) || tool == kN;
}

// Function elements that stand only in the coil cell: H, P, L, AS to AR,
// DR, S and MU.
inline bool IsElementOnlyTool(int tool)
{
    return (tool >= 12 && tool <= 14) || (tool >= 20 && tool <= 24) || tool == 31 || tool == 32 || tool == 34;
}

// Tools that may stand in the coil cell: outputs, markers, timers to
// comparators, N and the function elements.
inline bool IsCoilTool(int tool)
{
    return (tool >= 4 && tool <= 10) || tool == kN || IsElementOnlyTool(tool);
}

// Tools that act on whole display lines, so a gap stands for its cell.
inline bool IsLineTool(int tool)
{
    return tool == kDelete || tool == kInsertRow || tool == kCommentLine;
}
} // namespace GridTool
