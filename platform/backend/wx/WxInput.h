#pragma once
// Keys and mouse buttons as the window layer knows them.
#include "ui/WinDefs.h"

class wxKeyEvent;
class wxMouseState;
class wxKeyboardState;

// The virtual-key code of a key event's key; 0 for keys the layer has no
// code for.
UINT VirtualKeyFromWx(const wxKeyEvent& event);
// The wx key code of a virtual key (the main keyboard's key where the
// keypad has one too); 0 for none.
int WxKeyFromVirtualKey(UINT virtualKey);
// The SB_ code of a scroll event type.
UINT ScrollCodeOf(int eventType);
// MK_ flags of a mouse message from the buttons and modifiers held.
UINT MouseKeyFlags(const wxMouseState& state);
// Whether Alt is held without Ctrl: the menu key's chord, whose letters
// choose a control by its underlined letter or a menu of the bar.
BOOL IsMenuKeyChord(const wxKeyboardState& state);
// Tells the layer which modifier keys are down (GetKeyState); with a key's
// event, whether Caps Lock is on too.
void ReportModifierKeys(const wxKeyboardState& state);
void ReportModifierKeys(const wxKeyEvent& event);
