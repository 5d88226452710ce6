// Moving display lines and program rows. A display line is its flag, its
// four comment texts and its three label flags, which move together;
// program rows move in the text and link planes by whole rows.
#include "view/CQM5LADDERView.h"

#include <algorithm>
#include <cstring>

namespace {

template <class Line>
void ShiftDown(Line* lines, int at)
{
    std::memmove(lines + at + 1, lines + at, sizeof(Line) * size_t(kMaxDisplayLines - at - 1));
    std::memset(lines + at, 0, sizeof(Line));
}

template <class Line>
void ShiftUp(Line* lines, int at, int count)
{
    std::memmove(lines + at, lines + at + count, sizeof(Line) * size_t(kMaxDisplayLines - at - count));
    std::memset(lines + kMaxDisplayLines - count, 0, sizeof(Line) * size_t(count));
}

} // namespace

void CQM5LADDERView::InsertDisplayLine(int line)
{
    if (line < 0 || line >= kMaxDisplayLines)
        return;
    ShiftDown(m_LineFlags, line);
    ShiftDown(m_CommentText, line);
    ShiftDown(m_LabelHover, line);
    ShiftDown(m_LabelPinned, line);
    ShiftDown(m_LabelHoverBlocked, line);
}

void CQM5LADDERView::RemoveDisplayLines(int line, int count)
{
    if (line < 0 || count <= 0 || line + count > kMaxDisplayLines)
        return;
    ShiftUp(m_LineFlags, line, count);
    ShiftUp(m_CommentText, line, count);
    ShiftUp(m_LabelHover, line, count);
    ShiftUp(m_LabelPinned, line, count);
    ShiftUp(m_LabelHoverBlocked, line, count);
}

// The last row, empty when the caller checked it, drops off the end.
void CQM5LADDERView::InsertEmptyRow(int row)
{
    if (row < 0 || row >= g_RowCount)
        return;
    const size_t width = size_t(g_RowWidth);
    const size_t moved = size_t(g_RowCount - row - 1) * width;
    std::memmove(m_Text + (row + 1) * g_RowWidth, m_Text + row * g_RowWidth, moved);
    std::memmove(m_Link + (row + 1) * g_RowWidth, m_Link + row * g_RowWidth, moved);
    std::memset(m_Text + row * g_RowWidth, ' ', width);
    std::memset(m_Link + row * g_RowWidth, 0, width);
}

void CQM5LADDERView::RemoveRows(int row, int count)
{
    if (row < 0 || count <= 0 || row >= g_RowCount)
        return;
    count = std::min(count, g_RowCount - row);
    const size_t moved = size_t(g_RowCount - row - count) * size_t(g_RowWidth);
    std::memmove(m_Text + row * g_RowWidth, m_Text + (row + count) * g_RowWidth, moved);
    std::memmove(m_Link + row * g_RowWidth, m_Link + (row + count) * g_RowWidth, moved);
    for (int r = g_RowCount - count; r < g_RowCount; ++r)
        EmptyDeletedRow(r);
}

// Blanks with no connector after the contacts, and no links.
void CQM5LADDERView::EmptyDeletedRow(int row)
{
    EmptyProgramRow(m_Text + row * g_RowWidth, m_Link + row * g_RowWidth);
}

void CQM5LADDERView::EmptyProgramRow(char* text, BYTE* link) const
{
    std::memset(text, ' ', size_t(g_RowWidth));
    for (int connector = 3; connector < g_RowWidth - kCellWidth; connector += kCellWidth)
        text[connector] = kConnectorNone;
    std::memset(link, 0, size_t(g_RowWidth));
}

// Nothing lies above the first row to link to.
void CQM5LADDERView::ClearFirstRowLinks()
{
    std::memset(m_Link, 0, size_t(g_RowWidth));
}
