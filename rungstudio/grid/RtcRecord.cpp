/*
 * Moves a clock record between its modes and checks the values the current mode uses. The same
 * bytes mean different things in each mode, so SwitchRtcMode has to convert or reset them along
 * with the mode nibble. CheckRtcRecord then picks the checks by that nibble and names the byte
 * that failed, or returns an empty refusal.
 */
#include "grid/RtcRecord.h"
#include "operands/OperandCodes.h"
#include "protocol/RelayCalendar.h"

#include <initializer_list>

namespace {

const int kWeekdayByte = 2;
const int kLastWeekdayByte = 3;
const int kOnYearByte = 2;
const int kOffYearByte = 3;
const int kOnMonthByte = 4;
const int kOnDayByte = 5;
const int kOffMonthByte = 6;
const int kOffDayByte = 7;
const int kSecondByte = 7;

bool IsWindowMode(int mode)
{
    return mode == 1 || mode == 2;
}

void SetValues(BYTE* record, int first, int last, BYTE value)
{
    for (int i = first; i <= last; ++i)
        record[i] = value;
}

// A weekday code stays; anything else becomes Sunday.
void KeepWeekday(BYTE* record, int byte)
{
    if (record[byte] < 1 || record[byte] > kRtcSunday)
        record[byte] = kRtcSunday;
}

int Value(const BYTE* record, int byte)
{
    return BcdToBinary(record[byte]);
}

struct Limit {
    int nByte;
    int nMax;
};

// The first value over its limit decides, so the order of the list is the order of precedence. An
// hour stored as 0x24 reads as 24 and is refused against 23.
RtcRefusal FirstTimeOutOfRange(const BYTE* record, std::initializer_list<Limit> limits)
{
    for (const Limit& limit : limits)
        if (Value(record, limit.nByte) > limit.nMax)
            return {RtcRefusal::kTime, limit.nByte};
    return {};
}

RtcRefusal LastDateOutOfRange(const BYTE* record)
{
    const int onMonth = Value(record, kOnMonthByte);
    const int offMonth = Value(record, kOffMonthByte);
    const bool checks[] = {
        onMonth < 1 || onMonth > 12,
        offMonth < 1 || offMonth > 12,
        Value(record, kOnDayByte) < 1
            || Value(record, kOnDayByte) > MonthLengthOfTwoDigitYear(Value(record, kOnYearByte), onMonth),
        Value(record, kOffDayByte) < 1
            || Value(record, kOffDayByte) > MonthLengthOfTwoDigitYear(Value(record, kOffYearByte), offMonth),
    };
    const int bytes[] = {kOnMonthByte, kOffMonthByte, kOnDayByte, kOffDayByte};
    RtcRefusal refusal;
    // The loop does not stop at a hit, so a later entry replaces an earlier one: with on month 13
    // and off day 0, the off day's byte is reported.
    for (int i = 0; i < 4; ++i)
        if (checks[i])
            refusal = {RtcRefusal::kDate, bytes[i]};
    return refusal;
}

} // namespace

void SwitchRtcMode(BYTE* record, int mode)
{
    // The old mode is read before the byte is overwritten, because the branches below depend on
    // it. A switch between modes 1 and 2 matches none of them and keeps all values, as both use
    // the same layout.
    const int old = RtcMode(record);
    if (mode == old)
        return;
    record[kRtcModeByte] = BYTE((mode << 4) | (record[kRtcModeByte] & 0x0F));
    if (mode == 0) {
        SetValues(record, kRtcFirstValueByte, kRtcLastValueByte, 0);
    } else if (mode == kRtcDateMode) {
        // A 1 in every byte is a valid date for both ends, whereas zeros would be refused as month
        // and day.
        SetValues(record, kRtcFirstValueByte, kRtcLastValueByte, 1);
    } else if (old == kRtcDateMode) {
        // Date digits make no sense as weekdays or times, so nothing is carried over. The moment
        // mode has no first weekday, hence the 0 there.
        record[kWeekdayByte] = IsWindowMode(mode) ? kRtcSunday : 0;
        record[kLastWeekdayByte] = kRtcSunday;
        SetValues(record, kLastWeekdayByte + 1, kRtcLastValueByte, 0);
    } else if (old == 0) {
        // An unused record may hold no weekday; the lists show Sunday then.
        if (IsWindowMode(mode))
            KeepWeekday(record, kWeekdayByte);
        KeepWeekday(record, kLastWeekdayByte);
    } else if (IsWindowMode(mode) && old == kRtcMomentMode) {
        // The moment keeps its weekday in byte 3 and a window starts with byte 2, so the copy must
        // come before byte 3 is reset. Weekday 3 becomes a window from 3 to 7.
        record[kWeekdayByte] = record[kLastWeekdayByte];
        record[kLastWeekdayByte] = kRtcSunday;
    } else if (mode == kRtcMomentMode && IsWindowMode(old)) {
        // The reverse move: the window's first weekday becomes the moment's, and its last weekday
        // is lost.
        record[kLastWeekdayByte] = record[kWeekdayByte];
        record[kWeekdayByte] = kRtcSunday;
    }
}

RtcRefusal CheckRtcRecord(const BYTE* record)
{
    switch (RtcMode(record)) {
    case 1:
    case 2: return FirstTimeOutOfRange(record, {{4, 23}, {5, 59}, {6, 23}, {7, 59}});
    case kRtcDateMode: return LastDateOutOfRange(record);
    // Byte 6 is left out because a moment has no value there.
    case kRtcMomentMode: return FirstTimeOutOfRange(record, {{4, 23}, {5, 59}, {kSecondByte, 59}});
    default: return {};
    }
}
