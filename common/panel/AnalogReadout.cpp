/*
 * Draws a read-out string one character per cell with a temporary font, then gives the caller's
 * device context its earlier settings back.
 */
#include "panel/AnalogReadout.h"

#include "gdi/CDC.h"
#include "gdi/CFont.h"

namespace {

const int kDigitHeight = 12;
const COLORREF kLcdWhite = RGB(255, 255, 255);

} // namespace

void DrawAnalogReadoutText(CDC& dc, const CString& text, const RECT* cells, int count)
{
    CFont font;
    font.CreateFont(kDigitHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    NONANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    CFont* oldFont = dc.SelectObject(&font);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(kLcdWhite);
    // Ends at the shorter of text and cells, so a short text leaves the remaining cells undrawn.
    for (int j = 0; j < count && j < text.GetLength(); ++j)
        dc.TextOut(cells[j].left + 1, cells[j].top - 1, static_cast<const char*>(text) + j, 1);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}
