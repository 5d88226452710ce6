#pragma once
// The toolkit's print dialog as the printing walks work it: found by its
// title, its file printer chosen by keys, its paper and orientation by
// clicks, its copies by keys.
#include "core/Types.h"

#include <functional>
#include <string>

class CLaterAction;

// The toolkit's print dialog, by its title.
extern const char kPrintDialogTitle[];

// Acts from `later`'s timer once the print dialog, which a click or a key
// opens, is shown with the keys.
void ActOncePrintDialogShown(CLaterAction& later, std::function<void()> act);

// With the keys in the print dialog, its printer list focused and no
// printer chosen: Down chooses the file printer once the print system
// listed it, and goes again while none is chosen a while after. FALSE when
// no printer came to be chosen or a key could not be sent.
BOOL ChooseFilePrinter();

// The file printer chosen as above, then a click on the dialog's Page Setup
// tab, the paper clicked in its list and, where the dialog shows another,
// the orientation, as a person does ("A4", "Landscape"). A failed step is
// named on the standard error after `print`, as the dialog then stays open
// until the walk's watchdog; FALSE then.
BOOL ChooseFilePrinterOn(const char* paper, const char* orientation, const std::string& print);
// The file printer chosen as above and the ranges typed into the dialog's
// page range field ("2-3,5"; "" empties it), the paper left as it is.
BOOL ChooseFilePrinterForPages(const char* pages, const std::string& print);
// The same, then the paper and orientation chosen as above.
BOOL ChooseFilePrinterForPages(const char* pages, const char* paper, const char* orientation,
                               const std::string& print);

// The file the file printer writes a print into, in the working folder
// `folder`.
std::string PrintedFileIn(const std::string& folder);
// Once the program has handled what waits, keeps the print written into
// `folder` under the path `kept`; whether there was one.
bool KeepPrintedFile(const std::string& folder, const std::string& kept);

// With the keys in the print dialog: its General tab clicked, then the
// copies given by keys as a person does: a click on All Pages, Tab to the
// Copies field and `copies` typed over the number it shows. A failed step
// is named on the standard error after `print`; FALSE then.
BOOL TypeCopiesAfterAllPages(const char* copies, const std::string& print);

// From `later`'s timer once the print dialog is shown: the file printer
// chosen, `copies` typed as above, then a click on Print. `done` hears
// whether the copies went in and whether Print was clicked.
void PrintCopiesOnceShown(CLaterAction& later, const char* copies, std::function<void(BOOL, BOOL)> done);

