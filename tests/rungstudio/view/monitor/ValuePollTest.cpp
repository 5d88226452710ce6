// The value polls of a monitored relay against the test relay: the analog
// and register values, the current values of the elements in the rows on
// screen, their parameters' live values, the older relays' refresh timers,
// and a "BR" read that fails its check.
#include "MonitorFixture.h"

#include "grid/LadderCoilRows.h"
#include "view/monitor/LadderRowBand.h"

#include <cstring>
#include <functional>

namespace {

// Plants element records in the view's tables and live values in the test relay, runs a poll and
// compares the view's state fields with what should have arrived. Whole cycles go through
// RunCycle, the parameter poll alone through PollValues, and the older relays' reads through the
// refresh timers. An element is polled because its coil cell stands in a row on screen, so a test
// places the cell first. Values that must not change are planted beforehand with numbers the relay
// doesn't hold.
constexpr int kRowHeight = kLadderBandRowHeight;

// Writes the bytes one after another from index first on and leaves the rest of the record as it
// was. The length isn't known here, so the caller must choose a range that fits the record.
void Bytes(BYTE* record, int first, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        record[first++] = BYTE(b);
}

} // namespace

class ValuePoll : public MonitorFixture {
protected:
    void StartOn(const char* firmware, const char* version)
    {
        RelayIs(true, true, firmware, version);
        StartMonitoring();
        // Gives the view 300 rows to scroll over, so that a test can move the band of polled rows
        // away from the top.
        m_view->SetScrollSizes(MM_TEXT, CSize(600, kRowHeight * 300));
    }
    // The coil cell of the row: function character or first letter, kind
    // letter, two hexadecimal digits ("AS05", " T01").
    void PlaceCoil(int row, const char* cell)
    {
        // The place of the coil cell depends on the view's row format, so it is looked up for each
        // call.
        const LadderCoilRows rows = CoilRowsOfFormat(m_view->m_nRowFormat);
        // Copies exactly four characters without a terminator, so a one-letter kind needs its
        // leading blank. The lookup returns a pointer to const, hence the cast to write into the
        // view's text.
        std::memcpy(const_cast<char*>(CoilCellOfRow(m_view->m_Text, rows, row)), cell, 4);
    }
    // Changes the relay's live values by copy, change and put back. What the change doesn't assign
    // stays from earlier calls, while assigning a whole map such as m_Timers drops its former
    // entries.
    void Live(const std::function<void(CTestRelayLive&)>& change)
    {
        m_memory = m_relay.Memory();
        change(m_memory.m_Live);
        m_relay.UseMemory(m_memory);
    }
    // The parameter poll alone, on the test's thread, over the rows on screen.
    void PollValues()
    {
        // The band must be taken first, since the poll works on the rows it holds. After a change
        // of scroll position an old band would still name the former rows.
        m_view->TakeMonitorBand();
        m_view->PollBlockValues();
    }
};

TEST_F(ValuePoll, AnalogValuesAndSystemRegisters)
{
    StartOn("32", "320");
    Live([](CTestRelayLive& live) {
        live.m_anAnalogIn[0] = 150;
        live.m_anAnalogIn[7] = 1000;
        live.m_Registers["AQ"] = {{1, 1234}, {4, 56}};
        // The first and third of these registers also show up elsewhere: 0xD4 to 0xD7 feed the
        // four entries of m_AqValue, checked below, and 0xEF is the last register the cycle reads.
        live.m_Registers["DR"] = {{0xD4, -5}, {0xD7, 4095}, {0xEF, 700}};
        live.m_Registers["AT"] = {{1, -123}, {4, 2500}};
    });
    // Gain 2, offset -5.
    Bytes(m_view->m_AnalogInTable.Record(1), 1, {0x00, 0x02, 0x10, 0x05});
    RunCycle();
    const CQM5LADDERView& v = *m_view;
    EXPECT_FLOAT_EQ(v.m_fAnalogIn[0], 1.5f);
    EXPECT_FLOAT_EQ(v.m_fAnalogIn[7], 10.0f);
    // The input of 150 stands for 1.50, and 1.50 * 2 - 5 = -2.00, which is kept in hundredths as
    // -200.
    EXPECT_EQ(v.m_ScaledAnalog[0], -200);
    // The relay's numbers are hundredths: 1234 is shown as 12.34 and 56 as 0.56.
    EXPECT_FLOAT_EQ(v.m_fAqShown[0], 12.34f);
    EXPECT_FLOAT_EQ(v.m_fAqShown[3], 0.56f);
    EXPECT_EQ(std::vector<int>({v.m_DRValues[0xD4 - 1][0], v.m_DRValues[0xD7 - 1][0], v.m_DRValues[0xEF - 1][0]}),
              std::vector<int>({-5, 4095, 700}));
    // The same two registers seen through the other table: 0xD4 lands in entry 0 and 0xD7 in entry
    // 3.
    EXPECT_EQ(std::vector<int>({v.m_AqValue[0], v.m_AqValue[3]}), std::vector<int>({-5, 4095}));
    EXPECT_EQ(std::vector<int>({v.m_anTempRaw[0], v.m_anTempRaw[3]}), std::vector<int>({-123, 2500}));
    EXPECT_FLOAT_EQ(v.m_fTempIn[0], -1.23f);
    // Eight requests of four registers each cover 0xD0 to 0xEF.
    EXPECT_EQ(Count("HRDR"), 8);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
}

TEST_F(ValuePoll, SystemRegistersOnlyAbove309)
{
    // 309 is the limit itself and still belongs to the side without the register reads; the "AQ"
    // and "AT" reads are made there all the same.
    StartOn("30", "309");
    RunCycle();
    EXPECT_EQ(Count("HRDR"), 0);
    EXPECT_EQ(Count("HRAQ0104"), 1);
    EXPECT_EQ(Count("HRAT0104"), 1);
}

// The window is 400 pixels high: rows 0 to 6 are polled at the top; five
// rows down, rows 3 to 11.
TEST_F(ValuePoll, OnlyTheRowsOnScreenArePolled)
{
    StartOn("32", "320");
    PlaceCoil(0, " T01");
    // Rows 6 and 7 lie on either side of the band's lower edge, so an error of one row would show.
    PlaceCoil(6, " C02");
    PlaceCoil(7, " T03");
    // Differs from the relay's 99, so a read of T03 would be noticed even if its request went
    // uncounted.
    m_view->m_TimerState[2].nValue = 77;
    Live([](CTestRelayLive& live) {
        live.m_Timers = {{1, 150}, {3, 99}};
        live.m_Counters = {{2, 4321}};
    });
    RunCycle();
    EXPECT_EQ(m_view->m_TimerState[0].nValue, 150);
    EXPECT_EQ(m_view->m_CounterState[1].nCount, 4321);
    EXPECT_EQ(m_view->m_TimerState[2].nValue, 77);
    EXPECT_EQ(Count("BRT03"), 0);

    m_view->ScrollToPosition(CPoint(0, 5 * kRowHeight));
    // T01 now has another value on the relay, but its row has left the band, so the view must keep
    // the 150 of the first cycle.
    Live([](CTestRelayLive& live) { live.m_Timers = {{1, 1}, {3, 99}}; });
    RunCycle();
    EXPECT_EQ(m_view->m_TimerState[2].nValue, 99);
    EXPECT_EQ(m_view->m_TimerState[0].nValue, 150);
}

TEST_F(ValuePoll, CurrentValuesByKind)
{
    StartOn("32", "320");
    // A paired timer shows the next timer's time; T1F has no next timer.
    Bytes(m_view->m_TimerTable.Record(1), 1, {0x71});
    // 0x1F is 31, the last timer. Its partner would be number 32, requested as "BRT20", which the
    // check below rules out.
    Bytes(m_view->m_TimerTable.Record(31), 1, {0x71});
    const char* coils[] = {" T01", " T1F", " C02", " C03", " P01", "AS05", "DR0A"};
    for (int row = 0; row < 7; ++row)
        PlaceCoil(row, coils[row]);
    Live([](CTestRelayLive& live) {
        live.m_Timers = {{1, 10}, {2, 20}, {31, 31}};
        live.m_Counters = {{2, 123456}, {3, 77}};
        live.m_GateElapsed = {{3, 250}};
        live.m_Pulses[0].period = 1000;
        live.m_Pulses[0].pulsesDue = 12;
        live.m_Registers["AS"] = {{5, -321}};
        live.m_Registers["DR"] = {{0x0A, 65535}};
    });
    RunCycle();
    const CQM5LADDERView& v = *m_view;
    // T02 has no coil on screen; its 20 arrives because T01 is paired with it.
    EXPECT_EQ(std::vector<int>({v.m_TimerState[0].nValue, v.m_TimerState[1].nValue, v.m_TimerState[30].nValue}),
              std::vector<int>({10, 20, 31}));
    EXPECT_EQ(Count("BRT20"), 0);
    EXPECT_EQ(v.m_CounterState[1].nCount, 123456);
    EXPECT_EQ(std::vector<int>({v.m_CounterState[2].nGateElapsed, v.m_CounterState[2].nCount}),
              std::vector<int>({250, 77}));
    EXPECT_EQ(std::vector<int>({v.m_PwmState[0].nPeriod, v.m_PwmState[0].nPulsesDue}), std::vector<int>({1000, 12}));
    EXPECT_EQ(v.m_AddSubState[4].nResult, -321);
    // 65535 must come through as it is and not wrap to -1, while the add/subtract result above
    // keeps its minus sign.
    EXPECT_EQ(v.m_DRValues[9][0], 65535);

    // These cells overwrite the same seven rows, so the elements of the first round are no longer
    // polled.
    const char* moreCoils[] = {" P02", "MD03", "PI02", "MX04", "AR01", "MU01", " S01"};
    for (int row = 0; row < 7; ++row)
        PlaceCoil(row, moreCoils[row]);
    Live([](CTestRelayLive& live) {
        live.m_bLongPulseReply = true;
        // In the long reply the pair arrives as a digit character: '3' becomes pair 3, with period
        // 45678 and width 123.
        live.m_Pulses[1] = {'3', 45678, 123};
        live.m_Registers["MD"] = {{3, 30000}};
        live.m_Registers["PI"] = {{2, -2}};
        live.m_Registers["MX"] = {{4, 4}};
        live.m_Registers["AR"] = {{1, 10000}};
    });
    // Needed for the check at the end: the first cycle did send an "HRAS" request, for AS05.
    const size_t before = m_relay.Requests().size();
    RunCycle();
    EXPECT_EQ(std::vector<int>({v.m_PwmState[1].nSelectedPair, v.m_PwmState[1].nWidth, v.m_PwmState[1].nPeriod}),
              std::vector<int>({3, 123, 45678}));
    EXPECT_EQ(std::vector<int>({v.m_MulDivState[2].nResult, v.m_PidState[1].nResult, v.m_MuxState[3].nResult,
                                v.m_RampState[0].nResult}),
              std::vector<int>({30000, -2, 4, 10000}));
    // Neither the modbus element nor the shift register has a current value
    // to read.
    for (const std::string& payload : Payloads(before))
        EXPECT_TRUE(payload.compare(0, 4, "HRMU") != 0 && payload.compare(0, 4, "HRAS") != 0) << payload;
}

namespace {

// One parameter poll of a single element: setUp writes its record and the relay values it refers
// to, and shown picks the state fields in the order of expected. The cases share one view and one
// relay memory, so setUp must write whatever its result depends on.
struct ParamCase {
    const char* name;
    const char* coil;
    std::function<void(CQM5LADDERView&, CTestRelayLive&)> setUp;
    std::function<std::vector<int>(const CQM5LADDERView&)> shown;
    std::vector<int> expected;
};

// Register-form references: the class in the high nibble (8 DR), the number next.
const std::vector<ParamCase>& ParamCases()
{
    static const std::vector<ParamCase> cases = {
        {"timer: a constant in hundredths, a reference limited", " T01",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             // The digits of 0x12 and 0x34 give the preset 1234; the 0x56 further on doesn't enter
             // it.
             Bytes(v.m_TimerTable.Record(1), 1, {0x71, 0x12, 0x34, 0, 0, 0x56});
             // 0xC5 refers to counter 5, whose 123456 is held to 9999. Only T01 is placed, so this
             // second preset is reached through the pairing.
             Bytes(v.m_TimerTable.Record(2), 1, {0x71, 0xC5, 0x00, 0, 0, 0x00});
             live.m_Counters = {{5, 123456}};
         },
         [](const CQM5LADDERView& v) { return std::vector<int>{v.m_TimerState[0].nPreset, v.m_TimerState[1].nPreset}; },
         {1234, 9999}},
        {"timer: the largest constant", " T03",
         [](CQM5LADDERView& v, CTestRelayLive&) { Bytes(v.m_TimerTable.Record(3), 1, {0x11, 0x99, 0x99, 0, 0, 0x99}); },
         [](const CQM5LADDERView& v) { return std::vector<int>{v.m_TimerState[2].nPreset}; }, {9999}},
        {"counter of the gate mode: thresholds and gate", " C01",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             // The on threshold is split over the record: bytes 2, 3 and 6 hold 00, 12 and 34,
             // which give 1234. 0xC5 makes the off threshold follow counter 5, and bytes 8 and 9
             // give the gate time 50.
             Bytes(v.m_CounterTable.Record(1), 1, {0x80, 0x00, 0x12, 0xC5, 0x00, 0x34, 0x00, 0x00, 0x50});
             v.m_CounterExtra[0] = 0x00;
             live.m_Counters = {{5, 55}};
         },
         [](const CQM5LADDERView& v) {
             const SCounterState& c = v.m_CounterState[0];
             return std::vector<int>{c.nOnThreshold, c.nOffThreshold, c.nGateTime};
         },
         {1234, 55, 50}},
        {"counter: the preset", " C02",
         [](CQM5LADDERView& v, CTestRelayLive&) {
             // Byte 8 holds the last two digits, apart from the others: 12, 34 and 56 give 123456.
             // Unlike a timer's preset, a counter's keeps all six digits.
             Bytes(v.m_CounterTable.Record(2), 1, {0x10, 0x12, 0x34, 0, 0, 0, 0, 0x56});
         },
         [](const CQM5LADDERView& v) { return std::vector<int>{v.m_CounterState[1].nPreset}; }, {123456}},
        {"comparator: reference, Ax and Ay", " G01",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             // Ax is also split, with its upper digits in the later byte: 0x01 and 0x23 give 123.
             // The reference and Ay follow counter 5 and register 5, and their 12345 and 20000 are
             // both held to 9999.
             Bytes(v.m_CompareTable.Record(1), 1, {0x10, 0xC5, 0x00, 0x23, 0x05, 0x01, 0xF8, 0x00});
             live.m_Counters = {{5, 12345}};
             live.m_Registers["DR"] = {{5, 20000}};
         },
         [](const CQM5LADDERView& v) {
             const SCompareState& g = v.m_CompareState[0];
             return std::vector<int>{g.nReference, g.nAx, g.nAy};
         },
         {9999, 123, 9999}},
        {"PWM of the step mode: the selected pair", " P01",
         [](CQM5LADDERView& v, CTestRelayLive&) {
             BYTE* r = v.m_PwmTable.Record(1);
             Bytes(r, 1, {0x10});
             // A pair takes six bytes, three for the period and three for the width. The first
             // starts at byte 2, so the second starts at 8: 00 10 00 is 1000 and 00 05 00 is 500.
             Bytes(r, 8, {0x00, 0x10, 0x00, 0x00, 0x05, 0x00});
             // Planted here because the parameter poll runs alone; in a whole cycle the pulse read
             // sets the pair.
             v.m_PwmState[0].nSelectedPair = 2;
         },
         [](const CQM5LADDERView& v) { return std::vector<int>{v.m_PwmState[0].nPeriod, v.m_PwmState[0].nWidth}; },
         {1000, 500}},
        {"PWM of the step mode: the first pair while none is selected", " P02",
         [](CQM5LADDERView& v, CTestRelayLive&) {
             BYTE* r = v.m_PwmTable.Record(2);
             Bytes(r, 1, {0x10, 0x00, 0x02, 0x00, 0x00, 0x01, 0x00});
             // 0 means that no pair is selected, and the values at byte 2 are shown: 200 and 100.
             v.m_PwmState[1].nSelectedPair = 0;
         },
         [](const CQM5LADDERView& v) { return std::vector<int>{v.m_PwmState[1].nPeriod, v.m_PwmState[1].nWidth}; },
         {200, 100}},
        {"ramp of the level mode: points, scale above 1000, P7", "AR01",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             BYTE* r = v.m_RampTable.Record(1);
             // P1 is the constant 012345. P2 follows register 1, whose 70000 is held to 65535.
             Bytes(r, 1, {0x10, 0x01, 0x23, 0x45, 0x80, 0x01, 0x00});
             // The scale follows register 2: 1500 is held to 1000 and kept as 10.00. P7 follows
             // register 3, where -20000 is held to -10000.
             Bytes(r, 17, {0x80, 0x02, 0x00, 0x80, 0x03, 0x00});
             live.m_Registers["DR"] = {{1, 70000}, {2, 1500}, {3, -20000}};
         },
         [](const CQM5LADDERView& v) {
             const SRampState& a = v.m_RampState[0];
             // The scale is a float, so half a unit is added before the cut to int; otherwise
             // 9.999 would come out as 999.
             return std::vector<int>{a.nP1, a.nP2, int(a.fScale * 100 + 0.5f), a.nP7};
         },
         {12345, 65535, 1000, -10000}},
        {"ramp of the time mode: a constant scale in tenths", "AR02",
         [](CQM5LADDERView& v, CTestRelayLive&) {
             Bytes(v.m_RampTable.Record(2), 1, {0x20});
             // The digits 000150 are tenths in this mode, so the scale is 15.0, whereas the level
             // mode counts in hundredths.
             Bytes(v.m_RampTable.Record(2), 17, {0x00, 0x01, 0x50});
         },
         [](const CQM5LADDERView& v) { return std::vector<int>{int(v.m_RampState[1].fScale * 10 + 0.5f)}; }, {150}},
        {"data register: unsigned range", "DR01",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             Bytes(v.m_DataRegTable.Record(1), 1, {0x80, 0x02, 0x00});
             // The flag alone decides the range: 40000 passes as it is here and is held to 32767
             // in the signed case below, with the same record and register.
             v.m_bSignedValues = 0;
             live.m_Registers["DR"] = {{2, 40000}};
         },
         [](const CQM5LADDERView& v) { return std::vector<int>{v.m_DataRegState[0].nLoadedValue}; }, {40000}},
        {"data register: signed range", "DR01",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             Bytes(v.m_DataRegTable.Record(1), 1, {0x80, 0x02, 0x00});
             v.m_bSignedValues = 1;
             live.m_Registers["DR"] = {{2, 40000}};
         },
         [](const CQM5LADDERView& v) { return std::vector<int>{v.m_DataRegState[0].nLoadedValue}; }, {32767}},
        {"PI: set value, a sample time read as 0, a gain above the word", "PI01",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             BYTE* r = v.m_PidTable.Record(1);
             Bytes(r, 2, {0x00, 0x12, 0x34});
             // The sample time follows register 1, whose 0 is raised to the smallest time of 1;
             // the gain follows register 2 and is held to 32767.
             Bytes(r, 8, {0x80, 0x01, 0x00, 0x80, 0x02, 0x00});
             live.m_Registers["DR"] = {{1, 0}, {2, 40000}};
         },
         [](const CQM5LADDERView& v) {
             const SPidState& p = v.m_PidState[0];
             return std::vector<int>{p.nSetValue, p.nSampleTime, p.nGain};
         },
         {1234, 1, 32767}},
        {"add/subtract: a reference held to the word", "AS02",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             // The first value follows register 1 and is held to the lower end of the word,
             // -32768. The second is the constant 7.
             Bytes(v.m_AddSubTable.Record(2), 1, {0x80, 0x01, 0x00, 0x00, 0x00, 0x07});
             live.m_Registers["DR"] = {{1, -40000}};
         },
         [](const CQM5LADDERView& v) {
             return std::vector<int>{v.m_AddSubState[1].nValue1, v.m_AddSubState[1].nValue2};
         },
         {-32768, 7}},
        {"multiplexer: its four values", "MX01",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             // The first value is the constant 1, the second follows register 1, whose 33000 is
             // held to 32767.
             Bytes(v.m_MuxTable.Record(1), 2, {0x00, 0x00, 0x01, 0x80, 0x01, 0x00});
             live.m_Registers["DR"] = {{1, 33000}};
         },
         [](const CQM5LADDERView& v) {
             return std::vector<int>{v.m_MuxState[0].nValues[0], v.m_MuxState[0].nValues[1]};
         },
         {1, 32767}},
        {"modbus: address from R8 and R9, value 1 limited", "MU01",
         [](CQM5LADDERView& v, CTestRelayLive& live) {
             BYTE* r = v.m_ModbusTable.Record(1);
             Bytes(r, 2, {0x80, 0x01, 0x00});
             // The address is read as decimal digits: 0x02 and 0x47 give 247, not 0x0247.
             Bytes(r, 8, {0x02, 0x47});
             live.m_Registers["DR"] = {{1, 70000}};
         },
         [](const CQM5LADDERView& v) {
             return std::vector<int>{v.m_ModbusState[0].nAddressValue, v.m_ModbusState[0].nValue1};
         },
         {247, 65535}},
    };
    return cases;
}

} // namespace

TEST_F(ValuePoll, ParametersByKindAndDecodeMode)
{
    StartOn("32", "320");
    for (const ParamCase& c : ParamCases()) {
        SCOPED_TRACE(c.name);
        // Each case takes over row 0, so the element of the case before is off the screen when the
        // poll runs.
        PlaceCoil(0, c.coil);
        // Both the records and the relay's values are in place when Live returns, before the poll
        // reads either of them.
        Live([&](CTestRelayLive& live) { c.setUp(*m_view, live); });
        PollValues();
        EXPECT_EQ(c.shown(*m_view), c.expected);
    }
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
}

// A counter read that fails its check while monitoring is skipped: the
// timer preset and PI time it feeds keep their last values, and the poll
// goes on to the next element.
TEST_F(ValuePoll, ACounterReadFailingItsCheckKeepsTheLastValue)
{
    StartOn("32", "320");
    PlaceCoil(0, " T01");
    PlaceCoil(1, "PI01");
    Bytes(m_view->m_TimerTable.Record(1), 1, {0x11, 0xC5, 0x00, 0, 0, 0x00});
    // The PI time refers to the same counter as the timer preset, written in the register form:
    // class 5, number 05.
    Bytes(m_view->m_PidTable.Record(1), 8, {0x50, 0x05, 0x00});
    Bytes(m_view->m_PidTable.Record(1), 2, {0x00, 0x00, 0x09});
    m_view->m_TimerState[0].nPreset = 42;
    m_view->m_PidState[0].nSampleTime = 43;
    // The fault lasts for two replies, one for the timer's read and one for the PI element's. A
    // repeated read would use up the second and let the PI time change.
    m_relay.InjectFault("BRC05", CTestRelay::Fault::BadChecksum, 2);
    PollValues();
    EXPECT_EQ(m_view->m_TimerState[0].nPreset, 42);
    EXPECT_EQ(m_view->m_PidState[0].nSampleTime, 43);
    // The constant set value still arrives, which shows that the poll reached PI01 after the
    // timer's failed read.
    EXPECT_EQ(m_view->m_PidState[0].nSetValue, 9);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
    // A reply with a bad check is not a lost relay, so no end of monitoring may be asked for.
    EXPECT_EQ(g_bMonitorStopPosted, 0);
}

TEST_F(ValuePoll, OlderFirmwareRefreshTimers)
{
    StartOn("23", "230");
    PlaceCoil(0, " T01");
    PlaceCoil(1, " C02");
    PlaceCoil(2, " C03");
    // Gate mode with an on threshold of 00 10 00, which is 1000, and a gate time of 0020, which is
    // 20. The second timer below must show both.
    Bytes(m_view->m_CounterTable.Record(2), 1, {0x80, 0x00, 0x10, 0, 0, 0, 0, 0x00, 0x20});
    Live([](CTestRelayLive& live) {
        live.m_anAnalogIn[1] = 250;
        live.m_Timers = {{1, 15}};
        live.m_Counters = {{2, 77}, {3, 123456}};
        live.m_GateElapsed = {{2, 250}};
    });
    const size_t before = m_relay.Requests().size();
    // On older firmware this timer does the reading itself, so no poll cycle is run in this test.
    m_backend.FireTimer(m_view, kLadderMonitorRefreshTimer);
    const CQM5LADDERView& v = *m_view;
    EXPECT_FLOAT_EQ(v.m_fAnalogIn[1], 2.5f);
    EXPECT_EQ(v.m_TimerState[0].nValue, 15);
    EXPECT_EQ(std::vector<int>({v.m_CounterState[1].nGateElapsed, v.m_CounterState[1].nCount}),
              std::vector<int>({250, 77}));
    EXPECT_EQ(v.m_CounterState[2].nCount, 123456);
    // The analog values come first, then one request per element in row order. The single "BRC02"
    // fills both the elapsed gate time and the count.
    EXPECT_EQ(Payloads(before), std::vector<std::string>({"BRG01", "BRT01", "BRC02", "BRC03"}));

    // The other timer fetches the parameters, here constants from the counter's record.
    m_backend.FireTimer(m_view, kLadderMonitorValuesTimer);
    EXPECT_EQ(v.m_CounterState[1].nOnThreshold, 1000);
    EXPECT_EQ(v.m_CounterState[1].nGateTime, 20);

    Monitor();
    // Both timers must be gone after the stop, or they would go on asking a relay that is no
    // longer monitored.
    EXPECT_EQ(Timer(kLadderMonitorRefreshTimer), 0u);
    EXPECT_EQ(Timer(kLadderMonitorValuesTimer), 0u);
}

// On newer firmware the refresh timers only repaint.
TEST_F(ValuePoll, NewerFirmwareRefreshTimersOnlyRepaint)
{
    StartOn("32", "320");
    PlaceCoil(0, " T01");
    const size_t before = m_relay.Requests().size();
    for (UINT_PTR id : {UINT_PTR(kLadderMonitorRefreshTimer), UINT_PTR(kLadderMonitorValuesTimer)}) {
        // Painting first empties the invalid area, so whatever is found after the timer was caused
        // by it.
        m_backend.Paint(m_view);
        ASSERT_TRUE(m_backend.GetInvalidatedRects(m_view).empty());
        m_backend.FireTimer(m_view, id);
        EXPECT_FALSE(m_backend.GetInvalidatedRects(m_view).empty()) << id;
    }
    // Neither timer may ask the relay anything here, although T01 is on screen; on this firmware
    // the poll cycle reads the values.
    EXPECT_TRUE(Payloads(before).empty());
}
