#pragma once
// Blocks put on a view's diagram as the palette puts them: with their own
// connection points laid out on the symbol. Defined here so that the smoke
// programs, which run on the real backend, use them as well.
#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"

inline CItemBase& PlaceBlock(CTamblePCView& view, int type, const char* name, int x, int y)
{
    CItemBase* block = view.CreateItem(type);
    block->m_strName = name;
    block->m_nX = x;
    block->m_nY = y;
    view.RebuildBlockPins(block);
    for (const CPin& pin : view.m_lstPanelPins.m_pins)
        view.m_Pins.Append(pin);
    view.m_Items.Append(block);
    view.LayoutItemPins(block);
    return *block;
}

// Index in the view's connection-point list of the owner's point with the
// label; -1 when there is none.
inline int PinIndexOf(const CTamblePCView& view, const char* owner, const char* label)
{
    for (size_t i = 0; i < view.m_Pins.m_pins.size(); ++i) {
        const CPin& pin = view.m_Pins.m_pins[i];
        if (pin.m_strOwner == owner && pin.m_strLabel == label)
            return int(i);
    }
    return -1;
}
