/*
 * Passes each beep to the installed handler or else to the backend; with neither, the call is
 * silent yet returns TRUE.
 */
#include "ui/MessageBeep.h"
#include "ui/detail/UiBackend.h"

namespace {
AfxBeepHandler g_beepHandler = nullptr;
}

BOOL MessageBeep(UINT uType)
{
    if (g_beepHandler)
        g_beepHandler(uType);
    else if (CUiBackend* backend = AfxGetBackend())
        backend->Beep(uType);
    return TRUE;
}

AfxBeepHandler AfxSetBeepHandler(AfxBeepHandler handler)
{
    AfxBeepHandler previous = g_beepHandler;
    g_beepHandler = handler;
    return previous;
}
