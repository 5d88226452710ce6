#pragma once
// A private X server for one test program: Xvfb on a free display number
// it picks itself, made the program's DISPLAY, stopped at the end. What the
// program shows on it must draw without a critical warning of GTK, and
// without a warning of GTK about a window of ours.
#include "ToolkitCriticalCheck.h"

class XvfbDisplay {
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // FALSE when no X server could be started (Xvfb missing). `screen` is
    // the screen's width, height and depth as Xvfb takes them.
    bool Start(const char* screen = "1024x768x24");

private:
    int m_pid = -1;
    CToolkitCriticalCheck m_toolkitCriticals;
};
