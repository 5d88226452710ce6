#pragma once
// A point of the panel's canvas inside a key's region, for tests that press
// the emulated relay's keys with the mouse.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include <gtest/gtest.h>

inline CPoint PanelKeyPoint(CTamblePCView& view, int key)
{
    for (int y = 0; y < view.Panel().m_nPanelCy; y += 3)
        for (int x = 0; x < view.Panel().m_nPanelCx; x += 3)
            if (view.Panel().PanelKeyHitTest(x, y) == key)
                return CPoint(x, y);
    ADD_FAILURE() << "no point on key " << key;
    return CPoint(0, 0);
}
