#include "view/printing/LadderPrintTools.h"

#include "gdi/CDC.h"

namespace {
const int kThinPen = 5;
const int kThickPen = 7;
const double kSmallFontMm = 3.5;
const double kHmiFontMm = 5.0;
const BYTE kFixedSwiss = FIXED_PITCH | FF_SWISS;

void MakeFont(CFont& font, int height, int width, int weight, BYTE charSet)
{
    font.CreateFont(height, width, 0, 0, weight, 0, 0, 0, charSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, kFixedSwiss, "Courier New");
}
} // namespace

// Pen widths are those of a 600 dpi printer, kept at that thickness on any
// other. The bold face takes the small face's height on every device: a
// device's default height would be a few dots on a printer.
CString PrintString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

LadderPrintTools::LadderPrintTools(const LadderPageUnits& units)
{
    thin.CreatePen(PS_SOLID, units.Fine(kThinPen), RGB(0, 0, 0));
    thick.CreatePen(PS_SOLID, units.Fine(kThickPen), RGB(0, 0, 0));
    const int smallHeight = int(kSmallFontMm * units.UnitsPerMmY());
    MakeFont(small, smallHeight, 0, 100, DEFAULT_CHARSET);
    MakeFont(bold, smallHeight, 0, 800, ANSI_CHARSET);
    const int hmiSize = int(kHmiFontMm * units.UnitsPerMmY());
    MakeFont(hmi, hmiSize, hmiSize, 150, ANSI_CHARSET);
}
