/*
 * Builds the frames that read and set the relay's clock, and holds the clock's values in globals
 * that both directions share. StoreClockReply fills them from an accepted reply, and
 * BuildClockWrite sends whatever they hold at that moment, so they must be set before the write
 * frame is built. The command indexes come from the table in use, which has to be chosen first.
 */
#include "protocol/CRelayProtocol.h"

#include "protocol/RelayFrameWriter.h"
#include "protocol/RelayReply.h"

int g_nRtcYear = 3;
int g_nRtcMonth = 1;
int g_nRtcDay = 1;
int g_nRtcWeekday = 1;
int g_nRtcHour = 1;
int g_nRtcMinute = 1;
int g_nRtcSecond = 1;
int g_bRtcNotSet = 0;

namespace {

enum : int {
    CLOCK_RUNNING_POS = 7,
    CLOCK_WEEKDAY_POS = 8,
};

struct ClockField {
    int nPos;
    int nMin;
    int nMax;
    int* pnValue;
};

// The two-digit fields of the "BRR01" reply in order. Months and days start
// at 1: a month or day 0 would index the month tables out of range.
const ClockField kClockFields[] = {
    {9, 0, 23, &g_nRtcHour},   {11, 0, 59, &g_nRtcMinute}, {13, 0, 59, &g_nRtcSecond},
    {15, 0, 99, &g_nRtcYear},  {17, 1, 12, &g_nRtcMonth},  {19, 1, 31, &g_nRtcDay},
};

// An out-of-range value leaves the target as it was, so one bad field keeps its earlier value
// while the others are updated.
void StoreWhenInRange(int value, int min, int max, int& target)
{
    if (value >= min && value <= max)
        target = value;
}

} // namespace

void CRelayProtocol::BuildClockRead(BYTE* frame)
{
    BuildRequest(frame, "BRR01", BuilderIndexes().nClockRead);
}

void CRelayProtocol::BuildClockWrite(BYTE* frame)
{
    // The weekday goes first and the rest follow in the order of kClockFields, matching the reply.
    CRelayFrameWriter(frame)
        .Text("BWR010")
        .Hex1(g_nRtcWeekday)
        .Dec2(g_nRtcHour)
        .Dec2(g_nRtcMinute)
        .Dec2(g_nRtcSecond)
        .Dec2(g_nRtcYear)
        .Dec2(g_nRtcMonth)
        .Dec2(g_nRtcDay)
        .Finish(BuilderIndexes().nClockWrite);
}

BOOL CRelayProtocol::StoreClockReply(const BYTE* reply, int length)
{
    // A refused reply returns before any of the globals is touched.
    if (!CRelayReply::IsAccepted(reply, length, CRelayCommandTable::ReplyLength(BuilderIndexes().nClockRead), "BR"))
        return FALSE;
    // Follows every accepted reply, even when other fields are then skipped as out of range.
    g_bRtcNotSet = reply[CLOCK_RUNNING_POS] != '1';
    StoreWhenInRange(CRelayReply::DecimalDigitValue(reply[CLOCK_WEEKDAY_POS]), 0, 6, g_nRtcWeekday);
    for (const ClockField& field : kClockFields)
        StoreWhenInRange(CRelayReply::TwoDigitValue(reply, field.nPos), field.nMin, field.nMax,
                         *field.pnValue);
    return TRUE;
}
