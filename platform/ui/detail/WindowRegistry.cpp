#include "ui/detail/WindowRegistry.h"

#include <mutex>
#include <unordered_set>

namespace {
std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::unordered_set<HWND>& LiveWindows()
{
    static std::unordered_set<HWND> windows;
    return windows;
}
} // namespace

void WindowRegistry::Add(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    LiveWindows().insert(hWnd);
}

void WindowRegistry::Remove(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    LiveWindows().erase(hWnd);
}

BOOL WindowRegistry::Contains(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    return hWnd && LiveWindows().count(hWnd) != 0;
}
