#pragma once
// The state of the modifier keys (Shift, Ctrl, Alt) and of Caps Lock as
// the backend last reported it, for handlers that ask while they handle a
// key or a click.
#include "ui/WinDefs.h"

// Negative while the key is down, as callers test it; for VK_CAPITAL the
// low bit is set while Caps Lock is on.
SHORT GetKeyState(int nVirtKey);
// The backend reports a modifier key going down or up.
void AfxSetKeyState(int nVirtKey, BOOL bDown);
// The backend reports Caps Lock turned on or off.
void AfxSetCapsLock(BOOL bOn);

// Ctrl or Alt is held: a key pressed now gives a command (a shortcut, a
// menu's letter), never a character or a digit typed into a field.
BOOL IsCommandChordHeld();
// What a typed character becomes with the modifiers held now: itself, or 0
// for a printable character under Ctrl or Alt (control characters, such as
// Ctrl+C's, stay for the field's copy and paste).
UINT CharacterUnderChord(UINT nChar);

// The character a letter, digit (of the main row or the number pad) or
// space key makes with the keyboard's state now, on the common US keyboard
// layout: a letter is a capital with Shift or with Caps Lock on, and small
// with both; Shift gives the digit row's symbols, which Caps Lock leaves as
// they are. 0 for every other key.
int CharacterOfKey(UINT nVirtKey);

// The one rule for which key press types which character, as the event
// loop's key translation gives it, whoever delivers the press (the toolkit,
// a test standing in for it, a posted key press): Backspace, Tab, Enter and
// Escape type their control characters; the keys of CharacterOfKey type
// theirs unless Ctrl or Alt is held; every other key types nothing (0).
UINT TypedCharacterOfKey(UINT nVirtKey);
