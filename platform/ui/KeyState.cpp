#include "ui/KeyState.h"

#include <atomic>

namespace {
std::atomic<BOOL> g_shift{FALSE};
std::atomic<BOOL> g_control{FALSE};
std::atomic<BOOL> g_alt{FALSE};
std::atomic<BOOL> g_capsLock{FALSE};

// The key pressed last and the character the user's keyboard layout gave
// for it, as the backend reported them.
struct KeyOfLayout {
    UINT key = 0;
    UINT character = 0;
};
KeyOfLayout g_keyOfLayout;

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

void AfxSetKeyCharacter(UINT nVirtKey, UINT nChar)
{
    g_keyOfLayout = KeyOfLayout{nVirtKey, nChar};
}

BOOL IsCommandChordHeld()
{
    return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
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
    if (nVirtKey == g_keyOfLayout.key) {
        const UINT character = g_keyOfLayout.character;
        return character >= 0x20 && character != 0x7F ? character : 0;
    }
    return IsCommandChordHeld() ? 0 : UINT(CharacterOfKey(nVirtKey));
}
