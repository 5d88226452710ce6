// The PID controller's simulation step against a clock the test sets.
#include "ArithTestSupport.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CPID.h"

namespace {

class PidStep : public ClockTest {
protected:
    // SV 100, PV 0, sample time 1 s, Kp 1, Ti 1 s, no derivative share.
    void SetUp() override
    {
        ClockTest::SetUp();
        m_pid.m_nSetValue = 100;
        m_pid.m_nProcessValue = 0;
        m_pid.m_nSampleTime = 100;
        m_pid.m_nGain = 100;
        m_pid.m_nIntegralTime = 10;
        m_pid.m_nDerivativeTime = 0;
    }

    // One evaluation at the time with the enable on now and before.
    int StepAt(double ms, int enable = 1, int previousEnable = 1)
    {
        m_clock.SetMilliseconds(ms);
        int error = -1;
        m_pid.SimulateStep(enable, previousEnable, &error);
        return error;
    }

    CPID m_pid;
};

TEST_F(PidStep, FirstEnabledEvaluationStartsTheOutputButDoesNotShowIt)
{
    m_pid.m_nOutput = 7;
    EXPECT_EQ(StepAt(0, 1, 0), 0);
    // Kp x (e + T x e / Ti) = 1 x (100 + 1 x 100 / 1)
    EXPECT_FLOAT_EQ(m_pid.m_fOutput, 200.0f);
    EXPECT_EQ(m_pid.m_nOutput, 7);
    EXPECT_EQ(m_pid.m_nLastError, 100);
}

// The sample time counts in hundredths of a second: 100 is one second, the
// same T the formula uses.
TEST_F(PidStep, StepsOnlyOnceASampleTimeHasPassed)
{
    StepAt(0, 1, 0);
    StepAt(100);
    StepAt(999);
    EXPECT_EQ(m_pid.m_nOutput, 0);
    EXPECT_FLOAT_EQ(m_pid.m_fOutput, 200.0f);

    // I = T x e / Ti = 100; the error did not change; no derivative share.
    StepAt(1000);
    EXPECT_EQ(m_pid.m_nOutput, 300);
    StepAt(1999);
    EXPECT_EQ(m_pid.m_nOutput, 300);
    StepAt(2000);
    EXPECT_EQ(m_pid.m_nOutput, 400);
}

TEST_F(PidStep, WithoutIntegralTimeOnlyTheErrorsChangeCounts)
{
    m_pid.m_nSetValue = 50;
    m_pid.m_nGain = 200;
    m_pid.m_nIntegralTime = 0;
    StepAt(0, 1, 0);
    EXPECT_FLOAT_EQ(m_pid.m_fOutput, 100.0f);   // Kp x e
    StepAt(1000);
    EXPECT_EQ(m_pid.m_nOutput, 100);            // the error stayed: no change
    m_pid.m_nProcessValue = 10;
    StepAt(2000);
    EXPECT_EQ(m_pid.m_nOutput, 80);             // Kp x (40 - 50)
}

TEST_F(PidStep, DerivativeShareFollowsTheProcessValue)
{
    m_pid.m_nIntegralTime = 0;
    m_pid.m_nDerivativeTime = 20;   // Td = 2 s
    StepAt(0, 1, 0);                // history: PV 0, 0; output 100
    m_pid.m_nProcessValue = 10;
    StepAt(1000);
    // D = (2 x 0 - 10 - 0) x 2 / 1 = -20; error change 90 - 100 = -10.
    EXPECT_EQ(m_pid.m_nOutput, 70);
    EXPECT_EQ(m_pid.m_nPrevPV, 0);
    EXPECT_EQ(m_pid.m_nLastPV, 10);
}

TEST_F(PidStep, OutputStaysInTheAnalogRange)
{
    m_pid.m_nSetValue = 32767;
    m_pid.m_nProcessValue = -32768;
    m_pid.m_nGain = 32767;
    StepAt(0, 1, 0);
    for (int second = 1; second <= 3; ++second)
        StepAt(1000.0 * second);
    EXPECT_EQ(m_pid.m_nOutput, 32767);
    EXPECT_FLOAT_EQ(m_pid.m_fOutput, 32767.0f);
}

TEST_F(PidStep, ZeroGainOrSampleTimeIsAnErrorOnlyWhileEnabled)
{
    m_pid.m_nGain = 0;
    EXPECT_EQ(StepAt(0, 1, 0), 1);
    EXPECT_EQ(m_pid.m_fOutput, 0.0f);
    EXPECT_EQ(StepAt(0, 0, 1), 0);

    m_pid.m_nGain = 100;
    m_pid.m_nSampleTime = 0;
    EXPECT_EQ(StepAt(0, 1, 0), 1);
    EXPECT_EQ(m_pid.m_liLastStep, 0);
}

TEST_F(PidStep, DisabledStepOnlyLimitsTheParameters)
{
    m_pid.m_nSetValue = 40000;
    m_pid.m_nProcessValue = -40000;
    m_pid.m_nSampleTime = 50000;
    m_pid.m_nGain = 40000;
    m_pid.m_nIntegralTime = -5;   // no lower bound
    m_pid.m_nDerivativeTime = 32768;
    EXPECT_EQ(StepAt(500, 0, 0), 0);
    EXPECT_EQ(m_pid.m_nSetValue, 32767);
    EXPECT_EQ(m_pid.m_nProcessValue, -32768);
    EXPECT_EQ(m_pid.m_nSampleTime, 32767);
    EXPECT_EQ(m_pid.m_nGain, 32767);
    EXPECT_EQ(m_pid.m_nIntegralTime, -5);
    EXPECT_EQ(m_pid.m_nDerivativeTime, 32767);
    EXPECT_EQ(m_pid.m_fOutput, 0.0f);
    EXPECT_EQ(m_pid.m_liLastStep, 0);
}

// ---- Through the diagram ------------------------------------------------------

using PidEvaluation = DiagramFixture;

TEST_F(PidEvaluation, EnableEdgeComesFromThePinsPreviousValue)
{
    CItemBase& enable = Add(BlockType::Input, "I001");
    auto& pid = Add<CPID>(52, "B001");
    pid.m_nSetValue = 10;
    pid.m_nSampleTime = 10;     // 100 ms
    pid.m_nGain = 100;
    pid.m_nIntegralTime = 0;
    AddInput("B001", 1, "I001");

    enable.m_nValue = 1;
    StartCycle();
    EXPECT_EQ(m_view.m_Evaluation.EvaluateFunctionBlock(pid), 0);
    EXPECT_FLOAT_EQ(pid.m_fOutput, 10.0f);      // the start: Kp x e
    EXPECT_EQ(pid.m_nOutput, 0);

    m_clock.SetMilliseconds(100);
    StartCycle();
    m_view.m_Evaluation.EvaluateFunctionBlock(pid);
    EXPECT_EQ(pid.m_nOutput, 10);               // a step

    pid.m_nGain = 0;
    StartCycle();
    EXPECT_EQ(m_view.m_Evaluation.EvaluateFunctionBlock(pid), 1);
    EXPECT_EQ(pid.m_nValue, 1);
}

}  // namespace
