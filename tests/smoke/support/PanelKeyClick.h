#pragma once
// A real mouse click on one of the emulated relay's keys in BlockStudio's
// view, once the view's frame is shown with the focus (see
// ShownWindowAction.h). The keys act when let go, so the click took effect
// once the program took its release. False when the display cannot
// simulate input or the click took no effect in time.
#include "ShownWindowAction.h"

#include "blockstudio/support/PanelKeyPoint.h"

#include "backend/wx/WxAutomation.h"

// The relay's eight keys, numbered as the view numbers them.
enum PanelKey { kDeleteKey, kSelectKey, kEscapeKey, kOkKey, kUpKey, kDownKey, kLeftKey, kRightKey };

inline BOOL ClickPanelKey(CTamblePCView& view, int key)
{
    const CPoint client = PanelKeyPoint(view, key) - view.GetScrollPosition();
    return ActOnShownWindow(WindowTarget(view, "the view of the relay's keys"),
                            [&view, client] { return WxMoveMouseTo(&view, client) && WxClickAt(&view, client); },
                            WholeClickTaken());
}
