#pragma once
// How a modeless window of the program stands beside its main window on a
// desktop with a window manager, as the X server tells it: above the main
// window after a click in that window, marked as the main window's, and
// left out of the window manager's task list.
#include "backend/wx/xserver/WxServerStacking.h"
#include "ui/Afx.h"
#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

struct ModelessStanding {
    BOOL aboveMain = FALSE;     // its frame lies above the main window's
    BOOL ownedByMain = FALSE;   // it is marked as the main window's
    BOOL listed = TRUE;         // the task list shows it as a program of its own
};

inline ModelessStanding StandingOf(CWnd& window)
{
    CWnd* main = AfxGetMainWnd();
    return ModelessStanding{WxStacksAbove(&window, main), WxIsTransientFor(&window, main),
                            WxIsListedAsProgram(&window)};
}

inline void ExpectStaysWithMainWindow(const ModelessStanding& standing, const std::string& name)
{
    EXPECT_TRUE(standing.aboveMain) << name << " stays above the main window after a click in it";
    EXPECT_TRUE(standing.ownedByMain) << name << " belongs to the main window";
    EXPECT_FALSE(standing.listed) << name << " is not listed as a program of its own";
}

// For a wait on what may not come (a window brought forward): holds once
// `ready` does, or once it was asked `tries` times in vain, so that the
// walk goes on and the test tells what it saw.
inline std::function<BOOL()> ReadyOrAfterTries(std::function<BOOL()> ready, int tries)
{
    return [ready = std::move(ready), tries, asked = 0]() mutable { return ready() || ++asked > tries; };
}
