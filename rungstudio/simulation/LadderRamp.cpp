// The analog ramp AR. Mode 1 moves a level at a set rate towards one of two
// levels (scaled and offset) and back to its start level on a stop; mode 2
// moves its result towards one of four levels in a set time. Both wait
// 100 ms after the enable before they move, on the millisecond clock.
#include "simulation/CLadderRunState.h"

#include "operands/OperandKinds.h"
#include "simulation/CWallClock.h"

#include <algorithm>

namespace {

const int kSelector1 = 23;
const int kSelector2 = 25;
const int kMarkerByte = 27;
const int kLevelMode = 1;
const int kTimeMode = 2;
const DWORD kStartDelay = 100;

// The start flag: waiting out the start delay, then moving.
enum RampStart { kIdle = 0, kDelaying = 1, kMoving = 2 };
// The stop flag: moving to the start level, holding it for the delay, done.
enum RampStop { kNoStop = 0, kStopping = 1, kStopHold = 2, kStopped = 3 };

DWORD Now()
{
    return CWallClock::Get().Milliseconds();
}

// The unsigned subtraction stays right when the millisecond count wraps past its top: a stamp of
// 0xFFFFFFF0 read at 0x10 gives 32.
DWORD Since(int stamp)
{
    return Now() - DWORD(stamp);
}

// The result is clamped to the target, so a long step never overshoots and arrival gives exactly
// the target. The step must not be negative.
double MoveTowards(double value, double target, double step)
{
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

int CLadderRunState::SimulateRamp(int index)
{
    const BYTE* record = m_Grid.m_RampTable.Record(index + 1);
    if (!record)
        return 0;
    SRampState& ramp = m_RampState[index];
    // The old selector states are saved before the new ones are read; swapped, no edge would ever
    // be seen.
    ramp.bPrevSelector1 = ramp.bSelector1;
    ramp.bPrevSelector2 = ramp.bSelector2;
    ramp.bSelector1 = RecordOperandBit(record + kSelector1);
    ramp.bSelector2 = RecordOperandBit(record + kSelector2);
    LoadElementOperands(kKindRamp, index);
    const int mode = record[1] >> 4;
    if (mode == kLevelMode)
        RampLevelMode(ramp, record);
    else if (mode == kTimeMode)
        RampTimeMode(ramp, record);
    return 0;
}

void CLadderRunState::RampLevelMode(SRampState& ramp, const BYTE* record)
{
    const BYTE* marker = record + kMarkerByte;
    // A zero scale would divide by zero below, so the marker goes on and the ramp state stays as
    // it was.
    if (ramp.fScale == 0) {
        SetElementMarker(marker[0], marker[1], 1);
        return;
    }
    SetElementMarker(marker[0], marker[1], 0);
    if (!ramp.bEnable) {
        ramp.fLevel = 0;
        ramp.nResult = ramp.bStart = ramp.bStop = 0;
        return;
    }
    const double scale = ramp.fScale;
    const int offset = ramp.nP7;
    if (!ramp.bPrevEnable) {
        // The level is kept as (value - offset) / scale. With nP4 100, scale 2 and offset 10 it
        // starts at 50, which stands for a value of 110.
        ramp.fLevel = float(ramp.nP4 / scale);
        ramp.bStart = kDelaying;
        ramp.bStop = kNoStop;
        ramp.nStampLow = int(Now());
    }
    // Only a rising edge starts the stop, so a selector already on at the enable does not. An edge
    // during the start delay is kept and acted on once the ramp moves.
    if (ramp.bSelector2 && !ramp.bPrevSelector2 && ramp.bStop == kNoStop)
        ramp.bStop = kStopping;
    if (ramp.bStart == kDelaying && Since(ramp.nStampLow) >= kStartDelay) {
        ramp.bStart = kMoving;
        // Without this new stamp the first step would also cover the 100 ms of waiting.
        ramp.nStampLow = int(Now());
    }
    // The stamp was last set on arrival at the start level, so the hold is timed from there.
    if (ramp.bStart == kMoving && ramp.bStop == kStopHold && Since(ramp.nStampLow) >= kStartDelay) {
        ramp.fLevel = float(offset / scale);
        ramp.bStop = kStopped;
    } else if (ramp.bStart == kMoving && ramp.bStop <= kStopping) {
        const double target = ramp.bStop == kStopping ? offset + ramp.nP4
                                                      : std::min(ramp.bSelector1 ? ramp.nP2 : ramp.nP1, ramp.nP3);
        // The rate is per second: 20 ms at nP5 500 moves the value by 10, however long the scans
        // are.
        const double step = double(Since(ramp.nStampLow)) * ramp.nP5 * 0.001;
        const double value = MoveTowards(ramp.fLevel * scale + offset, target, step);
        ramp.nStampLow = int(Now());
        ramp.fLevel = float((value - offset) / scale);
        // The exact comparison works because MoveTowards returns the target itself on arrival.
        if (ramp.bStop == kStopping && value == target) {
            ramp.fLevel = float(ramp.nP4 / scale);
            ramp.bStop = kStopHold;
        }
    }
    ramp.nResult = std::max(0, int(ramp.fLevel));
}

void CLadderRunState::RampTimeMode(SRampState& ramp, const BYTE* record)
{
    const BYTE* marker = record + kMarkerByte;
    if (ramp.fScale <= 0) {
        ramp.nResult = 0;
        SetElementMarker(marker[0], marker[1], 1);
        return;
    }
    SetElementMarker(marker[0], marker[1], 0);
    if (!ramp.bEnable) {
        ramp.fLevel = 0;
        ramp.nResult = ramp.bStart = 0;
        return;
    }
    if (!ramp.bPrevEnable) {
        ramp.fLevel = 0;
        ramp.bStart = kDelaying;
        ramp.nStampLow = int(Now());
    }
    // No new stamp is needed, since the steps of this mode do not depend on measured time.
    if (ramp.bStart == kDelaying && Since(ramp.nStampLow) >= kStartDelay)
        ramp.bStart = kMoving;
    if (ramp.bStart == kMoving) {
        const int levels[4] = {ramp.nP1, ramp.nP2, ramp.nP3, ramp.nP4};
        // Selector 1 is the high bit: on with selector 2 off picks index 2, nP3. nP5 caps the
        // choice.
        const double target = std::min(levels[2 * ramp.bSelector1 + ramp.bSelector2], ramp.nP5);
        // Each call moves a fixed step: nP5 1000 and fScale 10 give 10, so 100 calls cover the
        // full range.
        ramp.fLevel = float(MoveTowards(ramp.fLevel, target, ramp.nP5 / ramp.fScale * 0.1));
    }
    ramp.nResult = int(ramp.fLevel);
}
