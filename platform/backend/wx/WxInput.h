#pragma once
// Keys and mouse buttons as the window layer knows them.
#include "core/CString.h"
#include "core/ProgramText.h"
#include "ui/WinDefs.h"

class wxKeyEvent;
class wxMouseState;
class wxKeyboardState;
class wxWindow;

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
// Whether a key is pressed with Ctrl or Alt held as a command (Ctrl+C,
// Alt+F): the layout's AltGr, which the toolkit reports as Ctrl and Alt
// held, chooses a key's further characters (@ { [ on many layouts) and
// is no command.
BOOL IsCommandChord(const wxKeyEvent& event);
// The characters the user's keyboard layout's translation gives for a
// pressed key with the keyboard's state (AltGr+Q gives @ on a German
// layout, a dead ^ then Space gives ^, a dead ^ then x gives ^ and x:
// TranslateLayoutKey), as bytes of the layer's text; none for a command
// chord and a key that gives none, and none of a character the layer's
// character set has none for. Asked once for each key press, as it follows
// the dead keys.
CString TranslateKeyPress(const wxKeyEvent& event);
// The character a character event types, as a byte of the layer's text
// (or, for a text of the system's kind, a double-byte character of its
// code, the lead byte high): a control character as it comes (Ctrl+C's
// copies), a printable one unless it comes with a command chord; 0 for
// none.
UINT TypedCharacterOf(const wxKeyEvent& event, TextKind kind = TextKind::Program);
// The code of a character in a text of the kind, as TypedCharacterOf gives
// it; 0 where the kind's character set has none for it.
UINT CharacterCodeInText(char32_t character, TextKind kind);
// Whether a character event comes of no key press the toolkit handled: the
// desktop's input method committed its character after the key (or took
// the key before the toolkit saw it).
BOOL IsCharacterOfNoKey(const wxKeyEvent& event);
// The desktop's input method takes what the user types for the window that
// holds the keys now: the input method of every other window of the
// program is told it lost the focus. The toolkit keeps a custom window's
// input method focused while the window holds the focus of a top level the
// user left for another (a dialog's field), and a desktop's input method
// would send what it composes there.
void KeepInputMethodFocusWith(wxWindow* focused);
// From now on, the text an input method commits to a window of ours other
// than a field outside the toolkit's handling of a key (after the key, or
// for a key the toolkit never saw) is typed into the focus of the window's
// layer window as a key the input method took (VK_PROCESSKEY) with each of
// its characters, then the character. Once a program.
void WatchCommittedText();
// The type and modifier state of the event the toolkit handles now; FALSE
// while it handles none.
BOOL ReadCurrentToolkitEvent(int* type, unsigned* state);
// Whether Alt is held without Ctrl: the menu key's chord, whose letters
// choose a control by its underlined letter or a menu of the bar.
BOOL IsMenuKeyChord(const wxKeyboardState& state);
// Tells the layer which modifier keys are down (GetKeyState); with a key's
// event, whether Caps Lock is on too.
void ReportModifierKeys(const wxKeyboardState& state);
void ReportModifierKeys(const wxKeyEvent& event);
