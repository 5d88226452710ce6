// The view as the panel's host: what the panel asks of the window it is
// drawn in.
#include "view/CTamblePCView.h"

void CTamblePCView::InvalidatePanel(BOOL bErase)
{
    Invalidate(bErase);
}

void CTamblePCView::SetPanelTimer(UINT_PTR id, UINT elapse)
{
    SetTimer(id, elapse);
}

void CTamblePCView::KillPanelTimer(UINT_PTR id)
{
    KillTimer(id);
}

CRect CTamblePCView::PanelClientRect() const
{
    CRect client;
    GetClientRect(&client);
    return client;
}
