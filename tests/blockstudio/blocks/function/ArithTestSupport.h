#pragma once
// A clock the tests set by hand, and a diagram of function blocks with their
// input pins, for the arithmetic and control block tests.
#include "blocks/function/CHighResClock.h"
#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"
#include "blockstudio/BlockDrawingFixture.h"

#include <gtest/gtest.h>

// Counts microseconds; the test moves it to a time in milliseconds.
class ManualClock : public CHighResClock {
public:
    int64_t GetCounter() const override { return m_nTicks; }
    int64_t GetFrequency() const override { return 1000000; }
    void SetMilliseconds(double ms) { m_nTicks = int64_t(ms * 1000.0); }

private:
    int64_t m_nTicks = 0;
};

// The manual clock is the high-resolution clock for the length of a test.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { CHighResClock::Install(&m_clock); }
    void TearDown() override { CHighResClock::Install(nullptr); }

    ManualClock m_clock;
};

// The resource library and a view whose blocks and pins the test builds.
class DiagramFixture : public BlockDrawingFixture {
protected:
    void SetUp() override
    {
        BlockDrawingFixture::SetUp();
        CHighResClock::Install(&m_clock);
    }
    void TearDown() override
    {
        CHighResClock::Install(nullptr);
        BlockDrawingFixture::TearDown();
    }

    // A block of the factory for the type, named and placed; the view owns it.
    template <class Block = CItemBase>
    Block& Add(int type, const char* name, int x = 0, int y = 20)
    {
        CItemBase* block = m_view.CreateBlock(type);
        if (!block) {
            block = new CItemBase;
            block->m_nType = type;
        }
        m_view.m_pPendingItem = nullptr;
        block->m_strName = name;
        block->m_nX = x;
        block->m_nY = y;
        m_view.m_Items.m_items.push_back(block);
        m_view.m_Items.m_nCount = int(m_view.m_Items.m_items.size());
        return dynamic_cast<Block&>(*block);
    }

    // Input pin k of the block, fed by `source` when it is given; returns
    // its index in the pin list.
    int AddInput(const char* owner, int k, const char* source = nullptr, int x = 0, int y = 0)
    {
        CPin pin;
        pin.m_nNumber = m_view.m_Pins.GetMaxPinNumber() + 1;
        pin.m_nX = x;
        pin.m_nY = y;
        pin.m_nDirection = 0;
        pin.m_strOwner = owner;
        pin.m_strLabel.Format("%d", k);
        if (source) {
            pin.m_bConnected = 1;
            pin.m_strSource = source;
        }
        m_view.m_Pins.m_pins.push_back(pin);
        return m_view.m_Pins.m_nCount++;
    }

    int AddOutput(const char* owner, const char* label, int x = 0, int y = 0)
    {
        const int index = AddInput(owner, 0, nullptr, x, y);
        CPin& pin = m_view.m_Pins.m_pins[index];
        pin.m_nDirection = 1;
        pin.m_strLabel = label;
        return index;
    }

    // What a simulation cycle does first: every pin's value becomes its
    // previous value.
    void StartCycle()
    {
        m_view.m_Evaluation.BeginEvaluationCycle();
        for (CPin& pin : m_view.m_Pins.m_pins)
            pin.m_nPrevValue = pin.m_nValue;
    }

    ManualClock m_clock;
};
