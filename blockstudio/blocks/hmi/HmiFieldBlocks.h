#pragma once
// Which blocks the value fields of an HMI screen name: by the field's
// number for the function blocks, by the last character of the name for
// analog outputs and temperature inputs, by the name for bit operands.
#include "hmi/HmiElement.h"

#include <deque>

class CItemBase;
class CTimer;

namespace HmiFieldBlocks {

// The number in the field's two characters after its letter.
int FieldNumber(const HmiElement& field);
// The block type a bit operand letter names (I, X, M, N, Z); 0 for others.
int BitOperandType(char letter);
// The block type of a function block letter (T, C, R, G, D, O, W); 0 for others.
int FunctionBlockType(char letter);

// Which time of the timer has number n: 1 its first, 2 its second (mode 6
// only), 0 none.
int TimerTime(const CTimer& timer, int n);
// The block's number as the field kinds C, R, G and D compare it; -1 for
// other blocks.
int BlockNumber(const CItemBase& block);
// An analog output or temperature input whose name ends in the digit n.
bool NamedByDigit(const CItemBase& block, int n);
// The value field filling row 0-3 of a screen's 64 text bytes, read as the
// screen reader reads it for the renderer (letter, number, parameter
// selector); kind Character when the row holds no such field.
HmiElement RowFieldOf(const char* text, int row);
// The block a value field names: the first of the letter's type (T, C, R,
// G, D, O, W) in list order whose number is n (a timer by either time's
// number, an analog output or temperature by its name's last digit);
// nullptr for none.
CItemBase* FieldBlock(const std::deque<CItemBase*>& items, char letter, int n);

// The mode of the counter an inline counter field with number n shows (the
// last such counter; counters without preset never match); -1 for none.
int CounterModeOf(const std::deque<CItemBase*>& items, int n);
// The cells an inline field of counter n takes: 4 for an interval counter,
// 6 for the others; -1 when no counter matches.
int CounterFieldWidthOf(const std::deque<CItemBase*>& items, int n);

} // namespace HmiFieldBlocks
