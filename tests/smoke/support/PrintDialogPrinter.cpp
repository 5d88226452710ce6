#include "smoke/support/PrintDialogPrinter.h"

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
} // namespace

BOOL ChooseFilePrinter()
{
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
