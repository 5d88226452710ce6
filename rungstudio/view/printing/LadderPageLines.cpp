#include "view/printing/LadderPageLines.h"

#include "view/printing/LadderPageUnits.h"

#include "gdi/CDC.h"

#include <algorithm>

namespace {
const double kFrameTop = 20.0;
const double kLineHeight = 16.0;
// A line's drawing starts 4 mm below its band's top, its row number 5 mm.
const double kLineBelowBand = 4.0;
const double kRowNumberBelowBand = 5.0;
// The rule that closes the frame lies a little below its bottom (in units
// of a 600 dots-per-inch printer); with its pen it takes no more than half
// a millimetre.
const int kClosingRuleBelowFrame = 6;
const double kInkBelowFrame = 0.5;
} // namespace

int LadderPageLines::OnPrinter(CDC* pDC, BOOL titleBlock, int most)
{
    const int bottom = pDC->GetDeviceCaps(VERTRES);
    const LadderPageUnits u(pDC, CRect(0, 0, pDC->GetDeviceCaps(HORZRES), bottom), titleBlock);
    int lines = std::max(1, most);
    while (lines > 1 && u.Y(FrameBottom(lines) + kInkBelowFrame) >= bottom)
        --lines;
    return lines;
}

double LadderPageLines::FrameTop()
{
    return kFrameTop;
}

double LadderPageLines::FrameBottom(int lines)
{
    return kFrameTop + kLineHeight * lines;
}

double LadderPageLines::LineTop(int k)
{
    return kFrameTop + kLineHeight * k + kLineBelowBand;
}

double LadderPageLines::RowNumberTop(int k)
{
    return kFrameTop + kLineHeight * k + kRowNumberBelowBand;
}

int LadderPageLines::ClosingRuleY(const LadderPageUnits& u, int lines)
{
    return u.Y(FrameBottom(lines)) + u.Fine(kClosingRuleBelowFrame);
}
