#pragma once
// A click as a person gives it: the button pressed, the program handling
// its events for a moment while it is held, then let go. A click whose
// press and release reach the program together hides what the program does
// in between (a grab, a hidden or re-made window) that loses it.
#include "backend/wx/WxAutomation.h"

#include "ui/CWnd.h"

// How long a person holds the button.
const int kPersonClickHeldMs = 120;

inline BOOL PersonClickAt(CWnd* target, CPoint point)
{
    if (!WxPressAt(target, point))
        return FALSE;
    WxProcessEventsFor(kPersonClickHeldMs);
    return WxReleaseButton();
}
