// Block parameters of a monitored relay with firmware 2.5 or lower: what a
// wire feeds, and, while the relay has no password, what no wire feeds
// from the block's record in the relay; clock blocks from their records.
#include "view/CTamblePCView.h"

#include "view/monitor/ElementIndex.h"
#include "view/monitor/MonitorCycle.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "protocol/CRelayProtocol.h"

#include <cstring>
#include <vector>

using namespace MonitorCycle;

namespace {

// Refreshes the parameters of timers, counters, comparators and clock blocks once per poll.
// PollBlockValuesOld reads the run mode once for the password flag, then passes each block through
// TakeParameters to the function for its type. That function lists the fields its mode uses, and
// Parameters::Fetch fills them from wires first and the block's record second. Values still
// missing stay kNoNumber and leave the block's stored value alone. Poll::Ended from one block
// stops the reads for those after it.
constexpr int kNoNumber = -1;
constexpr int kPasswordPos = 12;
// The record read asks for two decimal digits of the block's number.
constexpr int kLastRecordNumber = 99;

constexpr int CMD_CLOCK_RECORD = 8;
constexpr int CMD_SHORT_RECORD = 9;
constexpr int CMD_LONG_RECORD = 10;
constexpr int CMD_GATE_COUNTER_RECORD = 13;

// One parameter: the pin that may feed it and where the block's record
// holds it.
struct Field {
    // The width goes to the pin lookup only; first and last are inclusive byte positions in the
    // record, so { 2, 4, 21, 24 } covers four digits.
    int pin;
    int width;
    int first;
    int last;
};

// The parameters of one block: a wired pin's number, else (relay without
// password) the field of the block's record, read once for the block.
class Parameters {
public:
    // Keeps references to the view and block, so it must not outlive the TakeParameters call that
    // builds it.
    Parameters(CTamblePCView& view, const CItemBase& block, bool password)
        : m_view(view), m_block(block), m_bPassword(password)
    {
    }

    // The values of the fields, kNoNumber where none came; Poll::Read when
    // they may be stored.
    Poll Fetch(const std::vector<Field>& fields, int recordIndex, std::vector<int>& values)
    {
        values.clear();
        bool missing = false;
        for (const Field& field : fields) {
            values.push_back(m_view.GetInputPinValue(m_block.m_strName, field.pin, field.width));
            missing = missing || values.back() == kNoNumber;
        }
        // With a password the gaps stay kNoNumber and the result is still Read, so values that
        // wires gave are stored.
        if (!missing || m_bPassword)
            return Poll::Read;
        BYTE record[kReplyBufferSize] = {};
        const Poll poll = ReadRecord(recordIndex, record);
        // Only gaps are filled, so a wired value wins over the record: with pin 4 giving 500 and
        // pins 3 and 5 nothing, values[1] stays 500 and the other two come from the record.
        for (size_t k = 0; poll == Poll::Read && k < fields.size(); ++k) {
            if (values[k] == kNoNumber)
                values[k] = TextNumber(record, fields[k].first, fields[k].last);
        }
        return poll;
    }

    Poll ReadRecord(int recordIndex, BYTE* record) const
    {
        const int number = ParseElementIndex(m_block.m_strName);
        // Out-of-range numbers, such as 100, give Skipped without an exchange; only Ended stops
        // the cycle, so later blocks are still polled.
        if (number < 1 || number > kLastRecordNumber)
            return Poll::Skipped;
        BYTE request[kReplyBufferSize] = {};
        CRelayProtocol::BuildBlockRead2(request, number);
        return PollResult(CRelayProtocol::ReadBlockRecord(request, recordIndex, record));
    }

private:
    CTamblePCView& m_view;
    const CItemBase& m_block;
    bool m_bPassword;
};

void StoreTime(int value, int unit, float& field)
{
    if (value != kNoNumber)
        field = ScaleByUnit(value, unit);
}

// The product is a float cast to the field's type: 1234 with scale 0.01 becomes 12.34 in a float
// field, while six-digit counts at scale 1 stay exact.
template <class T>
void StoreNumber(int value, T& field, float scale = 1.0f)
{
    if (value != kNoNumber)
        field = T(value * scale);
}

Poll TakeTimer(Parameters& parameters, CTimer& timer)
{
    std::vector<int> values;
    Poll poll;
    // This mode has two presets, each scaled by its own time base; the first is stored by the
    // common code at the end.
    if (timer.m_nMode == CTimer::kTwinFlashMode) {
        poll = parameters.Fetch({ { 2, 4, 21, 24 }, { 3, 4, 26, 29 } }, CMD_LONG_RECORD, values);
        if (poll == Poll::Read)
            StoreTime(values[1], timer.m_nTimeBase2, timer.m_fPreset2);
    } else {
        const int mode = timer.m_nMode;
        // The mode decides which pin carries the preset; the record bytes are the same either way.
        const int pin = mode == 0 || mode == 4 || mode == CTimer::kNoPresetMode ? 2 : 3;
        poll = parameters.Fetch({ { pin, 4, 24, 27 } }, CMD_SHORT_RECORD, values);
    }
    if (poll == Poll::Read)
        StoreTime(values[0], timer.m_nTimeBase1, timer.m_fPreset1);
    return poll;
}

Poll TakeCounter(Parameters& parameters, CCounter& counter)
{
    std::vector<int> values;
    if (counter.m_nMode != CCounter::kIntervalMode) {
        const Poll poll = parameters.Fetch({ { 4, 6, 24, 29 } }, CMD_LONG_RECORD, values);
        if (poll == Poll::Read)
            StoreNumber(values[0], counter.m_nPreset);
        return poll;
    }
    // The fixed time takes five record digits in hundredths, so 01234 gives 12.34; the two limits
    // are whole counts of six digits.
    const Poll poll = parameters.Fetch({ { 3, 4, 21, 25 }, { 4, 6, 26, 31 }, { 5, 6, 32, 37 } },
                                       CMD_GATE_COUNTER_RECORD, values);
    if (poll == Poll::Read) {
        StoreNumber(values[0], counter.m_fFixedTime, 0.01f);
        StoreNumber(values[1], counter.m_nUpper);
        StoreNumber(values[2], counter.m_nLower);
    }
    return poll;
}

Poll TakeComparator(Parameters& parameters, CAnalogCompare& comparator)
{
    std::vector<int> values;
    const int pin = comparator.m_nMode <= 2 ? 4 : 3;
    const Poll poll = parameters.Fetch({ { pin, 4, 24, 27 } }, CMD_SHORT_RECORD, values);
    if (poll == Poll::Read)
        StoreNumber(values[0], comparator.m_fReference, 0.01f);
    return poll;
}

// Bytes 18-29 of the record: six two-digit numbers.
void TakeClockFields(const BYTE* record, CRTC& clock)
{
    int d[6];
    // Each pair is tens then units, so '2' and '5' give 25; the year texts lose a leading zero,
    // "05" becoming "5".
    for (int k = 0; k < 6; ++k)
        d[k] = (record[18 + 2 * k] - '0') * 10 + (record[19 + 2 * k] - '0');
    if (clock.m_nMode == 2) {
        clock.m_strOnYear.Format("%d", d[0]);
        clock.m_strOffYear.Format("%d", d[1]);
        clock.m_nOnMonth = d[2];
        clock.m_nOnDay = d[3];
        clock.m_nOffMonth = d[4];
        clock.m_nOffDay = d[5];
    } else if (clock.m_nMode == 3) {
        // In this mode d[0] and d[4] are left unused, and the off weekday and off hour keep their
        // values.
        clock.m_nOnWeekday = d[1];
        clock.m_nOnHour = d[2];
        clock.m_nOnMinute = d[3];
        clock.m_nOffMinute = d[5];
    } else {
        clock.m_nOnWeekday = d[0];
        clock.m_nOffWeekday = d[1];
        clock.m_nOnHour = d[2];
        clock.m_nOnMinute = d[3];
        clock.m_nOffHour = d[4];
        clock.m_nOffMinute = d[5];
    }
}

Poll TakeClock(Parameters& parameters, CRTC& clock, bool password)
{
    // Clock values come from the record alone, with no pin to fall back on, so a password leaves
    // nothing to read.
    if (password)
        return Poll::Skipped;
    BYTE record[kReplyBufferSize] = {};
    const Poll poll = parameters.ReadRecord(CMD_CLOCK_RECORD, record);
    if (poll == Poll::Read)
        TakeClockFields(record, clock);
    return poll;
}

Poll TakeParameters(CTamblePCView& view, CItemBase& block, bool password)
{
    Parameters parameters(view, block, password);
    // The type code is tested before the cast; a block matching no branch returns Read, which
    // changes nothing and lets the cycle go on.
    if (auto* timer = block.m_nType == BlockType::Timer ? dynamic_cast<CTimer*>(&block) : nullptr)
        return TakeTimer(parameters, *timer);
    if (auto* counter = block.m_nType == BlockType::Counter ? dynamic_cast<CCounter*>(&block) : nullptr)
        return TakeCounter(parameters, *counter);
    if (auto* comparator = block.m_nType == BlockType::AnalogCompare ? dynamic_cast<CAnalogCompare*>(&block) : nullptr)
        return TakeComparator(parameters, *comparator);
    if (auto* clock = block.m_nType == BlockType::Rtc ? dynamic_cast<CRTC*>(&block) : nullptr)
        return TakeClock(parameters, *clock, password);
    return Poll::Read;
}

} // namespace

BOOL CMonitorPollCycle::PollBlockValuesOld()
{
    BYTE reply[kReplyBufferSize] = {};
    if (!ReadRunMode(reply))
        return FALSE;
    const bool password = reply[kPasswordPos] == '1';
    bool ended = false;
    ForEachBlock(m_View, [&](CItemBase& block) {
        // The short circuit keeps TakeParameters from being called again once ended is set,
        // although ForEachBlock may still visit the remaining blocks.
        ended = ended || TakeParameters(m_View, block, password) == Poll::Ended;
    });
    return !ended;
}
