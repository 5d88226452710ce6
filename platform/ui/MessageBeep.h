#pragma once
// The system's warning sound (MB_OK, MB_ICONEXCLAMATION, ...). A handler
// installed with AfxSetBeepHandler takes it (tests count beeps that way);
// otherwise the backend plays it.
#include "ui/WinDefs.h"

using AfxBeepHandler = void (*)(UINT uType);

BOOL MessageBeep(UINT uType);
// Installs a handler (nullptr: the backend again); returns the previous one.
AfxBeepHandler AfxSetBeepHandler(AfxBeepHandler handler);
