#pragma once
// The block tools of the palette: which block type each command arms and
// what its button needs to be enabled.

struct PaletteTool {
    unsigned command;
    int type;             // the block type it places
    int family;           // the allocation family that must have a free number; -1 none
    bool limited;         // needs a free place below the function-block limit
    bool largeModelsOnly; // exists only in model family 0
};

// The tool of the command; nullptr for a command that arms no block.
const PaletteTool* FindPaletteTool(unsigned command);
