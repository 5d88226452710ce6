/*
 * Builds a diagram in a bare view, without starting the application, by filling the item and pin
 * lists directly. AddBlock creates a block, sets its mode and gives it pins; LinkDirect then finds
 * two of those pins by owner, label and side and joins them unchecked. Blocks must therefore be
 * added before they are wired. The lists keep separate counts, which have to follow their vectors.
 */
#pragma once
// A view holding a small diagram built pin by pin, for the link tests.
#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/CItemBase.h"
#include "blockstudio/support/DiagramParts.h"
#include "view/CTamblePCView.h"
#include "blocks/function/CTimer.h"

#include <gtest/gtest.h>

#include <initializer_list>

enum PinSide { kIn = 0, kOut = 1 };

class LinkDiagram : public ::testing::Test {
protected:
    // A block of the type with the mode (timers, counters, comparators) and
    // the pins "0" .. outputs - 1 and "1" .. inputs.
    CItemBase* AddBlock(int type, const char* name, int mode = 0, int outputs = 1, int inputs = 0)
    {
        CItemBase* block = NewDiagramBlock(m_view, type);
        block->m_strName = name;
        SetMode(*block, mode);
        m_view.m_Items.m_items.push_back(block);
        ++m_view.m_Items.m_nCount;
        for (int k = 0; k < outputs; ++k)
            AddPin(name, k, kOut);
        for (int k = 1; k <= inputs; ++k)
            AddPin(name, k, kIn);
        return block;
    }

    int AddPin(const char* owner, int label, PinSide side)
    {
        // Pin numbers start at 1 and rise across the whole diagram, so they differ from the list
        // index, which starts at 0.
        return AppendPin(m_view.m_Pins, ++m_nLastPin, owner, label, side);
    }

    int Index(const char* owner, int label, PinSide side) const
    {
        CString text;
        text.Format("%d", label);
        for (int i = 0; i < m_view.m_Pins.m_nCount; ++i) {
            const CPin& pin = m_view.m_Pins.m_pins[i];
            if (pin.m_strOwner == owner && pin.m_strLabel == text && pin.m_nDirection == side)
                return i;
        }
        // The failure is recorded but does not stop the test, which goes on with pin 0.
        ADD_FAILURE() << "no pin " << owner << " " << label;
        return 0;
    }

    CPin& Pin(const char* owner, int label, PinSide side)
    {
        return m_view.m_Pins.m_pins[Index(owner, label, side)];
    }

    // A wire made without the rules, as readers and the passes make them.
    void LinkDirect(const char* from, int output, const char* to, int input)
    {
        m_view.AddLink(Pin(from, output, kOut), Pin(to, input, kIn), TRUE);
    }

    static void SetMode(CItemBase& block, int mode)
    {
        // Other block types ignore the mode.
        if (auto* timer = dynamic_cast<CTimer*>(&block))
            timer->m_nMode = mode;
        if (auto* counter = dynamic_cast<CCounter*>(&block))
            counter->m_nMode = mode;
        if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
            comparator->m_nMode = mode;
    }

    CTamblePCView m_view;
    int m_nLastPin = 0;
};
