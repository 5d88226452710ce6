#pragma once
// The queue of posted messages. Any thread posts; the user-interface thread
// delivers them, in the order they were posted, when the backend pumps.
// Messages for windows that are gone by then are dropped; thread messages
// (without a window) go to their thread object first. A posted key press
// also types its characters (WM_CHAR), as the event loop's key translation
// does (TypedCharactersOfKey).
#include "ui/WinDefs.h"

class CWinThread;

class CMessageQueue {
public:
    // What a message carries of its own is released through this when the
    // message does not reach its window.
    using Release = void (*)(WPARAM wParam, LPARAM lParam);
    // FALSE when `hWnd` is not a live window (nothing is queued, and
    // `release`, when given, has been called).
    static BOOL Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, Release release = nullptr);
    // A message without a window, delivered to the thread's
    // PreTranslateMessage (and to the window it gives the message, if any).
    static BOOL PostToThread(CWinThread* thread, UINT message, WPARAM wParam, LPARAM lParam);
    // Delivers the messages that were waiting when the call began; returns
    // how many were delivered. User-interface thread only.
    static int PumpPostedMessages();
    static BOOL HasPostedMessages();
    // Drops the messages waiting for a thread object that goes.
    static void ForgetThread(CWinThread* thread);
    // Drops every waiting message (program end, test set-up), releasing
    // what they carry.
    static void Clear();
};
