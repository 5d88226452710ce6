#pragma once
// The toolkit's print dialog as the printing walks work it: found by its
// title, its file printer chosen by keys.
#include "core/Types.h"

// The toolkit's print dialog, by its title.
extern const char kPrintDialogTitle[];

// With the keys in the print dialog, its printer list focused and no
// printer chosen: Down chooses the file printer once the print system
// listed it, and goes again while none is chosen a while after. FALSE when
// no printer came to be chosen or a key could not be sent.
BOOL ChooseFilePrinter();
