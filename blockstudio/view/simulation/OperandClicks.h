#pragma once
// What a click on an input, a key or a marker needs, from the diagram and
// from the I/O status window alike: the operand's name, its state table in
// the view, and whether the shift register or a data link set the block in
// this cycle (such a block takes no click).
#include "core/CString.h"

class CItemBase;
class CTamblePCView;

struct StateTable {
    int* states;   // entry n - 1 for operand n; nullptr: the family has none
    int size;

    // The entry of operand n, or nullptr when n lies outside the table
    // (a name read from a file can carry any number).
    int* Entry(int n) const { return states && n >= 1 && n <= size ? states + n - 1 : nullptr; }
};

// The prefix and the number in two upper-case hexadecimal digits ("M2F").
CString OperandName(const char* prefix, int number);
// The state table of the operand family of the block type (I, X, M, N, Z).
StateTable StatesOfType(CTamblePCView& view, int type);
// The shift register or a data link wrote the block in this cycle.
bool IsSetOutsideEvaluation(const CItemBase& item);
