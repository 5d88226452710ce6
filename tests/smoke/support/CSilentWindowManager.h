#pragma once
// A window manager that says, on the X server's root window, that it runs
// and gives windows their frames on request, and answers no request: the
// windows are shown as they are, unframed. Its claim stands while it lives.
// It may also give the desktops' work areas (left, top, width and height
// for each desktop in turn) and say which desktop is shown.
#include <vector>

struct _XDisplay;

class CSilentWindowManager {
public:
    explicit CSilentWindowManager(const std::vector<long>& workAreas = {}, long desktopShown = 0);
    ~CSilentWindowManager();
    CSilentWindowManager(const CSilentWindowManager&) = delete;
    CSilentWindowManager& operator=(const CSilentWindowManager&) = delete;

    // FALSE when the X server could not be reached.
    bool Claims() const { return m_display != nullptr; }

private:
    _XDisplay* m_display = nullptr;
};
