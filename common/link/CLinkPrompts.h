#pragma once
// How the relay link tells the user what happened and asks what to do. The
// program installs its own (its message and confirmation dialogs) on the link
// object; the default uses message boxes and the main window. Messages from
// the monitor worker thread are only ever posted to the main window, which
// shows them on the user-interface thread.
#include "core/CString.h"
#include "core/Types.h"

class CLinkPrompts {
public:
    // Posted to the main window. WM_LINK_END_MONITORING: leave monitoring
    // (no arguments). WM_LINK_SHOW_TEXT: show the text of wParam, a CString
    // allocated with new, which the receiver deletes.
    enum : UINT {
        WM_LINK_END_MONITORING = WM_USER + 10,
        WM_LINK_SHOW_TEXT = WM_USER + 11,
    };

    virtual ~CLinkPrompts() = default;

    // Shows a message with one button (user-interface thread).
    virtual void ShowMessage(const CString& text);
    // Asks a yes-or-no question; TRUE for yes (user-interface thread).
    virtual BOOL Confirm(const CString& text);
    // Asks the main window to leave monitoring (any thread).
    virtual void PostEndMonitoring();
    // Asks the main window to show a message (any thread).
    virtual void PostMessageText(const CString& text);
};
