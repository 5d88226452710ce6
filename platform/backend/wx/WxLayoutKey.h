#pragma once
// The keys of the user's keyboard layout as the system the layer stands in
// for knows them. The virtual-key code of a key that gives characters, from
// what the layout puts on it, as that system names the keys of every
// layout: a letter key by its letter, a key of a layout whose letters are
// not Latin (Cyrillic, Greek) at a letter's place on the US keyboard by
// that letter whatever it gives, and a letter key of such a script
// elsewhere by the code of its place on the US keyboard, a key that gives a digit unshifted or with Shift by that digit (a French
// keyboard's main row gives 1 to 0 with Shift), a key of the common US
// keyboard's punctuation by that key's code, and any other key that gives
// a character, or only dead keys' accents, by a code of its own. And the
// characters a key press gives, dead keys taken into account as that
// system's key translation takes them.
#include "ui/WinDefs.h"

#include <string>

class wxKeyEvent;

// The code of the event's key on the layout it was pressed in; 0 when the
// key gives neither a character nor a dead key's accent, or the toolkit
// cannot tell its layout.
UINT VirtualKeyOfLayoutKey(const wxKeyEvent& event);
// The letter ('A' to 'Z') of the US keyboard's key at the place of a key
// pressed in a layout group whose letters are not Latin (Cyrillic, Greek),
// whatever the key gives there (the key at Q's place gives ";" on a Greek
// layout): such a key acts as that letter. 0 for a key off the US
// keyboard's letters, a key of a group whose letters are Latin, and a key
// that gives a Latin letter. `symbol` is the key symbol the key gave: it
// tells the group the key was pressed in.
UINT UsLetterOfPlace(unsigned keycode, unsigned symbol);
// The code of the US keyboard's punctuation key that gives the character,
// unshifted or with Shift; 0 for other characters.
UINT VirtualKeyOfUsPunctuation(unsigned character);
// The wx key code (the character it gives unshifted) of a US punctuation
// key's virtual-key code; 0 for other codes.
int WxKeyOfUsPunctuation(UINT virtualKey);
// The characters the layout's translation of the key pressed now gives
// with the keyboard's state, in the order they are typed; none for a key
// that gives none. A dead key (^ and ´ on a German layout) gives none: its
// accent waits for the very next key press, and goes onto the character it
// gives (^ then e gives ê); Space, or a second dead key, gives the accent
// alone; a character the accent does not go onto comes after the accent
// (^ then x gives ^ and x); a key that gives no printable character (Enter,
// Escape, Tab, an arrow) takes the accent away with it. The modifier keys
// (Shift, Ctrl, Alt, AltGr, Caps Lock) leave it waiting; a click, a change
// of the focus and of the active window end it. It follows the key
// presses: it is asked once for each.
std::u32string TranslateLayoutKey(const wxKeyEvent& event);
