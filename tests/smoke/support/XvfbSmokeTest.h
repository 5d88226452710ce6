#pragma once
// A smoke test under a private X server of its own, skipped where none can
// be started; on a desktop with a window manager when the walk judges where
// windows stand as a user's desktop puts them, failed where that cannot
// start.
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

class XvfbSmokeTest : public ::testing::Test {
protected:
    explicit XvfbSmokeTest(const char* screen = "1024x768x24",
                           XvfbDisplay::Desktop desktop = XvfbDisplay::Desktop::Bare)
        : m_screen(screen), m_desktop(desktop)
    {
    }

    void SetUp() override
    {
        if (!m_display.Start(m_screen, m_desktop))
            GTEST_SKIP() << "no X server could be started (Xvfb missing)";
        if (m_desktop == XvfbDisplay::Desktop::WindowManaged && !m_display.HasWindowManager())
            FAIL() << "no window manager could be started (" << XvfbDisplay::WindowManagerName() << " missing)";
    }

private:
    const char* m_screen;
    XvfbDisplay::Desktop m_desktop;
    XvfbDisplay m_display;
};
