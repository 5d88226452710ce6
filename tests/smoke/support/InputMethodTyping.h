#pragma once
// Typing through a desktop's input method (see CDesktopInputMethod.h) as
// the walks of both editors do: on a German layout with its IBus keyboard
// engine, dead keys into a field and into the HMI text editor's first
// cell. The input method commits what the keys compose after the key
// press, so each typing waits for what it should show.
#include "CDesktopInputMethod.h"
#include "KeyboardLayout.h"
#include "UserGlyphWalk.h"

#include "core/CPoint.h"

#include <functional>
#include <string>
#include <vector>

// Keys typed into a field on a layout, through the layout's IBus keyboard
// engine, and what the field shows after them.
struct FieldTyping {
    const char* engine;
    LayoutKeys keys;
    const char* shown;   // UTF-8
};

const unsigned kDeadCircumflex = 0xFE52;
const unsigned kDeadAcute = 0xFE51;

// x, the dead ^, e, y, the dead ´, e and z on a German layout.
inline const FieldTyping kGermanDeadKeysTyping = {"xkb:de::deu",
                                                  {"de",
                                                   {{'x', WX_KEY_PLAIN},
                                                    {kDeadCircumflex, WX_KEY_PLAIN},
                                                    {'e', WX_KEY_PLAIN},
                                                    {'y', WX_KEY_PLAIN},
                                                    {kDeadAcute, WX_KEY_PLAIN},
                                                    {'e', WX_KEY_PLAIN},
                                                    {'z', WX_KEY_PLAIN}}},
                                                  "xêyéz"};
// What the program saves of it, in its character set.
const char kGermanDeadKeysSaved[] = "x\xEAy\xE9z";

// x, the dead ^, Space, y, the dead ^, x and z on a German layout, in an
// HMI text editor: a dead key the display's characters have no composition
// of gives its own character.
inline const LayoutKeys kHmiDeadKeys = {"de",
                                        {{'x', WX_KEY_PLAIN},
                                         {kDeadCircumflex, WX_KEY_PLAIN},
                                         {' ', WX_KEY_PLAIN},
                                         {'y', WX_KEY_PLAIN},
                                         {kDeadCircumflex, WX_KEY_PLAIN},
                                         {'x', WX_KEY_PLAIN},
                                         {'z', WX_KEY_PLAIN}}};
const char kHmiDeadKeysTyped[] = "x^y^xz";
const size_t kHmiDeadKeysLength = sizeof kHmiDeadKeysTyped - 1;

struct InputMethodSight : UserGlyphWalkSight {
    CDesktopInputMethod* inputMethod = nullptr;
    BOOL layouts = TRUE;   // every layout could be set
    BOOL engines = TRUE;   // and every engine chosen
    std::vector<std::string> fieldsShown;   // each field after its keys, as the toolkit shows it
    std::string hmiTyped;                   // the HMI text editor's first cells after its keys
};

// Switches the input method to the engine, noting whether it could.
void UseEngine(InputMethodSight& sight, const char* engine);
// A click past the field's end, then the keys on their layout with their
// engine; notes what the field shows once it shows what they compose.
void TypeThroughEngine(InputMethodSight& sight, CWnd* field, const FieldTyping& typing);
// A click on the HMI text editor's first LCD cell (`firstCell`, in the
// editor's client area), then kHmiDeadKeys; notes the editor's first cells
// (`typed`) once they hold what the keys type.
void TypeDeadKeysInHmiEditor(InputMethodSight& sight, CWnd& editor, CPoint firstCell,
                             const std::function<std::string()>& typed);
