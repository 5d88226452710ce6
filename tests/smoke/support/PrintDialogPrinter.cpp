/*
 * Works the print dialog by simulated keys and clicks, as chains of steps in which the first
 * failure stops the rest and is named on the standard error. A printer is chosen first, then page
 * ranges, paper and orientation or copies follow as the caller asks. Only the copies walk also
 * clicks Print; the other functions leave the dialog open for their caller.
 */
#include "smoke/support/PrintDialogPrinter.h"

#include "smoke/support/CLaterAction.h"
#include "smoke/support/ShownWindowAction.h"

#include "backend/wx/WxAutomation.h"

#include <chrono>
#include <cstdio>

const char kPrintDialogTitle[] = "Print";

namespace {
// The print system lists its printers a while after the dialog shows: Down
// goes again while no printer is chosen this long after it.
const std::chrono::milliseconds kPrinterChosenWithin(1500);
const int kMostPrinterTries = 5;

// Hands `done` back unchanged, so that steps can be joined with && and a failed one is reported
// where it happens.
BOOL PrintDialogStep(BOOL done, const std::string& print, const char* step)
{
    if (!done)
        std::fprintf(stderr, "smoke action: %s: the print dialog's %s failed\n", print.c_str(), step);
    return done;
}
} // namespace

void ActOncePrintDialogShown(CLaterAction& later, std::function<void()> act)
{
    ActOnceShown(later, [] { return WxKeyboardWindowTitle() == kPrintDialogTitle; }, std::move(act));
}

BOOL ChooseFilePrinter()
{
    // A printer already chosen costs no key press. Otherwise Down is sent at most five times, each
    // followed by a wait; the check at the top runs once more after the fifth wait, before the
    // loop gives up.
    for (int tries = 0; WxPrintDialogPrinter().IsEmpty(); ++tries) {
        if (tries == kMostPrinterTries) {
            std::fprintf(stderr, "smoke action: the print dialog chose no printer after %d presses of Down\n", tries);
            return FALSE;
        }
        if (tries > 0)
            std::fprintf(stderr, "smoke action: the print dialog chose no printer %lld ms after Down; sent again\n",
                         static_cast<long long>(kPrinterChosenWithin.count()));
        if (!WxPressKey(VK_DOWN))
            return FALSE;
        WaitForProgram([] { return !WxPrintDialogPrinter().IsEmpty(); }, kPrinterChosenWithin);
    }
    return TRUE;
}

namespace {
BOOL ChoosePaper(const char* paper, const char* orientation, const std::string& print)
{
    if (!PrintDialogStep(WxClickPrintDialogTab("Page Setup"), print, "Page Setup tab")
        || !PrintDialogStep(WxChoosePrintDialogPaper(paper), print, "paper"))
        return FALSE;
    // The orientation is read only after the paper is chosen, and is left alone when it already
    // matches.
    return WxPrintDialogOrientation() == orientation
           || PrintDialogStep(WxChoosePrintDialogOrientation(orientation), print, "orientation");
}
} // namespace

BOOL ChooseFilePrinterOn(const char* paper, const char* orientation, const std::string& print)
{
    return PrintDialogStep(ChooseFilePrinter(), print, "file printer") && ChoosePaper(paper, orientation, print);
}

BOOL ChooseFilePrinterForPages(const char* pages, const std::string& print)
{
    return PrintDialogStep(ChooseFilePrinter(), print, "file printer")
           && PrintDialogStep(WxTypePrintDialogPages(pages), print, "page range");
}

BOOL ChooseFilePrinterForPages(const char* pages, const char* paper, const char* orientation,
                               const std::string& print)
{
    return ChooseFilePrinterForPages(pages, print) && ChoosePaper(paper, orientation, print);
}

std::string PrintedFileIn(const std::string& folder)
{
    return folder + "/output.pdf";
}

bool KeepPrintedFile(const std::string& folder, const std::string& kept)
{
    WxSettle();
    // The rename moves the file away, so a print kept later under this folder is a newly written
    // one and not this one found again.
    return std::rename(PrintedFileIn(folder).c_str(), kept.c_str()) == 0;
}

BOOL TypeCopiesAfterAllPages(const char* copies, const std::string& print)
{
    return PrintDialogStep(WxClickPrintDialogTab("General"), print, "General tab")
           && PrintDialogStep(WxClickPrintDialogButton("All Pages"), print, "All Pages button")
           && PrintDialogStep(WxPressKey(VK_TAB) && WxTypeText(copies), print, "Copies typed after Tab");
}

void PrintCopiesOnceShown(CLaterAction& later, const char* copies, std::function<void(BOOL, BOOL)> done)
{
    // The lambda holds the `copies` pointer and not its text, so the text must live until the
    // timer has acted; a string literal does. `done` is called on failure too: when the typing
    // fails it hears FALSE twice and Print is not clicked.
    ActOncePrintDialogShown(later, [copies, done] {
        const BOOL typed = ChooseFilePrinter() && TypeCopiesAfterAllPages(copies, std::string(copies) + " copies");
        done(typed, typed && WxClickPrintDialogPrint());
    });
}
