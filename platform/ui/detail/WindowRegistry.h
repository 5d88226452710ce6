#pragma once
// The set of live window handles, so any thread can ask whether a handle
// still names a window before a posted message is queued or delivered.
#include "ui/WinDefs.h"

class WindowRegistry {
public:
    static void Add(HWND hWnd);
    static void Remove(HWND hWnd);
    static BOOL Contains(HWND hWnd);
};
