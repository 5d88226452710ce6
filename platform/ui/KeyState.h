#pragma once
// The state of the modifier keys (Shift, Ctrl, Alt) as the backend last
// reported it, for handlers that ask while they handle a key or a click.
#include "ui/WinDefs.h"

// Negative while the key is down, as callers test it.
SHORT GetKeyState(int nVirtKey);
// The backend reports a modifier key going down or up.
void AfxSetKeyState(int nVirtKey, BOOL bDown);

// Ctrl or Alt is held: a key pressed now gives a command (a shortcut, a
// menu's letter), never a character or a digit typed into a field.
BOOL IsCommandChordHeld();
// What a typed character becomes with the modifiers held now: itself, or 0
// for a printable character under Ctrl or Alt (control characters, such as
// Ctrl+C's, stay for the field's copy and paste).
UINT CharacterUnderChord(UINT nChar);

// The character a letter, digit or space key makes with the Shift state
// held now, on the common US keyboard layout (Shift gives capitals and the
// digit row's symbols); 0 for every other key.
int CharacterOfKey(UINT nVirtKey);
