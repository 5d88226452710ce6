#pragma once
// Whether the element label beside a rung shows a text at its place: the
// view's labels are drawn into a picture of their own and the text, drawn
// alone in the labels' font, must match them pixel for pixel where it has
// ink. A wrong character changes dozens of pixels.
#include "view/CQM5LADDERView.h"

#include "gdi/CFont.h"
#include "gdi/CImageDC.h"

#include <string>

namespace LadderLabelPicture {

const COLORREF kWhite = RGB(255, 255, 255);
// The labels' offsets count from this much left of the grid origin in the
// 4-cell layout.
const int kFourCellShift = 248;
const int kLineHeight = 62;

} // namespace LadderLabelPicture

// Pixels of `text` (drawn black at label offset dx, dy of display line
// `line`) that the labels the view shows now draw otherwise; -1 when the
// text has no ink.
inline int LadderLabelMismatch(CQM5LADDERView& view, int line, int dx, int dy, const std::string& text)
{
    using namespace LadderLabelPicture;
    const int x = view.GridOriginX() - (view.IsFourCellLayout() ? kFourCellShift : 0) + dx;
    const int y = kLineHeight * line + dy;
    const int width = 12 * int(text.size()) + 8;
    const int height = 20;
    CImageDC labels(x + width, y + height);
    view.DrawElementLabels(&labels);

    // The labels' font, outliving the picture it is selected into.
    CFont font;
    font.CreateFont(14, 7, 0, 0, 100, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FIXED_PITCH | FF_SWISS, "Courier New");
    CImageDC alone(width, height);
    alone.SelectObject(&font);
    alone.SetBkMode(TRANSPARENT);
    alone.SetTextColor(RGB(0, 0, 0));
    alone.TextOut(0, 0, text.c_str());
    int ink = 0;
    int differing = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const COLORREF p = alone.GetPixel(column, row);
            if (p == kWhite)
                continue;
            ++ink;
            differing += labels.GetPixel(x + column, y + row) != p;
        }
    return ink == 0 ? -1 : differing;
}
