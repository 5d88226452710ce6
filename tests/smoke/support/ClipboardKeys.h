#pragma once
// The clipboard's keys pressed in a field as a person presses them, the
// caret standing at the end of a text of at least three characters:
// Shift+Left twice and Ctrl+Insert copy the text's last two characters;
// Home, Shift+Right and Shift+Delete cut its first; End and Shift+Insert
// paste that one at the end. So "abcd" becomes "bcda", with "cd" on the
// clipboard after the copy and "a" after the cut.
#include "backend/wx/WxAutomation.h"
#include "ui/detail/UiBackend.h"

// The clipboard's text after the copy and after the cut.
struct ClipboardKeysSight {
    CString afterCopy;
    CString afterCut;
};

// FALSE when a key could not be simulated.
inline BOOL PressClipboardKeys(ClipboardKeysSight& sight)
{
    BOOL simulated = WxPressKey(VK_LEFT, WX_KEY_SHIFT) && WxPressKey(VK_LEFT, WX_KEY_SHIFT)
        && WxPressKey(VK_INSERT, WX_KEY_CONTROL);
    WxSettle();
    sight.afterCopy = AfxGetBackend()->GetClipboardText();
    simulated = simulated && WxPressKey(VK_HOME) && WxPressKey(VK_RIGHT, WX_KEY_SHIFT)
        && WxPressKey(VK_DELETE, WX_KEY_SHIFT);
    WxSettle();
    sight.afterCut = AfxGetBackend()->GetClipboardText();
    return simulated && WxPressKey(VK_END) && WxPressKey(VK_INSERT, WX_KEY_SHIFT);
}
