#pragma once
// Up and Down while program editing chooses what feeds an input: the kind
// of source ("Co" an operand, "Nr" a new logic block, "Fn" a new function
// block, "Bn" a block by name) and then the operand's family or the block's
// name and the operand's number, written where the input's source stands.
class CBlockRelayPanel;

// Edit state 1 on an input that takes a kind of source: the kind steps and
// its two letters show at the cursor. False when the cell takes none.
bool StepSourceKind(CBlockRelayPanel& view, int up);

// Later edit states on an input's source or operand number: the family (or
// the block name) or the number steps and the name shows from the line's
// first cell. False when the cell holds neither.
bool StepSourceChoice(CBlockRelayPanel& view, int up);
