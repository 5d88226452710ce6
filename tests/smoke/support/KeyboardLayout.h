#pragma once
// The keyboard layout the private X server gives its keys, as a user's
// desktop sets it: "de" (German), "fr" (French), "cz" (Czech), "us"; or
// layouts to switch between, as "us,de".

#include "core/Types.h"

#include <vector>

// Sets the layout through the X server's keyboard extension and lets the
// program take the new keymap; FALSE when it could not be set.
bool SetKeyboardLayout(const char* layout);
// Sets the layouts and switches to the one of them numbered `group` (0 the
// first), as a desktop's layout switcher does; FALSE when it could not.
bool SetKeyboardLayoutGroup(const char* layouts, int group);

// A key of a keyboard layout, named by the key symbol it gives unshifted
// (a Latin-1 character's is its code: '&' is a French layout's 1 key; 0x1EC
// ě, a Czech layout's 2 key; 0xFE52 a German layout's dead ^ key; 0xFF9D
// the number pad's 5 with Num Lock off), pressed with the modifiers
// (WX_KEY_SHIFT, WX_KEY_ALTGR) held.
struct LayoutKey {
    unsigned symbol;
    UINT modifiers;
};

// The key symbol of the number pad's 5 while Num Lock is off, as the X
// server starts.
const unsigned kNumberPadFiveWithoutNumLock = 0xFF9D;

// Keys pressed one by one on one keyboard layout.
struct LayoutKeys {
    const char* layout;
    std::vector<LayoutKey> keys;
};

// Sets the layout (`layoutSet` turns false when it could not be) and
// presses its keys as a person does; whether every key was pressed.
bool PressLayoutKeys(const LayoutKeys& typing, BOOL& layoutSet);
