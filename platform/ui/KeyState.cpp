/*
 * Keeps the modifier and Caps Lock flags in atomics, next to the last reported key with its layout
 * characters, and turns key codes into text from them. The setters overwrite this state and the
 * query functions read it at the moment of the call, so a key must be reported before its
 * characters are asked for.
 */
#include "ui/KeyState.h"

#include <atomic>

namespace {
std::atomic<BOOL> g_shift{FALSE};
std::atomic<BOOL> g_control{FALSE};
std::atomic<BOOL> g_alt{FALSE};
std::atomic<BOOL> g_capsLock{FALSE};

// The key pressed last and the characters the user's keyboard layout gave
// for it, as the backend reported them.
struct KeyOfLayout {
    UINT key = 0;
    CString characters;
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
    // SHORT(0x8000) sets the sign bit, giving -32768, which is why callers test for a value below
    // zero.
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

void AfxSetKeyCharacters(UINT nVirtKey, const CString& characters)
{
    g_keyOfLayout = KeyOfLayout{nVirtKey, characters};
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
        // Shift and Caps Lock cancel out: for 'Q' (81) with both on, the result is 81 - 65 + 97 =
        // 113, 'q'.
        return shift != capsLock ? int(nVirtKey) : int(nVirtKey - 'A' + 'a');
    }
    if (nVirtKey >= '0' && nVirtKey <= '9')
        return shift ? ")!@#$%^&*("[nVirtKey - '0'] : int(nVirtKey);
    return nVirtKey == VK_SPACE ? ' ' : 0;
}

CString TypedCharactersOfKey(UINT nVirtKey)
{
    if (nVirtKey == VK_BACK || nVirtKey == VK_TAB || nVirtKey == VK_RETURN || nVirtKey == VK_ESCAPE)
        return CString(char(nVirtKey));
    // A match returns even when the text is empty, so CharacterOfKey can't supply a character the
    // layout withheld.
    if (nVirtKey == g_keyOfLayout.key) {
        CString printable;
        for (const char character : g_keyOfLayout.characters.str()) {
            // Where char is signed, a byte such as 0xE4 would compare as -28 and be dropped as a
            // control character.
            const auto byte = static_cast<unsigned char>(character);
            if (byte >= 0x20 && byte != 0x7F)
                printable += character;
        }
        return printable;
    }
    const int character = IsCommandChordHeld() ? 0 : CharacterOfKey(nVirtKey);
    return character ? CString(char(character)) : CString();
}
