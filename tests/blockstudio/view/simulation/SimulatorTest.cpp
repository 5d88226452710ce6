// The Simulator command, the cycle of timer 1 and the input stimulus rules.
#include "SimulationDiagram.h"
#include "view/panel/CBlockRelayPanel.h"
#include "diagram/PanelSetupSettings.h"

#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CTimer.h"

#include <string>
#include <vector>

namespace {

// Runs the simulator as the user would: OnSimulator starts it and, called again, leaves it, and
// each fired scan timer is one cycle. The tests place their blocks before the start, because
// starting draws up the evaluation order as indexes into the item list. They then change inputs,
// fire timers by hand and compare the item values with the view's state tables. StimulusRules adds
// a rule that watches outputs and sets an input after a delay, with a timer of its own.
class Simulator : public SimulationDiagram {
protected:
    // Needs a running simulation, as FireTimer returns false for a timer that is not set. A failed
    // assertion leaves just this helper, and the test goes on.
    void Cycle() { ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_SIM_SCAN)); }

    std::vector<std::string> OrderNames() const
    {
        std::vector<std::string> names;
        for (int index : m_view.m_SimCycle.m_EvalOrder)
            names.push_back(m_view.m_Items.m_items[size_t(index)]->m_strName.str());
        return names;
    }
};

TEST_F(Simulator, EvaluationOrder)
{
    // Added out of order, as the evaluation order has to follow the names and not the item list.
    for (const char* name : {"M03", "M01", "M0A", "M02"})
        Add(8, name, 1);
    Add(9, "N01", 1);
    Add(5, "Q02", 1);
    Add(5, "Q01", 1);
    Add(7, "Y01", 1);
    Add(20, "B001", 2);                 // drives nothing
    Add(20, "B002", 2);                 // feeds Q01 only
    Add(20, "B003", 3);                 // two free outputs
    AddPin("B003", 2, kOut);
    Add(12, "B004", 2);                 // shift register: always listed
    Link("B002", "Q01", 1);
    m_view.OnSimulator();
    // Markers and outputs come first, family by family, then the function blocks. B002 is absent
    // because it is reached through Q01, which it feeds, while B003 is listed once for each of its
    // two free outputs.
    EXPECT_EQ(OrderNames(), (std::vector<std::string>{"M01", "M02", "M03", "M0A", "N01", "Q01",
                                                      "Q02", "Y01", "B001", "B003", "B003",
                                                      "B004"}));
}

TEST_F(Simulator, FirstCycleEdgesAndSystemMarkers)
{
    // On before the start: the first cycle must take this as the old level, or the edge block and
    // the counter would both react.
    Add(2, "I01").m_nValue = 1;
    Add(25, "B001", 3);
    Add(5, "Q02", 1);
    Link("I01", "B001", 1);
    Link("B001", "Q02", 1);
    auto& counter = Add<CCounter>(21, "B002", 4);
    counter.m_nPreset = 9;
    Link("I01", "B002", 1);
    Add(8, "M31", 1);
    Add(8, "M32", 1);
    Add(5, "Q01", 1);
    Link("M31", "Q01", 1);
    m_view.OnSimulator();
    Cycle();
    EXPECT_EQ(Item("Q02").m_nValue, 0);   // on from the start: no rising edge
    EXPECT_EQ(counter.m_nCurrent, 0);     // nor a count
    EXPECT_EQ(m_view.m_anQState[0], 1);   // M31 was on while the cycle ran
    // Marker names are hexadecimal, so M31 is marker 0x31 = 49 at index 48. It is already off once
    // the cycle ends, though Q01 still holds what it read.
    EXPECT_EQ(m_view.m_anMState[0x31 - 1], 0);
    // M32 changes with each cycle.
    std::vector<int> m32;
    for (int i = 0; i < 4; ++i) {
        Cycle();
        m32.push_back(m_view.m_anMState[0x32 - 1]);
    }
    EXPECT_EQ(m32, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(m_view.m_bFirstCycle, 0);
}

TEST_F(Simulator, ClockRegistersMarkerScanAndWires)
{
    // Installs itself as the clock, so it must be alive while the cycles read the date.
    FixedClock clock;
    clock.m_now = CTime(2026, 12, 13, 9, 41, 7);   // a Sunday
    auto& dr = Add<CDR>(39, "B001", 2);
    dr.m_nNumber = 12;
    Add(14, "B002");
    // Both markers are driven on, but N21 is number 0x21 = 33 and lies outside the scanned range,
    // so the scan has to report 5.
    for (const char* name : {"N05", "N21"}) {
        Add(9, name, 1);
        Link("B002", name, 1);
    }
    Add(3, "Ai01");
    Add(5, "Q01", 1);
    Link("Ai01", "Q01", 1);
    m_view.m_fAnalogIn[0] = 5.0f;
    m_view.m_nPanelSetup[SETUP_MARKER_SCAN] = 6;   // the first 32 N markers
    m_view.OnSimulator();
    // Set again after the start, so that the cycles see 5.0 whatever starting does to the analog
    // inputs.
    m_view.m_fAnalogIn[0] = 5.0f;
    Cycle();
    EXPECT_EQ(m_view.m_nDeviceData[217 - 201], 2026);   // DR217
    EXPECT_EQ(m_view.m_nDeviceData[218 - 201], 12);
    EXPECT_EQ(m_view.m_nDeviceData[223 - 201], 0);      // Sunday
    Cycle();
    Cycle();   // the scan reads the marker table the cycle before filled
    EXPECT_EQ(dr.m_nCurrent, 5);                  // N21 is marker 33
    EXPECT_EQ(m_view.m_nDeviceData[224 - 201], 5);      // DR224
    EXPECT_EQ(Item("Q01").m_nValue, 5);
    // The last wire made is the one from Ai01: Q01 takes the number 5 while its wire stays unlit.
    EXPECT_EQ(m_view.m_Wires.m_wires.back().m_bSignal, 0);   // analog sources show 0
}

TEST_F(Simulator, LeavingClearsAllButRetainedValues)
{
    // Retaining takes both this setting and the counter's mode 2. The two counters differ in their
    // mode alone, so the plain one shows what is cleared.
    m_view.m_nPanelSetup[SETUP_COUNTER_RETAIN] = 1;
    auto& retained = Add<CCounter>(21, "B001", 4);
    retained.m_nMode = 2;
    retained.m_nCurrent = 4;
    retained.m_nPreset = 50;
    auto& plain = Add<CCounter>(21, "B002", 4);
    plain.m_nCurrent = 4;
    plain.m_nPreset = 50;
    auto& kept = Add<CDR>(39, "B003", 2);
    kept.m_nNumber = 205;
    // The cycle copies this 8 into the block. DR205 keeps it on leaving, while register 12 loses
    // the same value.
    m_view.m_nDeviceData[205 - 201] = 8;   // shown while its enable is off
    auto& cleared = Add<CDR>(39, "B004", 2);
    cleared.m_nNumber = 12;
    cleared.m_nCurrent = 8;
    Add(14, "B005");
    Add(5, "Q01", 1);
    Link("B005", "Q01", 1);
    m_view.OnSimulator();
    Cycle();
    EXPECT_EQ(m_view.m_anQState[0], 1);
    m_view.OnSimulator();
    EXPECT_FALSE(m_view.m_bSimulating);
    EXPECT_FALSE(m_view.HasTimer(CTamblePCView::TIMER_SIM_SCAN));
    EXPECT_FALSE(m_view.HasTimer(CTamblePCView::TIMER_SIM_TIMERS));
    EXPECT_EQ(retained.m_nCurrent, 4);
    // The count is kept, yet the counter is marked to begin the next run with a first scan.
    EXPECT_EQ(retained.m_bFirstScan, 1);
    EXPECT_EQ(plain.m_nCurrent, 0);
    EXPECT_EQ(kept.m_nCurrent, 8);
    EXPECT_EQ(cleared.m_nCurrent, 0);
    EXPECT_EQ(m_view.m_anQState[0], 0);
    EXPECT_EQ(Item("Q01").m_nValue, 0);
    EXPECT_EQ(m_view.m_Wires.m_wires.back().m_bSignal, 0);
    EXPECT_EQ(Pin("Q01", 1, kIn).m_nValue, 0);
}

TEST_F(Simulator, PauseFreezesTheRunAndLeavingStillWorks)
{
    Add(2, "I01");
    Add(5, "Q01", 1);
    Link("I01", "Q01", 1);
    m_view.OnSimulator();
    m_view.OnPauseSimulation();
    Item("I01").m_nValue = 1;
    // A pause removes both timers, so no cycle can run and Q01 stays off although I01 is on.
    EXPECT_FALSE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_SIM_SCAN));
    EXPECT_FALSE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_SIM_TIMERS));
    EXPECT_EQ(m_view.m_anQState[0], 0);
    // Leaving from a pause must also clear the pause flag; the new run below shows that cycles
    // work again.
    m_view.OnSimulator();
    EXPECT_FALSE(m_view.m_bSimulating);
    EXPECT_FALSE(m_view.m_bSimPaused);
    m_view.OnSimulator();
    Item("I01").m_nValue = 1;
    Cycle();
    EXPECT_EQ(m_view.m_anQState[0], 1);
    m_view.OnSimulator();
}

TEST_F(Simulator, ThePanelFollowsTheRunAndDropsItsHmiMessage)
{
    for (int simulating : {1, 0}) {
        // Both flags are raised before each toggle, so starting and leaving each have to clear
        // them.
        m_view.Panel().m_Panel.HmiBrowsing() = 1;
        m_view.Panel().m_Panel.HmiValueEditing() = 1;
        m_view.OnSimulator();
        EXPECT_EQ(m_view.Panel().m_Panel.RunMode(), simulating);
        EXPECT_EQ(m_view.Panel().m_Panel.HmiBrowsing(), 0);
        EXPECT_EQ(m_view.Panel().m_Panel.HmiValueEditing(), 0);
    }
}

TEST_F(Simulator, OnThePanelTheProgramGetsItsWires)
{
    Add(2, "I01");
    Add(5, "Q01", 1);
    CPin& input = Pin("Q01", 1, kIn);
    // The pin knows its source but no wire exists yet; OnSimulator has to make the one wire from
    // these fields.
    input.m_strSource = "I01";   // as the panel's editing leaves it
    input.m_nSourcePin = Pin("I01", 0, kOut).m_nNumber;
    input.m_bConnected = 1;
    m_view.m_bKeyPadMode = 1;
    m_view.OnSimulator();
    EXPECT_EQ(m_view.m_Wires.m_wires.size(), 1u);
    m_view.OnSimulator();
    m_view.m_bKeyPadMode = 0;
}

// Tests rules that set an input some time after an output reaches a level. AddRule also starts the
// simulation, so blocks a test needs must be there by then. It returns the view's own record,
// which lets a test change the rule while the simulation runs.
class StimulusRules : public Simulator {
protected:
    // Q01 driven by I01 and Y01 by I03; a rule setting the target.
    CTreeTableRecord& AddRule(int target, int delay)
    {
        Add(2, "I01");
        Add(2, "I03");
        Add(2, "I02");
        Add(5, "Q01", 1);
        Add(7, "Y01", 1);
        Link("I01", "Q01", 1);
        Link("I03", "Y01", 1);
        // Signals are counted from 0, with Q01 at 0 and Y01 at 8, and so are target inputs: 1 is
        // I02. In the level fields 0 means on and 1 means off. The delay is in milliseconds.
        CTreeTableRecord rule;
        rule.m_nValue1 = 0;        // Q01
        rule.m_nValue2 = 0;        // on
        rule.m_nValue6 = delay;
        rule.m_nValue7 = target;
        rule.m_nValue8 = 0;        // set on
        m_view.m_TableRecords.push_back(rule);
        m_view.OnSimulator();
        return m_view.m_TableRecords.back();
    }

    // A rule that is waiting out its delay shows as this timer; with a single rule the first one
    // is enough.
    bool Pending() const { return m_view.HasTimer(CTamblePCView::TIMER_STIMULUS_FIRST); }

    // The cycle carries the input to its output and then has the rules looked at, so a trigger
    // shows at once after this call.
    void Switch(const char* input, int on)
    {
        Item(input).m_nValue = on;
        Cycle();
    }
};

TEST_F(StimulusRules, FireOnceWhenTheTriggerIsReached)
{
    AddRule(1, 2000);
    Switch("I01", 1);
    ASSERT_TRUE(Pending());
    EXPECT_EQ(m_backend.GetTimerInterval(&m_view, CTamblePCView::TIMER_STIMULUS_FIRST), 2000u);
    ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_STIMULUS_FIRST));
    EXPECT_EQ(Item("I02").m_nValue, 1);
    EXPECT_EQ(Item("I02").m_nPrevValue, 0);   // an edge for the next cycle
    EXPECT_EQ(m_view.m_anInputState[1], 1);
    EXPECT_FALSE(Pending());
    // The rule acts on a change to the level, not on the level itself, so Q01 has to go off and on
    // again before it can fire a second time.
    Switch("I01", 1);
    EXPECT_FALSE(Pending());                  // still on: nothing new
    Switch("I01", 0);
    EXPECT_FALSE(Pending());
    Switch("I01", 1);
    EXPECT_TRUE(Pending());
}

TEST_F(StimulusRules, SecondTriggerMustMatchAndEitherMayChange)
{
    CTreeTableRecord& rule = AddRule(1, 500);
    // Brings in the second trigger: Q01 on and Y01 off must both hold, and a change of either one
    // can complete the pair.
    rule.m_nValue3 = 1;
    rule.m_nValue4 = 8;   // Y01
    rule.m_nValue5 = 1;   // off
    Item("I03").m_nValue = 1;
    Switch("I01", 1);
    EXPECT_FALSE(Pending());   // Y01 is on
    Switch("I03", 0);
    EXPECT_TRUE(Pending());    // Y01 has just gone off while Q01 is on
    // Drops the waiting rule, so that a timer seen after the next cycle could only be a new one.
    m_view.KillTimer(CTamblePCView::TIMER_STIMULUS_FIRST);
    Cycle();
    EXPECT_FALSE(Pending());   // neither changed
}

TEST_F(StimulusRules, TargetAlreadyAtItsLevelGivesNoEdge)
{
    AddRule(1, 0);
    // The target is on before the rule fires. Its previous value must stay 1, or the next cycle
    // would see an edge that did not happen.
    Item("I02").m_nValue = 1;
    Switch("I01", 1);
    ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_STIMULUS_FIRST));
    EXPECT_EQ(Item("I02").m_nPrevValue, 1);
    EXPECT_EQ(Item("I02").m_nValue, 1);
}

TEST_F(StimulusRules, AnalogChannelAsInputOnASmallModel)
{
    // There is no I09 block here, so the rule shows in the tables alone: input entry 8 and analog
    // channel 0, which gets 9.8 for on and 4.99 for off.
    CTreeTableRecord& rule = AddRule(8, 10);   // I09, model flags without 0x10 and 0x08
    Switch("I01", 1);
    ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_STIMULUS_FIRST));
    EXPECT_FLOAT_EQ(m_view.m_fAnalogIn[0], 9.8f);
    EXPECT_EQ(m_view.m_anInputState[8], 1);
    rule.m_nValue8 = 1;                         // set off
    // Off and on again, since the changed rule needs a new trigger.
    Switch("I01", 0);
    Switch("I01", 1);
    ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_STIMULUS_FIRST));
    EXPECT_FLOAT_EQ(m_view.m_fAnalogIn[0], 4.99f);
}

TEST_F(StimulusRules, LeavingCancelsPendingRules)
{
    AddRule(1, 2000);
    Switch("I01", 1);
    ASSERT_TRUE(Pending());
    // Leaving removes the rule's timer before its delay is over, so I02 is not switched on
    // afterwards.
    m_view.OnSimulator();
    EXPECT_FALSE(Pending());
    EXPECT_FALSE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_STIMULUS_FIRST));
    EXPECT_EQ(Item("I02").m_nValue, 0);
}

} // namespace
