#pragma once
// The element dialog's parameter area: the parameter tables of every
// function element kind side by side in one block of bytes, each kind's
// block at a fixed offset. A block begins with a spare byte, then holds the
// kind's records one after another as far as the block reaches. The dialog's
// pages edit their kind's block; its OK writes the shown kind's block back.
#include "core/Types.h"

class CLadderGrid;

inline constexpr int kParamAreaSize = 8820;

struct ElementParamBlock {
    int nOffset;
    int nBytes;     // 0: the kind has no block (plain and blank coils)
};

// Where the block of an element kind lies in the area.
ElementParamBlock ElementParamBlockOf(int kind);

// Fills the area (kParamAreaSize bytes) from the program's tables; bytes
// that no record reaches are 0.
void PackElementParamArea(CLadderGrid& grid, BYTE* area);

// Writes a kind's block (as ElementParamBlockOf gives its size) back over
// the program's table of that kind; a kind without a block changes nothing.
void WriteElementParamBlock(CLadderGrid& grid, int kind, const BYTE* block);

// Reads a kind's block (as ElementParamBlockOf gives its size) from the
// program's table of that kind: the records after the spare byte; a kind
// without a block changes nothing.
void ReadElementParamBlock(CLadderGrid& grid, int kind, BYTE* block);
