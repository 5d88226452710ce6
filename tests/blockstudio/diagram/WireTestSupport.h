#pragma once
// Pins, wires and a view to draw with, for the pin, wire and comment tests.
#include "blocks/CItemBase.h"
#include "diagram/CPin.h"
#include "diagram/CPinList.h"
#include "view/CTamblePCView.h"
#include "diagram/CWire.h"

#include "gdi/CDC.h"

#include <gtest/gtest.h>

#include <initializer_list>

enum PinDirection { kInput = 0, kOutput = 1 };

inline CPin MakePin(int number, int x, int y, int direction, const char* owner = "B001",
                    const char* label = "1")
{
    CPin pin;
    pin.m_nNumber = number;
    pin.m_nX = x;
    pin.m_nY = y;
    pin.m_nDirection = direction;
    pin.m_strOwner = owner;
    pin.m_strLabel = label;
    return pin;
}

inline void AddPin(CPinList& pins, const CPin& pin)
{
    pins.m_pins.push_back(pin);
    ++pins.m_nCount;
}

inline CWire MakeWire(int sourcePin, int targetPin, std::initializer_list<CPoint> points = {})
{
    CWire wire;
    wire.m_nSourcePin = sourcePin;
    wire.m_nTargetPin = targetPin;
    wire.m_points.assign(points.begin(), points.end());
    return wire;
}

// A view whose page counts and blocks the drawing and routing are given.
class DiagramTest : public ::testing::Test {
protected:

    CItemBase* AddBlock(int type, const char* name, int x = 0, int y = 20)
    {
        auto* block = new CItemBase;   // the view deletes its blocks
        block->m_nType = type;
        block->m_strName = name;
        block->m_nX = x;
        block->m_nY = y;
        m_view.m_Items.m_items.push_back(block);
        ++m_view.m_Items.m_nCount;
        return block;
    }

    CTamblePCView m_view;
};

// A point of a hit test and whether it hits.
struct PointCase {
    int x, y;
    bool hit;
};

inline bool IsWhite(const CDC& dc, int x, int y)
{
    return dc.GetPixel(x, y) == RGB(255, 255, 255);
}
