#pragma once
// The texts and checks the analog dialogs share: the offset and gain
// entries of the V and Set Analog dialogs, the scaled text of an analog
// output value, and the channel an analog operand name stands for.
#include "dialogs/analog/AnalogOffsetText.h"

#include "core/CString.h"

// "+" or "-" by the sign flag, then the magnitude of the offset.
CString OffsetText(int offset, int plus);
// The signed number of an offset text, and its sign flag: 0 only when the
// text begins with "-".
int OffsetValue(const CString& text);
int OffsetPlusFlag(const CString& text);

// A gain text while it is typed: empty, or digits of a number 0..999.
bool IsGainText(const CString& text);

// The raw analog output value in thousandths of full scale (4095 is
// 1000), rounded half up.
int AqScaledValue(int raw);
// That value as volts or milliamperes over ten: 4095 gives "10.00", 2047
// "05.00", 100 "00.24".
CString AqScaledText(int raw);
// The largest raw value of the output mode: current modes 1 and 3 take
// 0..2047, the others 0..4095.
int AqValueLimit(int mode);

// The table entry (channel - 1) of the analog operand named with a prefix
// of `prefixLength` characters; -1 for a channel outside 1..`channels`,
// which then reads and writes no table.
int AnalogChannelIndex(const CString& name, int prefixLength, int channels);
