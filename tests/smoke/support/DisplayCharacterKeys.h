#pragma once
// Keys on the keyboard layouts of US, French, German and Czech users, as an
// HMI text editor types them from its cursor on: a key types the character
// of the relay's display that the layout gives, and nothing where the
// layout gives a character outside the display's or none. On a US layout
// the number pad's 5 with Num Lock off (nothing), then Shift+,; Shift with
// each key of the French main row, which gives its digit, then & ! $ *
// alone; on a German layout # + < alone, with Shift and with AltGr, then
// AltGr+ß, the dead ^ then e (ê, which the display lacks: nothing), the
// dead ^ then Space, the dead ` (Shift+´) then Space; on a Czech layout ě č
// ř alone (nothing), then its + (the US 1 key). The cursor goes on into the
// second row after 16 cells.
#include "smoke/support/KeyboardLayout.h"

#include "backend/wx/WxAutomation.h"

inline const std::vector<LayoutKeys>& DisplayCharacterKeys()
{
    const unsigned deadCircumflex = 0xFE52, deadAcute = 0xFE51;
    const unsigned eCaron = 0x1EC, cCaron = 0x1E8, rCaron = 0x1F8;
    static const std::vector<LayoutKeys> keys = {
        {"us", {{kNumberPadFiveWithoutNumLock, WX_KEY_PLAIN}, {',', WX_KEY_SHIFT}}},
        {"fr",
         {{'&', WX_KEY_SHIFT}, {0xE9, WX_KEY_SHIFT}, {'"', WX_KEY_SHIFT}, {'\'', WX_KEY_SHIFT}, {'(', WX_KEY_SHIFT},
          {'-', WX_KEY_SHIFT}, {0xE8, WX_KEY_SHIFT}, {'_', WX_KEY_SHIFT}, {0xE7, WX_KEY_SHIFT}, {0xE0, WX_KEY_SHIFT},
          {'&', WX_KEY_PLAIN}, {'!', WX_KEY_PLAIN}, {'$', WX_KEY_PLAIN}, {'*', WX_KEY_PLAIN}}},
        {"de",
         {{'#', WX_KEY_PLAIN}, {'+', WX_KEY_PLAIN}, {'<', WX_KEY_PLAIN}, {'#', WX_KEY_SHIFT}, {'+', WX_KEY_SHIFT},
          {'<', WX_KEY_SHIFT}, {'+', WX_KEY_ALTGR}, {'<', WX_KEY_ALTGR}, {0xDF, WX_KEY_ALTGR},
          {deadCircumflex, WX_KEY_PLAIN}, {'e', WX_KEY_PLAIN}, {deadCircumflex, WX_KEY_PLAIN}, {' ', WX_KEY_PLAIN},
          {deadAcute, WX_KEY_SHIFT}, {' ', WX_KEY_PLAIN}}},
        {"cz", {{eCaron, WX_KEY_PLAIN}, {cCaron, WX_KEY_PLAIN}, {rCaron, WX_KEY_PLAIN}, {'+', WX_KEY_PLAIN}}},
    };
    return keys;
}

const char kDisplayCharactersTyped[] = "<1234567890&!$*#+<'*>~|\\^`+";
const size_t kDisplayCharactersLength = sizeof kDisplayCharactersTyped - 1;
