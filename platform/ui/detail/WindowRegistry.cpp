/*
 * Maps each live window handle to a serial number, counted up on every Add, under one mutex. A
 * caller that kept a handle with its serial can later tell the same window from a new one at that
 * address.
 */
#include "ui/detail/WindowRegistry.h"
#include "ui/detail/WindowState.h"

#include <mutex>
#include <unordered_map>

namespace {
std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::unordered_map<HWND, WindowRegistry::Serial>& LiveWindows()
{
    static std::unordered_map<HWND, WindowRegistry::Serial> windows;
    return windows;
}
WindowRegistry::Serial g_nLastSerial = 0;   // under the registry's mutex
} // namespace

void WindowRegistry::Add(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    // Counting up before storing makes the first serial 1, leaving 0 to mean no window.
    LiveWindows()[hWnd] = ++g_nLastSerial;
}

void WindowRegistry::Remove(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    LiveWindows().erase(hWnd);
}

BOOL WindowRegistry::Contains(HWND hWnd)
{
    return SerialOf(hWnd) != 0;
}

WindowRegistry::Serial WindowRegistry::SerialOf(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    const auto found = hWnd ? LiveWindows().find(hWnd) : LiveWindows().end();
    return found == LiveWindows().end() ? 0 : found->second;
}

BOOL WindowRegistry::Contains(HWND hWnd, Serial serial)
{
    return serial != 0 && SerialOf(hWnd) == serial;
}

HWND WindowRegistry::AnyOwnedBy(HWND owner)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    // The map has no fixed order, so any one of several owned windows may come back.
    for (const auto& live : LiveWindows()) {
        if (owner && live.first->owner == owner)
            return live.first;
    }
    return nullptr;
}
