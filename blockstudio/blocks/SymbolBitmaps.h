#pragma once
// The 48 x 48 symbol bitmaps of the resource library, chosen by block type and
// by the state the block is shown in.
#include "core/Types.h"

enum class SymbolState {
    Normal,       // inactive, or neither simulated nor monitored
    Simulation,   // active while the diagram is simulated
    Monitoring,   // active while the relay is monitored
};

// The three pictures of one symbol.
struct SymbolSet {
    UINT normal;
    UINT simulation;
    UINT monitoring;
};

// The picture of the set for the state.
UINT GetSymbolOfState(const SymbolSet& set, SymbolState state);

// The bitmap id of a block type in a state; 0 for a type without a symbol of
// its own here.
UINT GetSymbolBitmapId(int type, SymbolState state);

// The 48 x 24 bitmap of a split point of a kind (0 the first point of a pair,
// 1 its partner) in a state; 0 for any other kind.
UINT GetSplitPointBitmapId(int kind, SymbolState state);
