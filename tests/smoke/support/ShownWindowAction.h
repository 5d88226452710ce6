#pragma once
// The one way the smoke tests act on a window through the X server: wait
// until the window is shown and holds the focus, act, and act again while
// the window stays and nothing changed. A click or a key that reaches a
// window the server has not shown yet is lost, and a loaded machine shows
// windows late; a second action goes only when the program took none of
// the first. Every wait is bounded and lets the program work meanwhile
// (its timers, its painting, a dialog its command opens); none is a fixed
// pause.
#include "ui/CWnd.h"

#include <chrono>
#include <functional>
#include <string>

// What an action aims at: whether it is shown and holds the focus now, and
// whether it is still there; `what` names it in the message of a wait in
// vain.
struct ActionTarget {
    std::function<bool()> ready;
    std::function<bool()> stays;
    const char* what;
};

// The top-level window of the window `find` gives, shown by the X server
// (nullptr while there is none); it stays while `find` gives the same
// window.
ActionTarget WindowTarget(std::function<CWnd*()> find, const char* what);
// The top-level window of `window`.
ActionTarget WindowTarget(CWnd& window, const char* what);

// Waits until the target is ready, then acts: `act` gives the input (FALSE
// when it cannot be simulated); `changed` tells that the action took effect.
// A step that sees the effect another way (a check of its own afterwards)
// gives none, and the program taking the input ends the action. The action goes again while
// the target stays, nothing changed and the program took none of the input.
// TRUE once the action took effect or ended the target; FALSE when the input
// could not be sent, the program took it with no effect in time or the
// waits ran out. Each of these, and every action sent again, is one line on
// the standard error beginning "smoke action:", so a program that loses
// its first click passes only with that said in the log.
BOOL ActOnShownWindow(const ActionTarget& target, const std::function<BOOL()>& act,
                      const std::function<bool()>& changed = {});

// Whether the program took a whole click, its press and its release, since
// this was made: the effect of a key that acts when let go.
std::function<bool()> WholeClickTaken();

// Waits, bounded, until `ready` holds, letting the program work meanwhile;
// whether it came to hold.
bool WaitForProgram(const std::function<bool()>& ready);
// The same within `limit`.
bool WaitForProgram(const std::function<bool()>& ready, std::chrono::milliseconds limit);

// Why a walk's input failed, for the test's message: "input cannot be
// simulated on this display" only where the display has no way to simulate
// it, else that the program did not act on it (the standard error says
// where).
std::string WhyInputFailed();

// What an action waits for now and since how many milliseconds ("nothing"
// between actions): the watchdog's message names the wait a step hangs in.
std::string CurrentActionWait();
