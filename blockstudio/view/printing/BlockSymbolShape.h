#pragma once
// What a printed block symbol holds besides its box: its letters and their
// font, its input stubs and whether it has an output stub. Positions are in
// symbol units (the print scale x 1.25) from the symbol's corner.
#include "core/CString.h"

#include <vector>

class CItemBase;

struct BlockSymbolShape {
    CString letters;        // empty: none
    int lettersX = 0;
    int fontHeight = 0;     // in print scale units; 0 the font's default size
    int fontWidth = 0;
    std::vector<int> inputStubs;   // heights of the stubs on the left
    bool outputStub = true;
};

BlockSymbolShape BlockSymbolShapeOf(const CItemBase& block);
