/*
 * Turns a block's sheet position into the client point at its symbol's middle, allowing for zoom,
 * sheet offset and scrolling.
 */
#include "BlockClicks.h"

#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"

namespace {
const int kSymbolMiddle = 30;
}

CPoint ClientPointOfBlock(CTamblePCView& view, const CItemBase& block)
{
    CRect client;
    view.GetClientRect(&client);
    const CPoint offset = view.GetSheetOffset(CSize(client.Width(), client.Height()));
    const CPoint scroll = view.GetScrollPosition();
    const float zoom = view.m_fZoom;
    // At zoom 1.5 an m_nX of 100 gives 195 before offset and scroll.
    return CPoint(offset.x + int(float(block.m_nX + kSymbolMiddle) * zoom) - scroll.x,
                  offset.y + int(float(block.m_nY + kSymbolMiddle) * zoom) - scroll.y);
}
