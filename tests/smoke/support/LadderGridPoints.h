#pragma once
// The ladder grid as a smoke test reads and clicks it.
#include "view/CQM5LADDERView.h"

#include <cstring>
#include <string>

// The first six rows, cells separated by '|', connectors shown as the link
// codes' names.
inline std::string FirstRows(const CQM5LADDERView* view)
{
    std::string text;
    for (int row = 0; row < 6; ++row) {
        for (int cell = 0; cell < 4; ++cell) {
            const char* bytes = view->m_Text + row * 16 + cell * 4;
            for (int i = 0; i < 4; ++i) {
                const char c = bytes[i];
                text += c == 3 ? 'v' : c == 13 ? '^' : c == 5 ? '+' : c == 0 ? '.' : c;
            }
            text += '|';
        }
        text += '\n';
    }
    return text;
}

// Row `row` of the program as four cells of four characters each.
inline void WriteLadderRow(CQM5LADDERView* view, int row, const char* const (&cells)[4])
{
    for (int cell = 0; cell < 4; ++cell)
        std::memcpy(view->m_Text + 16 * row + 4 * cell, cells[cell], 4);
}

// The middle of grid column `column` of display line `line`, in the view's
// client area.
inline CPoint GridPoint(CQM5LADDERView* view, int column, int line)
{
    const CPoint scroll = view->GetScrollPosition();
    return CPoint(view->GridOriginX() - 20 + 62 * column + 31 - scroll.x, 20 + 62 * line + 31 - scroll.y);
}
