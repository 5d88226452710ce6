#pragma once
// A smoke test under a private X server of its own, skipped where none can
// be started; on a desktop with a window manager when the walk judges where
// windows stand as a user's desktop puts them, failed where that cannot
// start, and failed where a window waited for the window manager to say
// what frame it gets and the wait ran out: the window manager answers at
// once for a window the X server knows, and every window of the walk waited
// before it showed.
#include "XvfbDisplay.h"

#include "backend/wx/xserver/WxWindowManagerFrame.h"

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
        if (m_desktop != XvfbDisplay::Desktop::Bare && !m_display.HasWindowManager())
            FAIL() << "no window manager could be started (" << XvfbDisplay::WindowManagerName() << " missing)";
        m_nFrameRequestsRunOut = WindowManagerFrameRequestsRunOut();
    }

    void TearDown() override
    {
        if (m_desktop == XvfbDisplay::Desktop::WindowManaged)
            EXPECT_EQ(WindowManagerFrameRequestsRunOut() - m_nFrameRequestsRunOut, 0)
                << "requests to " << XvfbDisplay::WindowManagerName() << " for a window's frame that ran out their wait";
    }

private:
    const char* m_screen;
    XvfbDisplay::Desktop m_desktop;
    XvfbDisplay m_display;
    int m_nFrameRequestsRunOut = 0;
};
