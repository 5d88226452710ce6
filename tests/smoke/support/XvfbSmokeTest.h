#pragma once
// A smoke test under a private X server of its own, skipped where none can
// be started.
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

class XvfbSmokeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_display.Start())
            GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    }

private:
    XvfbDisplay m_display;
};
