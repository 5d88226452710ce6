// The HMI pages: eight screens a page in boxes of 90 x 35 mm, each with its
// label and its 4 x 16 LCD characters.
#include "view/CQM5LADDERView.h"

#include "view/printing/LadderPageUnits.h"
#include "view/printing/LadderPrintTools.h"

#include "hmi/LcdGlyphCodes.h"
#include "rungstudio_print_ids.h"

#include <algorithm>

namespace {
const int kScreensPerPage = 8;
// Not a multiple of eight: 31 screens fill three pages and seven boxes of a fourth, 15 fill one
// page and seven boxes of a second.
const int kScreensFull = 31;
const int kScreensCompact = 15;
const int kLcdColumns = 16;
const double kGlyphScale = 0.3;
} // namespace

void CQM5LADDERView::PrintHmiPage(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools, int page)
{
    pDC->SelectObject(&tools.thin);
    for (double y : {20.0, 55.0, 90.0, 125.0, 160.0}) {
        pDC->MoveTo(u.X(15), u.Y(y));
        pDC->LineTo(u.X(195), u.Y(y));
    }
    for (double x : {15.0, 105.0, 195.0}) {
        pDC->MoveTo(u.X(x), u.Y(20));
        pDC->LineTo(u.X(x), u.Y(160));
    }
    CString title;
    title.LoadString(IDS_LISTING_COLUMN_KIND);
    pDC->SelectObject(&tools.bold);
    pDC->TextOut(u.X(15), u.Y(13), title + ": HMI/TEXT");
    pDC->SelectObject(&tools.hmi);
    const int screens = m_nCapacityMode == 1 ? kScreensCompact : kScreensFull;
    const float scale = float(kGlyphScale * u.UnitsPerMmY());
    for (int i = 0; i < kScreensPerPage; ++i) {
        // Pages count from 1, so page 4 starts at screen 24 and its last box, screen 31, stays
        // empty under the full count.
        const int screen = kScreensPerPage * (page - 1) + i;  // from 0
        if (screen >= screens)
            break;
        // Even boxes go left and odd ones right, two to a row: i = 3 lands at left 90, top 60.
        const double left = 90.0 * (i % 2);
        const double top = 25 + 35.0 * (i / 2);
        CString label;
        // Labels count from 1 in hex, so screen 15 prints as H10.
        label.Format("H%.2X:", screen + 1);
        pDC->TextOut(u.X(17 + left), u.Y(top), label);
        const int* glyphs = m_HmiGlyphs[screen];
        for (int cell = 0; cell < kHmiCells; ++cell) {
            const int x = u.X(37 + left + 4.0 * (cell % kLcdColumns));
            const int y = u.Y(top + 6.0 * (cell / kLcdColumns));
            const int code = glyphs[cell];
            // A wide glyph uses two entries, its code and the one after it. The second is passed
            // along and skipped, or it would be drawn again as a character. In the last cell no
            // second entry exists, so 0 is passed.
            if ((code == LcdGlyph::BuiltInWide || code == LcdGlyph::UserWide) && cell + 1 < kHmiCells) {
                DrawLcdGlyph(pDC, x, y, code, glyphs[cell + 1], scale);
                ++cell;
            } else {
                DrawLcdGlyph(pDC, x, y, code, 0, scale);
            }
        }
    }
}
