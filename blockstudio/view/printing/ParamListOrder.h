#pragma once
// The order in which the printed parameter list and the Parameters List
// dialog name the blocks: the operand families, the High and Low blocks
// (by the last two digits, so High100 comes first, as the relay lists
// them), then the function blocks, each by its number; any other block
// (edge blocks, names outside these forms) follows in list order. Every
// block but split points is listed exactly once, whatever the model's
// counts or the block limit.
#include "core/CString.h"

#include <deque>

class CItemList;

// The operand name of a family's number: the family prefix and the number
// as two upper-case hexadecimal digits (I0A, AT01); the digits alone for a
// type without a prefix.
CString MakeOperandName(int type, int number);

// Indexes into the block list, in printed order.
std::deque<int> BuildParamListOrder(const CItemList& items);
