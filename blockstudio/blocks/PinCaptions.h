#pragma once
// What the view shows while the mouse rests on a block or a pin: the name of
// the block's kind and the role of each of its pins.
#include "core/CString.h"

class CItemBase;

// The kind name of a block type ("Timer", "AND(Edge)", ...; "New" for a code
// without a name of its own).
CString GetKindName(int type);

// The mode that captions depend on: that of timers, counters, analog
// comparators and AR blocks; 0 for every other block.
int GetCaptionMode(const CItemBase& block);

// The caption of input pin k (its ordinal in the block) of a block of the
// type in the mode; `label` is the pin's own label, which some blocks show
// as it stands. Empty when the block names no role for the pin.
CString GetInputPinCaption(int type, int mode, int k, const CString& label);

// The caption of output pin k: "On Time" and "Off Time" for the two time
// outputs of a two-time flash timer; empty for every other output.
CString GetOutputPinCaption(int type, int mode, int k);

// The ordinal in a pin label: the label read as a decimal number, 0 when it
// holds no digits.
int PinOrdinal(const CString& label);
