// The AR block's two ramps over a sequence of clock times.
#include "ArithTestSupport.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"

namespace {

struct Inputs {
    int in1, in2, in3;
};

// One evaluation at a time, with the inputs of the previous one remembered
// the way the simulation keeps them on the pins.
class RampRun : public ClockTest {
protected:
    void StepAt(double ms, Inputs inputs)
    {
        m_clock.SetMilliseconds(ms);
        m_ar.SimulateStep(inputs.in1, inputs.in2, inputs.in3, m_previous.in1, m_previous.in3);
        m_previous = inputs;
    }

    struct Expectation {
        double ms;
        Inputs inputs;
        int output;
    };

    void Run(const std::vector<Expectation>& steps)
    {
        for (const Expectation& step : steps) {
            StepAt(step.ms, step.inputs);
            EXPECT_EQ(m_ar.m_nOutput, step.output) << "at " << step.ms << " ms";
            EXPECT_EQ(m_ar.m_nValue, 0) << "at " << step.ms << " ms";
        }
    }

    CAR m_ar;
    Inputs m_previous{0, 0, 0};
};

const Inputs kOff{0, 0, 0};
const Inputs kRun{1, 0, 0};
const Inputs kRunLevel2{1, 1, 0};
const Inputs kStop{1, 0, 1};

class RateRamp : public RampRun {
protected:
    // A = 1, B = 0, start/stop level 10, level 1 100, level 2 40, 50 a second.
    void SetUp() override
    {
        RampRun::SetUp();
        m_ar.m_nMode = 1;
        m_ar.m_fGain = 1.0f;
        m_ar.m_nLevel1 = 100;
        m_ar.m_nLevel2 = 40;
        m_ar.m_nLevel4 = 10;
        m_ar.m_nRate = 50;
    }
};

TEST_F(RateRamp, HoldsTheStartLevelThenRampsToTheSelectedLevel)
{
    Run({
        {0, kRun, 10},         // enable edge: the start/stop level
        {50, kRun, 10},
        {100, kRun, 10},       // the hold ends
        {600, kRun, 35},       // 50 a second
        {1100, kRun, 60},
        {2100, kRun, 100},     // not beyond the level
        {3100, kRun, 100},
        {3700, kRunLevel2, 70},  // level 2 is below: down at the same rate
        {5000, kRunLevel2, 40},
        {5100, kOff, 0},       // enable off: idle
    });
}

// A stop ramps back to the start/stop level at the rate, holds it for
// 100 ms and ends at the offset, where it stays.
TEST_F(RateRamp, StopRampsToTheStartLevelHoldsAndFinishes)
{
    Run({
        {0, kRun, 10},
        {100, kRun, 10},
        {2100, kRun, 100},
        {2200, kStop, 100},    // stop edge
        {3200, kStop, 50},
        {3700, kRun, 25},      // the stop input may fall: the stop goes on
        {4200, kRun, 10},      // arrived: hold
        {4250, kRun, 10},
        {4300, kRun, 0},       // the hold ends at the offset
        {9300, kRun, 0},
        {9300, kRunLevel2, 0},
    });
    EXPECT_EQ(m_ar.m_bStopped, 1);
}

TEST_F(RateRamp, GainAndOffsetScaleTheOutput)
{
    // level = output x A + B, with A = 2 and B = 30.
    m_ar.m_fGain = 2.0f;
    m_ar.m_nOffset = 30;
    m_ar.m_nLevel4 = 20;
    Run({
        {0, kRun, 10},         // start/stop offset / A: level 50
        {100, kRun, 10},
        {600, kRun, 22},       // level 75
        {1100, kRun, 35},      // level 100
        {2100, kRun, 35},
        {2200, kStop, 35},
        {2700, kStop, 22},     // level 75
        {3200, kStop, 10},     // level 50 = B + start/stop offset: hold
        {3250, kStop, 10},
        {3300, kStop, 15},     // the stop ends at B / A
        {8300, kStop, 15},
    });
}

TEST_F(RateRamp, ZeroGainIsAnErrorWhileEnabled)
{
    m_ar.m_fGain = 0.0f;
    StepAt(0, kRun);
    EXPECT_EQ(m_ar.m_nValue, 1);
    EXPECT_EQ(m_ar.m_nOutput, 0);
    StepAt(100, kOff);
    EXPECT_EQ(m_ar.m_nValue, 1);   // idle keeps the bit
    m_ar.m_fGain = 1.0f;
    StepAt(200, kRun);
    EXPECT_EQ(m_ar.m_nValue, 0);
    EXPECT_EQ(m_ar.m_nOutput, 10);
}

class LevelRamp : public RampRun {
protected:
    // Maximum 1000, divisor 10: steps of 10 per evaluation.
    void SetUp() override
    {
        RampRun::SetUp();
        m_ar.m_nMode = 2;
        m_ar.m_nLevel1 = 0;
        m_ar.m_nLevel2 = 25;
        m_ar.m_nLevel3 = 2000;
        m_ar.m_nLevel4 = -35;
        m_ar.m_nRate = 1000;
        m_ar.m_fGain = 10.0f;
    }
};

const Inputs kLevel0{1, 0, 0};
const Inputs kLevel1{1, 0, 1};
const Inputs kLevel2{1, 1, 0};
const Inputs kLevel3{1, 1, 1};

TEST_F(LevelRamp, StepsEveryEvaluationTowardTheSelectedLevel)
{
    Run({
        {0, kLevel1, 0},       // enable edge
        {99, kLevel1, 0},      // 100 ms at 0
        {100, kLevel1, 10},
        {101, kLevel1, 20},    // per evaluation, not per time
        {102, kLevel1, 25},    // not beyond the level
        {103, kLevel3, 15},
        {104, kLevel3, 5},
        {105, kLevel3, -5},
        {106, kLevel3, -15},
        {107, kLevel3, -25},
        {108, kLevel3, -35},
        {109, kLevel0, -25},
        {110, kOff, 0},
    });
}

TEST_F(LevelRamp, LevelsAreCutToTheMaximum)
{
    m_ar.m_fGain = 0.5f;   // steps of 200
    std::vector<Expectation> steps{{0, kLevel2, 0}};
    for (int n = 1; n <= 5; ++n)
        steps.push_back({100.0 + n, kLevel2, 200 * n});
    steps.push_back({200, kLevel2, 1000});
    Run(steps);
}

TEST_F(LevelRamp, StepsBelowOneDoNotMove)
{
    m_ar.m_fGain = 1000.0f;   // 0.1 an evaluation
    Run({{0, kLevel2, 0}, {100, kLevel2, 0}, {101, kLevel2, 0}});
}

TEST_F(LevelRamp, DivisorOfZeroOrLessIsAnError)
{
    for (const float divisor : {0.0f, -1.0f}) {
        m_ar.m_fGain = divisor;
        m_ar.m_nOutput = 50;
        StepAt(0, kLevel2);
        EXPECT_EQ(m_ar.m_nValue, 1);
        EXPECT_EQ(m_ar.m_nOutput, 0);
        StepAt(10, kOff);
        EXPECT_EQ(m_ar.m_nValue, 0);
    }
}

// ---- Through the diagram ------------------------------------------------------

using RampEvaluation = DiagramFixture;

TEST_F(RampEvaluation, InputsAndTheirPreviousValuesComeFromThePins)
{
    CItemBase& enable = Add(BlockType::Input, "I001");
    CItemBase& stop = Add(BlockType::Input, "I002");
    auto& ar = Add<CAR>(54, "B001");
    ar.m_fGain = 1.0f;
    ar.m_nLevel1 = 100;
    ar.m_nLevel4 = 10;
    ar.m_nRate = 1000;
    AddInput("B001", 1, "I001");
    AddInput("B001", 2);
    AddInput("B001", 3, "I002");

    auto evaluateAt = [&](double ms) {
        m_clock.SetMilliseconds(ms);
        StartCycle();
        return m_view.m_Evaluation.EvaluateFunctionBlock(ar);
    };
    enable.m_nValue = 1;
    EXPECT_EQ(evaluateAt(0), 0);
    EXPECT_EQ(ar.m_nOutput, 10);
    evaluateAt(100);
    evaluateAt(150);
    EXPECT_EQ(ar.m_nOutput, 60);
    stop.m_nValue = 1;
    evaluateAt(200);
    EXPECT_TRUE(ar.m_bStopping);
    evaluateAt(300);
    EXPECT_EQ(ar.m_nOutput, 10);
    ar.m_fGain = 0.0f;
    EXPECT_EQ(evaluateAt(400), 1);
}

}  // namespace
