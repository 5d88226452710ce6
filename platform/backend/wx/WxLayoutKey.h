#pragma once
// The keys of the user's keyboard layout as the system the layer stands in
// for knows them. The virtual-key code of a key that gives characters, from
// what the layout puts on it, as that system names the keys of every
// layout: a letter key by its letter, a key that gives a digit unshifted or
// with Shift by that digit (a French keyboard's main row gives 1 to 0 with
// Shift), a key of the common US keyboard's punctuation by that key's code,
// and any other key that gives a character by a code of its own. And the
// character a key press gives, dead keys taken into account as that
// system's key translation takes them.
#include "ui/WinDefs.h"

class wxKeyEvent;

// The code of the event's key on the layout it was pressed in; 0 when the
// key gives no character or the toolkit cannot tell its layout.
UINT VirtualKeyOfLayoutKey(const wxKeyEvent& event);
// The code of the US keyboard's punctuation key that gives the character,
// unshifted or with Shift; 0 for other characters.
UINT VirtualKeyOfUsPunctuation(unsigned character);
// The wx key code (the character it gives unshifted) of a US punctuation
// key's virtual-key code; 0 for other codes.
int WxKeyOfUsPunctuation(UINT virtualKey);
// The character (its Unicode code) the layout's translation of the key
// pressed now gives with the keyboard's state; 0 for none. A dead key (^
// and ´ on a German layout) gives none: its accent waits for the next key
// that gives a printable character and goes onto it (^ then e gives ê),
// or, where it goes onto none, that key gives the accent itself (^ then
// Space gives ^, as do ^ then x and ^ then a second dead key). Keys that
// give no printable character (Shift, AltGr, the arrows) leave the accent
// waiting. It follows the key presses: it is asked once for each.
unsigned TranslateLayoutKey(const wxKeyEvent& event);
