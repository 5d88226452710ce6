#pragma once
// A real click on a toolbar button through the X server, once its frame is
// shown with the focus (see ShownWindowAction.h).
#include "ShownWindowAction.h"

#include "backend/wx/WxAutomation.h"
#include "ui/docview/CToolBar.h"

// Clicks the middle of the button of `command`; whether the click could be
// simulated.
inline BOOL ClickToolBarButton(CToolBar& bar, UINT command)
{
    CRect button;
    bar.GetItemRect(bar.CommandToIndex(command), &button);
    return ActOnShownWindow(WindowTarget(bar, "the toolbar's frame"),
                            [&bar, button] { return WxClickAt(&bar, button.CenterPoint()); });
}
