#pragma once
// The order in which the printed parameter list names the blocks: the
// operand families, the High and Low blocks, then the function blocks,
// each by its number; any other block (edge blocks, names outside these
// forms) follows in list order. Every block but split points is listed
// exactly once, whatever the model's counts or the block limit.
// Kept apart from the Parameters List dialog's order on purpose: that one
// shows only the operands the model has and function blocks below the
// block limit, sorts High/Low by their whole number, and leaves the rest
// out, while paper must show every block, High100 first as the relay does.
#include "core/CString.h"

#include <deque>

class CItemList;

// The operand name of a family's number: the family prefix and the number
// as two upper-case hexadecimal digits (I0A, AT01); the digits alone for a
// type without a prefix.
CString MakeOperandName(int type, int number);

// Indexes into the block list, in printed order.
std::deque<int> BuildParamListOrder(const CItemList& items);
