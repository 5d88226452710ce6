#pragma once
// "PW": one setting of a timer, counter, comparator or clock element sent to
// a running relay without writing the whole program. The data start at byte
// 10, every data byte not written holding '0'; the frame carries less than
// the element frames, so an element whose setting it cannot carry gets no
// frame at all and keeps the setting for the next program write.
#include "core/Types.h"

class CLadderGrid;

// The request for element `number` (1 to 31) of kind 'T', 'C', 'G' or 'R'
// from its record, closed with its checksum: its command index, or 0 when
// no well-formed frame carries it (another kind or number, an operand the
// value fields have no letter for, a clock element without a mode).
int BuildParameterWrite(BYTE* frame, const CLadderGrid& grid, char kind, int number);
