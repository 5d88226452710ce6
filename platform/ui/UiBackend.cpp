/*
 * Holds one global backend pointer, null until AfxSetBackend stores one.
 */
#include "ui/UiBackend.h"

namespace {
CUiBackend* g_backend = nullptr;
}

CUiBackend* AfxGetBackend()
{
    return g_backend;
}

void AfxSetBackend(CUiBackend* backend)
{
    g_backend = backend;
}
