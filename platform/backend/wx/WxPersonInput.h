#pragma once
// Input given as a person gives it: the pointer moves and the program
// handles the motion; a button or a key goes down, stays down while the
// program handles what the press gave it (a person's hand takes about a
// tenth of a second), and comes up. A press released at once, with no event
// handled between, is input no person gives: a program may take it where it
// drops a person's.
#include <wx/gdicmn.h>
#include <wx/mousestate.h>

// Moves the pointer to the screen point and clicks `count` times (1, or 2
// for a double click) with `button` (a wxMOUSE_BTN_ code); false when input
// cannot be simulated.
bool WxPersonClickAtScreen(const wxPoint& point, int button, int count = 1);
// Presses the key (a wx key code) with the modifiers (wxMOD_ flags) held;
// false when the key cannot be simulated.
bool WxPersonPressKey(int key, int modifiers);
// Presses the key of the X server's keyboard layout that carries the key
// symbol (a Latin-1 character's is its code: '&' is a French layout's 1
// key), with Ctrl, Shift and the layout's AltGr held as asked; symbol 0
// presses the modifiers alone. False when it cannot be simulated or the
// layout has no such key. The toolkit's simulator knows no AltGr, and knows
// keys only by the US layout's names.
bool WxPersonPressLayoutKey(unsigned long symbol, bool control, bool alt, bool shift, bool altGr);
// Types the text key by key, a shifted character with Shift held.
bool WxPersonTypeText(const char* text);
// Whether the program has work waiting: events from the X server, posted
// messages, timers due, painting.
bool WxProgramHasWorkWaiting();
