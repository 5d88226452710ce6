// The analog elements in the run: saturation and markers of AS and MD, the
// multiplexer's selectors, the data register and MODBUS values, and the PID
// and ramp steps against the millisecond clock.
#include "LadderRunFixture.h"

namespace {

// Each test puts its elements on rungs enabled by I01, writes their parameter records byte by
// byte, scans, and reads results and markers from the run's state. Records are numbered from 1 but
// the state arrays from 0, so Record(5) belongs with m_DataRegState[4]. The timed elements, PID
// and ramp, are scanned through At, which moves the test's clock first. State carries over between
// the scans of one test, so the order of the steps matters.
class AnalogElementTest : public LadderRunFixture {
public:
    // Each value takes three bytes, so {a, b} from byte 2 fills the fields at 2 and 5. A field of
    // another width needs a call of its own.
    void PutFields(BYTE* record, int first, std::initializer_list<int> values)
    {
        for (int value : values) {
            PutSignedConstant(record + first, value);
            first += 3;
        }
    }
    void At(DWORD ms)
    {
        // The clock moves before the scan, so the scan sees the new time. Time between two calls
        // passes without any scan.
        m_clock.m_ms = ms;
        Scan();
    }
    FixedClock m_clock;
};

// Index of marker number 5, for N05 in m_NState as well as M05 in m_MState.
const int kM05 = 4;

TEST_F(AnalogElementTest, AddSubtractSaturatesWithItsMarkerAndClearsItWhenDisabled)
{
    // The result is the first field plus the second minus the third.
    PutRung(0, "I01", 'A', "S01");
    BYTE* record = m_grid.m_AddSubTable.Record(1);
    PutFields(record, 1, {30000, 5000, 0});
    // Bytes 10 and 11 name the marker that reports an error: kind 1 is M, and 5 its number, so
    // M05.
    record[10] = 1, record[11] = 5;
    m_run.m_IState[0] = 1;
    Scan();
    // 30000 + 5000 = 35000 is held to the 16-bit maximum.
    EXPECT_EQ(m_run.m_AddSubState[0].nResult, 32767);
    EXPECT_EQ(m_run.m_MState[kM05], 1);
    m_run.m_IState[0] = 0;
    Scan();
    EXPECT_EQ(m_run.m_MState[kM05], 0);
    EXPECT_EQ(m_run.m_AddSubState[0].nResult, 32767) << "the result stays";
    // -30000 + 0 - 5000 = -35000, past the limit on the negative side.
    PutFields(record, 1, {-30000, 0, 5000});
    m_run.m_IState[0] = 1;
    Scan();
    EXPECT_EQ(m_run.m_AddSubState[0].nResult, -32768);
    EXPECT_EQ(m_run.m_AddSubState[0].nPrevResult, 32767);
    EXPECT_EQ(m_run.m_ASOutput[0], 0);
}

TEST_F(AnalogElementTest, MultiplyDivideByZeroAndBeyondThirtyTwoBits)
{
    PutRung(0, "I01", 'M', "D01");
    BYTE* record = m_grid.m_MulDivTable.Record(1);
    // Kind 2 puts the error marker among the N markers, here N05.
    record[10] = 2, record[11] = 5;
    m_run.m_IState[0] = 1;
    PutFields(record, 1, {100, 300, 7});
    Scan();
    // 100 x 300 / 7 = 4285.7, with the fraction cut off. Dividing before multiplying would give 0.
    EXPECT_EQ(m_run.m_MulDivState[0].nResult, 4285);
    EXPECT_EQ(m_run.m_NState[kM05], 0);
    PutFields(record, 1, {100, 300, 0});
    Scan();
    EXPECT_EQ(m_run.m_MulDivState[0].nResult, 0);
    EXPECT_EQ(m_run.m_NState[kM05], 1) << "N05 marks the zero divisor";
    // A counter's count can exceed a 16-bit constant, so both factors refer to counter 1. Their
    // product, 999998000001, does not fit 32 bits; a wrapped product could end up with the wrong
    // sign or inside the range.
    m_run.m_CounterState[0].nCount = 999999;
    PutSignedReference(record + 1, 5, 1);
    PutSignedReference(record + 4, 5, 1);
    PutFields(record, 7, {1});
    Scan();
    EXPECT_EQ(m_run.m_MulDivState[0].nResult, 32767) << "999999 x 999999 / 1";
    PutFields(record, 7, {-1});
    Scan();
    EXPECT_EQ(m_run.m_MulDivState[0].nResult, -32768);
}

TEST_F(AnalogElementTest, MultiplexerPicksByItsSelectors)
{
    PutRung(0, "I01", 'M', "X01");
    BYTE* record = m_grid.m_MuxTable.Record(1);
    // The four values lie at bytes 2, 5, 8 and 11, and the two-byte selector operands follow at 14
    // and 16.
    PutFields(record, 2, {11, 22, 33, 44});
    PutOperand(record + 14, 'I', 2);
    PutOperand(record + 16, 'I', 3);
    m_run.m_IState[0] = 1;
    // The first selector weighs 2 and the second 1: I02 on with I03 off picks the third value, 33.
    const int expected[2][2] = {{11, 22}, {33, 44}};
    for (int s1 = 0; s1 < 2; ++s1)
        for (int s2 = 0; s2 < 2; ++s2) {
            m_run.m_IState[1] = s1;
            m_run.m_IState[2] = s2;
            Scan();
            EXPECT_EQ(m_run.m_MuxState[0].nResult, expected[s1][s2]) << s1 << s2;
        }
    m_run.m_IState[0] = 0;
    Scan();
    // Disabling clears the multiplexer's result, whereas AS keeps its own.
    EXPECT_EQ(m_run.m_MuxState[0].nResult, 0);
}

TEST_F(AnalogElementTest, DataRegisterAndModbusLoadTheirValues)
{
    PutRung(0, "I01", 'D', "R05");
    PutRung(1, "I01", 'M', "U02");
    // Kind 3, number 1 is the first analog input, read in hundredths: 5.0 gives 500.
    PutSignedReference(m_grid.m_DataRegTable.Record(5) + 1, 3, 1);
    BYTE* modbus = m_grid.m_ModbusTable.Record(2);
    PutFields(modbus, 2, {1234, -7});
    // The address is in BCD over two bytes: 0x01 0x27 reads as 127.
    modbus[8] = 1, modbus[9] = 0x27;
    m_run.m_fAnalogIn[0] = 5.0f;
    m_run.m_IState[0] = 1;
    Scan();
    EXPECT_EQ(m_run.m_DataRegState[4].nValue, 500);
    EXPECT_EQ(m_run.m_DRValues[4][0], 500);
    EXPECT_EQ(m_run.m_DROutput[4], 1);
    EXPECT_EQ(m_run.m_ModbusState[1].nValue1, 1234);
    EXPECT_EQ(m_run.m_ModbusState[1].nValue2, -7);
    EXPECT_EQ(m_run.m_ModbusState[1].nAddressValue, 127);
    EXPECT_EQ(m_run.m_MUOutput[1], 1);
    m_run.m_IState[0] = 0;
    // The input changes along with the enable, so a register that still loaded would show 200.
    m_run.m_fAnalogIn[0] = 2.0f;
    Scan();
    EXPECT_EQ(m_run.m_DRValues[4][0], 500) << "a disabled register keeps its value";
    EXPECT_EQ(m_run.m_DROutput[4], 0);
    PutSignedConstant(m_grid.m_DataRegTable.Record(5) + 1, -5);
    m_run.m_IState[0] = 1;
    Scan();
    EXPECT_EQ(m_run.m_DRValues[4][0], 0) << "unsigned registers hold 0 to 65535";
    m_run.m_bSignedValues = 1;
    Scan();
    EXPECT_EQ(m_run.m_DRValues[4][0], -5);
}

TEST_F(AnalogElementTest, PidStepsWhenItsSampleTimeInHundredthsHasPassed)
{
    PutRung(0, "I01", 'P', "I01");
    BYTE* record = m_grid.m_PidTable.Record(1);
    // Setpoint and actual value come first, at bytes 2 and 5: the error is 500 - 200 = 300, and
    // gain 1.00 makes that the first output. The sample time is at byte 8, the gain at 11.
    PutFields(record, 2, {500, 200, 100, 100, 0, 0});    // Ts 1.00 s, gain 1.00
    record[20] = 1, record[21] = 5;
    m_run.m_IState[0] = 1;
    At(10000);
    EXPECT_EQ(m_run.m_PidState[0].nResult, 300) << "the first scan sets the output from the error";
    // The actual value drops to 100, so the error becomes 400, but the output must not follow
    // before the sample at 11000.
    PutFields(record, 5, {100});
    At(10100);
    At(10999);
    EXPECT_EQ(m_run.m_PidState[0].nResult, 300) << "no step before 1000 ms";
    At(11000);
    EXPECT_EQ(m_run.m_PidState[0].nResult, 400) << "the error grew by 100";
    EXPECT_EQ(m_run.m_MState[kM05], 0);
    PutFields(record, 8, {0});
    At(13000);
    EXPECT_EQ(m_run.m_MState[kM05], 1) << "a sample time of 0 is an error";
    EXPECT_EQ(m_run.m_PidState[0].nResult, 400) << "and holds the output";
    m_run.m_IState[0] = 0;
    At(14000);
    EXPECT_EQ(m_run.m_MState[kM05], 0);
}

TEST_F(AnalogElementTest, RampInTimeModeAfterItsStartDelay)
{
    PutRung(0, "I01", 'A', "R01");
    BYTE* record = m_grid.m_RampTable.Record(1);
    // The high half of byte 1 is the mode: 2 ramps by time, 1 by level.
    record[1] = 0x20;
    PutFields(record, 2, {1000, 0, 0, 0, 2000, 10});     // level 0 1000, max 2000, 1.0 s
    record[27] = 1, record[28] = 5;
    m_run.m_IState[0] = 1;
    // This scan starts the delay of 100 ms, so 1099 is still too early and 1100 brings the first
    // step.
    At(1000);
    At(1099);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 0);
    // Scans at 1100, 1500, 1900 and so on add 200 each until level 1000 is reached at 2700; the
    // last scan shows that it holds there.
    const int results[] = {200, 400, 600, 800, 1000, 1000};
    for (int i = 0; i < 6; ++i) {
        At(1100 + 400 * i);
        EXPECT_EQ(m_run.m_RampState[0].nResult, results[i]) << i;
    }
    EXPECT_EQ(m_run.m_MState[kM05], 0);
    PutFields(record, 17, {0});
    At(5000);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 0);
    EXPECT_EQ(m_run.m_MState[kM05], 1) << "no ramp time";
}

TEST_F(AnalogElementTest, RampInLevelModeAtItsRateAndBackOnAStop)
{
    PutRung(0, "I01", 'A', "R01");
    BYTE* record = m_grid.m_RampTable.Record(1);
    record[1] = 0x10;
    // In order: level 1, level 2, maximum, start and stop level, rate, scale and offset, at bytes
    // 2 to 20. I02 then selects level 2 and I03 stops the ramp.
    PutFields(record, 2, {1000, 2000, 1500, 100, 1000, 100, 0});    // rate 1000/s, scale 1.00
    PutOperand(record + 23, 'I', 2);
    PutOperand(record + 25, 'I', 3);
    m_run.m_IState[0] = 1;
    At(1000);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 100) << "the start level";
    At(1050);
    // The start level is held for 100 ms, so the rise counts from 1100: by 1300 it has added 200
    // to the 100.
    At(1100);
    At(1300);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 300);
    At(3000);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 1000) << "level 1, never past it";
    m_run.m_IState[1] = 1;
    // At 1000/s this scan has climbed to about 1200. The one at 4000 would reach 2000 but for the
    // maximum of 1500.
    At(3200);
    At(4000);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 1500) << "level 2 held to the maximum";
    m_run.m_IState[2] = 1;
    // The stop ramps down at the same rate: 500 ms take 1500 to 1000, and the next 1500 ms end at
    // the stop level, not below it.
    At(4500);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 1000);
    At(6000);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 100) << "back at the stop level";
    At(6099);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 100);
    At(6100);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 0) << "then at the offset";
    m_run.m_IState[0] = 0;
    At(7000);
    EXPECT_EQ(m_run.m_RampState[0].nResult, 0);
    // The sum is 0 when both flags are clear.
    EXPECT_EQ(m_run.m_RampState[0].bStart + m_run.m_RampState[0].bStop, 0);
}

} // namespace
