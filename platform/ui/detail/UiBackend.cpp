/*
 * Holds the one backend pointer the window layer calls through, and works out classic frame
 * thicknesses from style bits.
 */
#include "ui/detail/UiBackend.h"

namespace {
CUiBackend* g_backend = nullptr;
const int kCaptionHeight = 20;
const int kDialogFrame = 3;
const int kSizingFrame = 4;
const int kClientEdge = 2;
}

CRect ClassicFrameInsets(DWORD style, DWORD exStyle)
{
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = kSizingFrame;
    else if ((style & WS_DLGFRAME) || (!(style & WS_CHILD) && (style & DS_MODALFRAME)))
        frame = kDialogFrame;
    else if (style & WS_BORDER)
        frame = 1;
    if (exStyle & WS_EX_CLIENTEDGE)
        frame += kClientEdge;
    // WS_CAPTION combines WS_BORDER and WS_DLGFRAME, so a plain mask test would also accept a
    // bordered window without a title.
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0;
    return CRect(frame, frame + caption, frame, frame);
}

CUiBackend* AfxGetBackend()
{
    return g_backend;
}

void AfxSetBackend(CUiBackend* backend)
{
    g_backend = backend;
}
