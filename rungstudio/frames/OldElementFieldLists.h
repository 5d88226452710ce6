#pragma once
// The field lists of the older element frames (OldElementFrames.h), one per
// kind, each for the write and the read alike.
#include "frames/ElementFieldLists.h"

void ExchangeOldTimer(CFrameFieldIO& io, ElementFields& element);
void ExchangeOldCounter(CFrameFieldIO& io, ElementFields& element);
void ExchangeOldCompare(CFrameFieldIO& io, ElementFields& element);
void ExchangeOldClock(CFrameFieldIO& io, ElementFields& element);
void ExchangeOldHmi(CFrameFieldIO& io, ElementFields& element);
void ExchangeOldPwm(CFrameFieldIO& io, ElementFields& element);
void ExchangeOldDataLink(CFrameFieldIO& io, ElementFields& element);

// The mode of a counter or clock record: its byte 1's high nibble.
inline int RecordMode(const BYTE* record)
{
    return record[1] >> 4;
}
inline constexpr int kLongCounterMode = 8;
inline constexpr int kDateClockMode = 3;

// Before an H write: the 0 bytes among the first 12 of every plain-text
// line of the screen become ' ' (a user glyph's index excepted).
void BlankOldHmiPlainZeros(BYTE* screen);
