#pragma once
// The state of the modifier keys (Shift, Ctrl, Alt) and of Caps Lock as
// the backend last reported it, for handlers that ask while they handle a
// key or a click.
#include "core/CString.h"
#include "ui/WinDefs.h"

// Negative while the key is down, as callers test it; for VK_CAPITAL the
// low bit is set while Caps Lock is on.
SHORT GetKeyState(int nVirtKey);
// The backend reports a modifier key going down or up.
void AfxSetKeyState(int nVirtKey, BOOL bDown);
// The backend reports Caps Lock turned on or off.
void AfxSetCapsLock(BOOL bOn);
// The backend reports a key pressed and the characters the user's keyboard
// layout's translation gives for it with the keyboard's state, as bytes of
// the layer's text: one as a rule (the modifiers held: AltGr+Q gives @ on a
// German layout; a dead key pressed before it: ^ then Space gives ^), two
// where a dead key's accent goes onto none of the key's characters (^ then
// x gives ^ and x); none for a key that gives none, for a command chord
// (Ctrl+C), and none of a character the layer's character set lacks.
void AfxSetKeyCharacters(UINT nVirtKey, const CString& characters);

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

// The one rule for which key press types which characters, as the event
// loop's key translation gives them, whoever delivers the press (the
// toolkit, a test standing in for it, a posted key press), in the order
// they are typed: Backspace, Tab, Enter and Escape type their control
// characters; the key the backend reported last types the printable
// characters the user's layout gave for it (also under AltGr, which the
// layer sees as Ctrl and Alt held; two after a dead key whose accent went
// onto neither), or nothing where the layout gave none: never another
// key's character; a key no backend reported types the character of
// CharacterOfKey unless Ctrl or Alt is held; every other key types nothing
// (an empty text).
CString TypedCharactersOfKey(UINT nVirtKey);
