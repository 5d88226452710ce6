#include "ui/KeyState.h"

#include <atomic>

namespace {
std::atomic<BOOL> g_shift{FALSE};
std::atomic<BOOL> g_control{FALSE};
std::atomic<BOOL> g_alt{FALSE};
std::atomic<BOOL> g_capsLock{FALSE};

std::atomic<BOOL>* KeyFlag(int nVirtKey)
{
    switch (nVirtKey) {
    case VK_SHIFT: return &g_shift;
    case VK_CONTROL: return &g_control;
    case VK_MENU: return &g_alt;
    default: return nullptr;
    }
}
} // namespace

SHORT GetKeyState(int nVirtKey)
{
    if (nVirtKey == VK_CAPITAL)
        return g_capsLock ? SHORT(1) : SHORT(0);
    std::atomic<BOOL>* flag = KeyFlag(nVirtKey);
    return flag && *flag ? SHORT(0x8000) : SHORT(0);
}

void AfxSetKeyState(int nVirtKey, BOOL bDown)
{
    if (std::atomic<BOOL>* flag = KeyFlag(nVirtKey))
        *flag = bDown;
}

void AfxSetCapsLock(BOOL bOn)
{
    g_capsLock = bOn;
}

BOOL IsCommandChordHeld()
{
    return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

UINT CharacterUnderChord(UINT nChar)
{
    const BOOL printable = nChar >= 0x20 && nChar != 0x7F;
    return printable && IsCommandChordHeld() ? 0 : nChar;
}

int CharacterOfKey(UINT nVirtKey)
{
    if (nVirtKey >= VK_NUMPAD0 && nVirtKey <= VK_NUMPAD9)
        return int('0' + (nVirtKey - VK_NUMPAD0));
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (nVirtKey >= 'A' && nVirtKey <= 'Z') {
        const bool capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
        return shift != capsLock ? int(nVirtKey) : int(nVirtKey - 'A' + 'a');
    }
    if (nVirtKey >= '0' && nVirtKey <= '9')
        return shift ? ")!@#$%^&*("[nVirtKey - '0'] : int(nVirtKey);
    return nVirtKey == VK_SPACE ? ' ' : 0;
}

UINT TypedCharacterOfKey(UINT nVirtKey)
{
    if (nVirtKey == VK_BACK || nVirtKey == VK_TAB || nVirtKey == VK_RETURN || nVirtKey == VK_ESCAPE)
        return nVirtKey;
    return IsCommandChordHeld() ? 0 : UINT(CharacterOfKey(nVirtKey));
}
