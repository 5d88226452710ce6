#pragma once
// The field lists of the element frames, one per kind (ElementFrames.h):
// each names every data position of the kind's frame and the record bytes
// it carries, for the write and the read alike.
#include "core/CString.h"
#include "core/Types.h"

class CFrameFieldIO;

// What one element frame carries: the element's record and what the kind
// keeps beside it.
struct ElementFields {
    BYTE* pRecord;
    int nNumber;
    BYTE* pCounterExtra;   // C: the counter's extra byte
    BYTE* pScreen;         // H: the 64 text bytes of the screen
};

void ExchangeTimer(CFrameFieldIO& io, ElementFields& element);
void ExchangeCounter(CFrameFieldIO& io, ElementFields& element);
void ExchangeCompare(CFrameFieldIO& io, ElementFields& element);
void ExchangeClock(CFrameFieldIO& io, ElementFields& element);
void ExchangeHmi(CFrameFieldIO& io, ElementFields& element);
void ExchangePwm(CFrameFieldIO& io, ElementFields& element);
void ExchangeDataLink(CFrameFieldIO& io, ElementFields& element);
void ExchangeShift(CFrameFieldIO& io, ElementFields& element);

void ExchangeAddSub(CFrameFieldIO& io, ElementFields& element);   // AS and MD
void ExchangePid(CFrameFieldIO& io, ElementFields& element);
void ExchangeMux(CFrameFieldIO& io, ElementFields& element);
void ExchangeRamp(CFrameFieldIO& io, ElementFields& element);
void ExchangeModbus(CFrameFieldIO& io, ElementFields& element);

// The four-character register text of a comparator's analog source that
// names an operand (its type byte above 0x9F): the register of the code
// type + 0x10, value.
CString CompareSourceRegisterText(BYTE type, BYTE value);

// Analog input settings from position base (8 in the request, 7 in the
// reply).
void ExchangeAnalogInput(CFrameFieldIO& io, BYTE* record, int base);

// Before an H write: every 0 of the screen that does not follow 0xFF
// becomes ' '.
void BlankHmiZeros(BYTE* screen);
// After an H write for firmware 3.09 or lower: the "W" and "O" fields of
// the screen go out as six blanks.
void BlankOldFirmwareHmiFields(BYTE* frame, const BYTE* screen);
