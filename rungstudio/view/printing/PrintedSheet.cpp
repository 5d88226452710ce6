/*
 * Both counts of a sheet, ladder lines and listing rows, are worked out from one device context,
 * so they share its size and resolution. A paper code is first turned into a probe context with
 * that sheet's measures, which then takes the same path as a printer. A separate test tells
 * whether a context has a page size at all.
 */
#include "view/printing/PrintedSheet.h"

#include "view/printing/LadderPageLines.h"

#include "gdi/CDC.h"
#include "ui/docview/CPrintInfo.h"

namespace {
const int kProbeDpi = 600;
const double kMmPerInch = 25.4;

struct Sheet {
    int code;
    double width;   // mm
    double height;  // mm
};
// Letter must stay first: SheetOf falls back to it for an unknown code.
const Sheet kSheets[] = {{DMPAPER_LETTER, 215.9, 279.4}, {DMPAPER_A4, 210, 297}, {DMPAPER_A3, 297, 420}};

Sheet SheetOf(int paperCode)
{
    for (const Sheet& sheet : kSheets) {
        if (sheet.code == paperCode)
            return sheet;
    }
    return kSheets[0];
}

int Dots(double mm)
{
    // Adding 0.5 rounds to the nearest dot: 210 mm gives 4960.6, so 4961.
    return int(mm * kProbeDpi / kMmPerInch + 0.5);
}
} // namespace

PrintedSheet PrintedSheet::OnPrinter(CDC* pDC, BOOL titleBlock, int mostLadderLines)
{
    return PrintedSheet(LadderPageLines::OnPrinter(pDC, titleBlock, mostLadderLines),
                        ListingPageRows::OnPrinter(pDC, titleBlock));
}

// Nothing draws on the sheet: it only tells its size, as a printer's
// context would.
PrintedSheet PrintedSheet::OnPaper(int paperCode, BOOL titleBlock, int mostLadderLines)
{
    const Sheet sheet = SheetOf(paperCode);
    CDC probe;
    // TellsItsPage refuses a context that is not printing.
    probe.SetPrinting(TRUE);
    probe.SetDeviceCaps(HORZRES, Dots(sheet.width));
    probe.SetDeviceCaps(VERTRES, Dots(sheet.height));
    probe.SetDeviceCaps(HORZSIZE, int(sheet.width));
    probe.SetDeviceCaps(VERTSIZE, int(sheet.height));
    probe.SetDeviceCaps(LOGPIXELSX, kProbeDpi);
    probe.SetDeviceCaps(LOGPIXELSY, kProbeDpi);
    return OnPrinter(&probe, titleBlock, mostLadderLines);
}

bool PrintedSheet::TellsItsPage(CDC* pDC)
{
    // The null test must come first.
    return pDC && pDC->IsPrinting() && pDC->GetDeviceCaps(HORZRES) > 0 && pDC->GetDeviceCaps(VERTRES) > 0 &&
           pDC->GetDeviceCaps(VERTSIZE) > 0;
}
