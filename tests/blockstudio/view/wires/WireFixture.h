/*
 * Gives the wire tests one known diagram and lets them address its pins and wires by name. SetUp
 * places and connects the blocks, then takes that state as the baseline for the undo count and the
 * modified flag, so both report only what a test does. Indexes found by PinIndex and WireInto hold
 * only until the lists change. A derived SetUp has to call this one first.
 */
#pragma once
// An input wired to two AND gates on a new program, driven by the mouse.
#include "blockstudio/view/press/PressFixture.h"

#include "blocks/CSplitBlock.h"

#include <gtest/gtest.h>

class WireFixture : public PressFixture {
protected:
    void SetUp() override
    {
        PressFixture::SetUp();
        Place(ID_TOOL_INPUT, 100, 100);
        Place(ID_TOOL_AND, 400, 300);
        Place(ID_TOOL_AND, 400, 500);
        m_view->ConnectPins(PinIndex("I01", "0", 1), PinIndex("B001", "2", 0));
        m_view->ConnectPins(PinIndex("I01", "0", 1), PinIndex("B002", "1", 0));
        m_view->SaveUndoState();
        m_nStartSteps = UndoSteps();
        Doc().SetModifiedFlag(FALSE);
    }

    int PinIndex(const char* owner, const char* label, int direction) const
    {
        for (int i = 0; i < m_view->m_Pins.m_nCount; ++i) {
            const CPin& pin = m_view->m_Pins.m_pins[size_t(i)];
            if (pin.m_strOwner == owner && pin.m_strLabel == label && pin.m_nDirection == direction)
                return i;
        }
        // A missing pin fails the test but still returns a usable index, so the test runs on with
        // the first pin.
        ADD_FAILURE() << "no pin " << owner << "/" << label;
        return 0;
    }
    const CPin& PinAt(const char* owner, const char* label, int direction) const
    {
        return m_view->m_Pins.m_pins[size_t(PinIndex(owner, label, direction))];
    }
    int WireInto(const CString& target) const
    {
        for (int i = 0; i < m_view->m_Wires.m_nCount; ++i) {
            if (m_view->m_Wires.m_wires[size_t(i)].m_strTarget == target)
                return i;
        }
        // WireAt does not check for this value, so the target must have a wire.
        return -1;
    }
    CWire& WireAt(int index) const { return m_view->m_Wires.m_wires[size_t(index)]; }
    // A point on the middle of the wire's route.
    CPoint OnWire(int index) const
    {
        const CWire& wire = WireAt(index);
        EXPECT_GE(wire.m_points.size(), 3u);
        const CPoint a = wire.m_points[1];
        const CPoint b = wire.m_points[2];
        return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    int StepsTaken() const { return UndoSteps() - m_nStartSteps; }

    int m_nStartSteps = 0;
};
