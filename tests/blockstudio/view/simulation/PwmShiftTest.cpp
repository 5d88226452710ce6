// PWM outputs, pulse trains and the shift register ring in simulation.
#include "SimulationDiagram.h"

#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"

#include <vector>

namespace {

using Levels = std::vector<int>;

// Steps a PWM block and a shift register through simulation cycles and compares the levels or
// positions they leave with a written-out sequence. AddPwm builds the enable I01, the output Q01
// and the block P01 with setting 0 filled in; Run then switches I01 on and collects Q01's level
// after each cycle. Time moves by stopwatch ticks that Run gives by hand, so the sequences do not
// depend on real time.
class PwmBlocks : public SimulationDiagram {
protected:
    CPWM& AddPwm(int kind, int width, int period)
    {
        Add(2, "I01");
        Add(5, "Q01", 1);
        auto& pwm = Add<CPWM>(11, "P01", 6);
        pwm.m_nKind = kind;
        pwm.m_nWidth[0] = width;
        pwm.m_nPeriod[0] = period;
        Link("I01", "P01", 1);
        return pwm;
    }

    // Q01 after each cycle with the enable on, the stopwatch ticking
    // between cycles.
    Levels Run(int cycles)
    {
        Levels q;
        Item("I01").m_nValue = 1;
        for (int i = 0; i < cycles; ++i) {
            RunCycle();
            q.push_back(m_view.m_anQState[0]);
            // Q01 has no wire from P01, so the block's level must reach both the state table and
            // the Q01 item within the same cycle.
            EXPECT_EQ(Item("Q01").m_nValue, q.back());
            // The timer exists while the stopwatch runs; without this test a stopped one would be
            // ticked too.
            if (m_view.HasTimer(CTamblePCView::TIMER_PWM_STOPWATCH1))
                m_view.OnTimer(CTamblePCView::TIMER_PWM_STOPWATCH1);
        }
        return q;
    }
};

TEST_F(PwmBlocks, PulseWidthOverItsPeriod)
{
    AddPwm(CPWM::kPulseWidthKind, 400, 1000);
    // The pattern repeats after three cycles, one on and two off. Once the enable is off, a single
    // cycle stops the stopwatch and clears the output.
    EXPECT_EQ(Run(7), (Levels{1, 0, 0, 1, 0, 0, 1}));
    Item("I01").m_nValue = 0;
    RunCycle();
    EXPECT_FALSE(m_view.HasTimer(CTamblePCView::TIMER_PWM_STOPWATCH1));
    EXPECT_EQ(m_view.m_anQState[0], 0);
}

TEST_F(PwmBlocks, WidthAtThePeriodStaysOn)
{
    AddPwm(CPWM::kPulseWidthKind, 1000, 1000);
    EXPECT_EQ(Run(5), (Levels{1, 1, 1, 1, 1}));
}

TEST_F(PwmBlocks, PulseTrainSendsItsPulsesThenStaysOff)
{
    // A pulse train reads setting 0 the other way round: 3 pulses at 10 Hz.
    AddPwm(2, 10, 3);
    // A pulse takes two cycles, off then on, so three pulses fill the first six and the rest stay
    // off.
    EXPECT_EQ(Run(9), (Levels{0, 1, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(m_view.m_nPulseTrainCount, 3);
    EXPECT_EQ(m_view.m_nDeviceData[0], 3);   // DR201 totals the pulses due
}

TEST_F(SimulationDiagram, ShiftRingRunsAndResets)
{
    Add(2, "I01");   // enable
    Add(2, "I02");   // shift pulse
    auto& shift = Add<CShift>(12, "B001", 2);
    shift.m_nBits = 4;
    Link("I01", "B001", 1);
    Link("I02", "B001", 2);
    Item("I01").m_nValue = 1;
    Levels positions;
    for (int pulse = 0; pulse < 5; ++pulse) {
        // The input goes off again after each pulse, so that the next one is a new rising edge.
        Item("I02").m_nValue = 1;
        RunCycle();
        positions.push_back(m_view.m_nShiftPosition);
        Item("I02").m_nValue = 0;
        RunCycle();
    }
    EXPECT_EQ(positions, (Levels{1, 2, 3, 4, 1}));
    EXPECT_EQ(shift.m_nValue, 1);
    // The fifth pulse wrapped round to position 1, so one more moves the ring off it; otherwise
    // the reset to 1 would not show.
    Item("I02").m_nValue = 1;
    RunCycle();
    Item("I01").m_nValue = 0;
    RunCycle();
    EXPECT_EQ(m_view.m_nShiftPosition, 1);
    EXPECT_EQ(shift.m_nValue, 0);
}

} // namespace
