#pragma once
// The set of live window handles, so any thread can ask whether a handle
// still names a window before a posted message is queued or delivered.
#include "ui/WinDefs.h"

class WindowRegistry {
public:
    // Every window made gets a serial number of its own, so a handle whose
    // address a later window reuses still names only the first.
    using Serial = unsigned long long;

    static void Add(HWND hWnd);
    static void Remove(HWND hWnd);
    static BOOL Contains(HWND hWnd);
    // The live window's serial number; 0 when the handle names no window.
    static Serial SerialOf(HWND hWnd);
    // The handle still names the window that had the serial number.
    static BOOL Contains(HWND hWnd, Serial serial);
    // A live window that `owner` owns; nullptr when it owns none.
    static HWND AnyOwnedBy(HWND owner);
};
