#pragma once
// The switching times of a clock block, laid out alike in the records of
// older and newer firmware from their first time field on.
class CRecordFields;
class CRTC;

// Dates for the mode digit 3 (on year, off year, on month, on day, off
// month, off day), one week day with its on time and off minute for 4, else
// the on and off week days and times; two digits a field from first.
void WriteClockTimes(CRecordFields& fields, const CRTC& clock, int modeDigit, int first);
