#pragma once
// An opened menu holds the keyboard itself: the toolkit looks its items'
// underlined letters up by the character a key gives, which on a layout
// whose letters are not Latin (Cyrillic, Greek) none underlines, and
// finds them by the letter of the key's place only where the desktop also
// has a Latin layout to switch to.
class wxMenu;

// The menu answers a key of such a layout, pressed with neither Ctrl nor
// Alt, by its item that underlines the letter of the key's place on the US
// keyboard, as the toolkit answers that letter's key on a Latin layout:
// the only such item is chosen; of several, the next after the one
// selected is selected.
void ChooseItemsByLetterOfPlace(wxMenu& menu);
