#pragma once
// Steps that the block records of both firmware generations take alike when
// they look up what drives a block's input.
#include "core/CString.h"

#include <vector>

class CItemList;
class CPin;
class CPinList;

// The block's input of the given ordinal and the output pin wired to it;
// both are null when the input is not connected.
struct DrivenInput {
    const CPin* input = nullptr;
    const CPin* output = nullptr;
};

DrivenInput FindDrivenInput(CPinList& pins, const CString& blockName, int ordinal);
// The block's inputs that have a source, in the order of the pin list.
std::vector<const CPin*> ConnectedInputsOf(const CPinList& pins, const CString& blockName);

// A source named by a digit is a split point, whose label names the real
// source: replaces such a name by that label. False when the split point
// is gone, which leaves nothing to name.
bool ResolveSplitPointSource(const CItemList& items, CString& source);
