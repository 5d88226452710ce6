/*
 * Walks the parent chain from the message's target, stopping at the first window that takes it.
 */
#include "ui/detail/InputPreTranslation.h"
#include "ui/CWnd.h"

BOOL PreTranslateInput(MSG& msg)
{
    for (HWND hWnd = msg.hwnd; hWnd && IsWindow(hWnd); hWnd = hWnd->parent) {
        if (CWnd::FromHandle(hWnd)->PreTranslateMessage(&msg))
            return TRUE;
    }
    return FALSE;
}
