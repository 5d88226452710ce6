// The real-time clock record rules: what a mode change carries over and
// which shown values OK refuses.
#include "grid/RtcRecord.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Record = std::array<BYTE, 10>;

Record Rtc(int mode, std::array<BYTE, 6> values)
{
    Record r{0x81, BYTE((mode << 4) | 0x05)};
    std::copy(values.begin(), values.end(), r.begin() + 2);
    return r;
}

TEST(RtcRecord, ModeChangesCarryOverWhatFits)
{
    struct Case { int from; std::array<BYTE, 6> before; int to; std::array<BYTE, 6> after; };
    const Case cases[] = {
        // Monday to Friday daily: the moment keeps Monday, back gives Monday to Sunday.
        {1, {1, 5, 0x08, 0x30, 0x17, 0x45}, 4, {7, 1, 0x08, 0x30, 0x17, 0x45}},
        {4, {7, 1, 0x08, 0x30, 0x17, 0x45}, 1, {1, 7, 0x08, 0x30, 0x17, 0x45}},
        {2, {3, 5, 0x08, 0x30, 0x17, 0x45}, 4, {7, 3, 0x08, 0x30, 0x17, 0x45}},
        // Into the date window every date is 01; out of it Sunday and 00:00.
        {1, {1, 5, 0x08, 0x30, 0x17, 0x45}, 3, {1, 1, 1, 1, 1, 1}},
        {3, {0x26, 0x27, 0x12, 0x24, 0x01, 0x06}, 1, {7, 7, 0, 0, 0, 0}},
        {3, {0x26, 0x27, 0x12, 0x24, 0x01, 0x06}, 4, {0, 7, 0, 0, 0, 0}},
        {2, {1, 5, 0x08, 0x30, 0x17, 0x45}, 0, {0, 0, 0, 0, 0, 0}},
        // Between the two window modes nothing changes, nor on the same mode.
        {1, {1, 5, 0x08, 0x30, 0x17, 0x45}, 2, {1, 5, 0x08, 0x30, 0x17, 0x45}},
        {3, {0x26, 0x27, 0x12, 0x24, 0x01, 0x06}, 3, {0x26, 0x27, 0x12, 0x24, 0x01, 0x06}},
        // An unused record gets the Sunday its lists show.
        {0, {0, 0, 0, 0, 0, 0}, 1, {7, 7, 0, 0, 0, 0}},
        {0, {0, 0, 0, 0, 0, 0}, 4, {0, 7, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Record r = Rtc(c.from, c.before);
        SwitchRtcMode(r.data(), c.to);
        EXPECT_EQ(r, Rtc(c.to, c.after)) << c.from << " to " << c.to;
    }
}

TEST(RtcRecord, TimesBeyondTheClockAreRefusedFirstFieldFirst)
{
    struct Case { int mode; std::array<BYTE, 6> values; RtcRefusal::Kind kind; int byte; };
    const Case cases[] = {
        {1, {1, 5, 0x23, 0x59, 0x00, 0x00}, RtcRefusal::kNone, 0},
        {1, {1, 5, 0x24, 0x00, 0x00, 0x00}, RtcRefusal::kTime, 4},
        {2, {1, 5, 0x08, 0x60, 0x24, 0x00}, RtcRefusal::kTime, 5},
        {2, {1, 5, 0x08, 0x00, 0x08, 0x60}, RtcRefusal::kTime, 7},
        {4, {7, 1, 0x08, 0x30, 0x99, 0x59}, RtcRefusal::kNone, 0},   // byte 6 is no value of a moment
        {4, {7, 1, 0x08, 0x30, 0x00, 0x60}, RtcRefusal::kTime, 7},
        {0, {0, 0, 0x99, 0x99, 0x99, 0x99}, RtcRefusal::kNone, 0},   // an unused element shows nothing to refuse
    };
    for (const Case& c : cases) {
        const Record r = Rtc(c.mode, c.values);
        const RtcRefusal refusal = CheckRtcRecord(r.data());
        EXPECT_EQ(refusal.kind, c.kind) << c.mode << " case byte " << c.byte;
        EXPECT_EQ(refusal.nByte, c.byte) << c.mode;
    }
}

TEST(RtcRecord, DatesFollowTheMonthsAndLeapYears)
{
    // Bytes: on year, off year, on month, on day, off month, off day.
    struct Case { std::array<BYTE, 6> values; RtcRefusal::Kind kind; int byte; };
    const Case cases[] = {
        {{0x00, 0x00, 0x02, 0x29, 0x03, 0x01}, RtcRefusal::kNone, 0},   // 2000 is a leap year
        {{0x01, 0x01, 0x02, 0x29, 0x03, 0x01}, RtcRefusal::kDate, 5},
        {{0x24, 0x01, 0x03, 0x01, 0x02, 0x29}, RtcRefusal::kDate, 7},   // the off day by the off year
        {{0x24, 0x24, 0x04, 0x31, 0x06, 0x30}, RtcRefusal::kDate, 5},
        {{0x24, 0x24, 0x13, 0x01, 0x06, 0x30}, RtcRefusal::kDate, 4},
        {{0x24, 0x24, 0x13, 0x01, 0x13, 0x01}, RtcRefusal::kDate, 6},   // the later refusal decides
        {{0x24, 0x24, 0x13, 0x40, 0x12, 0x32}, RtcRefusal::kDate, 7},
        {{0x24, 0x24, 0x00, 0x01, 0x12, 0x31}, RtcRefusal::kDate, 4},   // month 00
        {{0x24, 0x24, 0x01, 0x01, 0x12, 0x00}, RtcRefusal::kDate, 7},   // day 00
    };
    for (const Case& c : cases) {
        const Record r = Rtc(kRtcDateMode, c.values);
        const RtcRefusal refusal = CheckRtcRecord(r.data());
        EXPECT_EQ(refusal.kind, c.kind) << int(c.values[2]) << "." << int(c.values[3]);
        EXPECT_EQ(refusal.nByte, c.byte) << int(c.values[2]) << "." << int(c.values[3]);
    }
}

} // namespace
