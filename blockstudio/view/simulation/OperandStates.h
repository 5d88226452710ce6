#pragma once
// The operand families that shift registers and data links move, with the
// state table each keeps in the view, and the value another mechanism than
// the evaluation gives a block.
#include "view/simulation/OperandClicks.h"

class CItemBase;
class CTamblePCView;

struct OperandFamily {
    const char* letter;   // name prefix of the family's blocks
    StateTable table;
};

// Data-link family codes: 0 I, 1 X, 2 Q, 3 Y, 4 M, 5 N; any other has no
// table.
OperandFamily LinkFamily(CTamblePCView& view, int family);

// The block takes the value for this cycle: the evaluation leaves it, and
// its old value stays as the previous one so that the change is an edge.
void SetValueFromOutside(CItemBase& item, int value);

// The family's operand number (1-based) takes the state, and its block,
// when one is named so, the value.
void SetOperand(CTamblePCView& view, const OperandFamily& family, int number, int value);
