#pragma once
// A real mouse click on one of the emulated relay's keys in BlockStudio's
// view; false when the display cannot simulate input.
#include "blockstudio/support/PanelKeyPoint.h"

#include "backend/wx/WxAutomation.h"

inline BOOL ClickPanelKey(CTamblePCView& view, int key)
{
    const CPoint client = PanelKeyPoint(view, key) - view.GetScrollPosition();
    return WxMoveMouseTo(&view, client) && WxClickAt(&view, client);
}
