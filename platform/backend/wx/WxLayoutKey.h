#pragma once
// The virtual-key code of a key that gives characters, from what the
// user's keyboard layout puts on it, as the system the layer stands in for
// names the keys of every layout: a letter key by its letter, a key that
// gives a digit unshifted or with Shift by that digit (a French keyboard's
// main row gives 1 to 0 with Shift), a key of the common US keyboard's
// punctuation by that key's code, and any other key that gives a
// character by a code of its own.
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
