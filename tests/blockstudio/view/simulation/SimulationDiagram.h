#pragma once
// A view with its own window on the headless backend, holding a small
// diagram built pin by pin, and the evaluation steps of one simulation
// cycle over it. A test that needs several fresh diagrams makes benches.
#include "backend/headless/CHeadlessBackend.h"
#include "blocks/CItemBase.h"
#include "blockstudio/support/DiagramParts.h"
#include "view/CTamblePCView.h"
#include "simulation/CWallClock.h"

#include <gtest/gtest.h>

// The PC clock at the time the test sets, while it lives.
class FixedClock : public CWallClock {
public:
    FixedClock() { Install(this); }
    ~FixedClock() override { Install(nullptr); }
    CTime Now() const override { return m_now; }
    DWORD Milliseconds() const override { return m_dwMilliseconds; }
    CTime m_now;
    DWORD m_dwMilliseconds = 1000;
};

class SimulationBench {
public:
    enum Side { kIn = 0, kOut = 1 };

    SimulationBench()
    {
        EXPECT_TRUE(m_view.CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    }
    virtual ~SimulationBench() = default;

    // A block with the output "0" and the inputs "1" .. inputs.
    template <class Block = CItemBase>
    Block& Add(int type, const char* name, int inputs = 0)
    {
        CItemBase* block = NewDiagramBlock(m_view, type);
        block->m_nType = type;
        block->m_strName = name;
        m_view.m_Items.m_items.push_back(block);
        ++m_view.m_Items.m_nCount;
        AddPin(name, 0, kOut);
        for (int k = 1; k <= inputs; ++k)
            AddPin(name, k, kIn);
        return dynamic_cast<Block&>(*block);
    }

    CPin& AddPin(const char* owner, int label, Side side)
    {
        AppendPin(m_view.m_Pins, m_view.m_Pins.GetMaxPinNumber() + 1, owner, label, side);
        return m_view.m_Pins.m_pins.back();
    }

    CPin& Pin(const char* owner, int label, Side side)
    {
        CString text;
        text.Format("%d", label);
        for (CPin& pin : m_view.m_Pins.m_pins) {
            if (pin.m_strOwner == owner && pin.m_strLabel == text && pin.m_nDirection == side)
                return pin;
        }
        ADD_FAILURE() << "no pin " << owner << " " << label;
        return m_view.m_Pins.m_pins.front();
    }

    // A wire from the output "0" of `from` to input `input` of `to`.
    void Link(const char* from, const char* to, int input) { Link(from, 0, to, input); }
    void Link(const char* from, int output, const char* to, int input)
    {
        m_view.AddLink(Pin(from, output, kOut), Pin(to, input, kIn), TRUE);
    }

    CItemBase& Item(const char* name) { return *m_view.m_Items.FindByName(name); }

    // The evaluation steps of one cycle: the pre-pass, the pins' previous
    // values, every block in list order.
    void RunCycle()
    {
        m_view.m_Evaluation.BeginEvaluationCycle();
        for (int i = 0; i < m_view.m_Items.m_nCount; ++i)
            m_view.m_Evaluation.PrepareBlockInputs(i);
        for (CPin& pin : m_view.m_Pins.m_pins)
            pin.m_nPrevValue = pin.m_nValue;
        for (int i = 0; i < m_view.m_Items.m_nCount; ++i)
            m_view.m_Evaluation.EvaluateBlock(m_view.m_Items.m_items[size_t(i)]->m_strName);
        m_view.m_bFirstCycle = 0;
    }

    CHeadlessBackend m_backend;
    CTamblePCView m_view;
};

class SimulationDiagram : public ::testing::Test, public SimulationBench {};
