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
// The backend reports a key pressed and the character the user's keyboard
// layout's translation gives for it with the keyboard's state (the
// modifiers held: AltGr+Q gives @ on a German layout; a dead key pressed
// before it: ^ then Space gives ^), 0 for none, for a character the layer's
// character set lacks and for a command chord (Ctrl+C).
void AfxSetKeyCharacter(UINT nVirtKey, UINT nChar);

// Ctrl or Alt is held: a key pressed now gives a command (a shortcut, a
// menu's letter), never a character or a digit typed into a field.
BOOL IsCommandChordHeld();

// The character a letter, digit (of the main row or the number pad) or
// space key makes with the keyboard's state now, on the common US keyboard
// layout: a letter is a capital with Shift or with Caps Lock on, and small
// with both; Shift gives the digit row's symbols, which Caps Lock leaves as
// they are. 0 for every other key. For keys no keyboard layout was asked
// about.
int CharacterOfKey(UINT nVirtKey);

// The one rule for which key press types which character, as the event
// loop's key translation gives it, whoever delivers the press (the toolkit,
// a test standing in for it, a posted key press): Backspace, Tab, Enter and
// Escape type their control characters; the key the backend reported last
// types the printable character the user's layout gave for it (also under
// AltGr, which the layer sees as Ctrl and Alt held), or nothing where the
// layout gave none: never another key's character; a key no backend
// reported types the character of CharacterOfKey unless Ctrl or Alt is
// held; every other key types nothing (0).
UINT TypedCharacterOfKey(UINT nVirtKey);
