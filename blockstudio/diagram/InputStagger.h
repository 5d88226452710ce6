#pragma once
// How far before an input its wire turns, so that wires into the inputs of
// one block do not run down a single vertical line.
class CItemList;
class CPin;

// Input k of a block (k the digit its label begins with) is set off by
// 10 x (k - 1) units while k does not exceed the block's input count; 0 for
// any other label and for a pin whose block is not in the list.
int InputStagger(const CPin& input, const CItemList& items);
