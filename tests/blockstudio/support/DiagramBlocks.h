#pragma once
// A diagram with one block of every type, each with stored fields that
// differ from its class defaults, for the tests of the block records.
class CItemBase;
class CTamblePCView;

// Every type code that has a block class, in the order the diagram holds them.
extern const int kEveryBlockType[];
extern const int kEveryBlockTypeCount;

// A block of the type with distinct values in every field its record keeps.
CItemBase* MakeFilledBlock(int type, int seed);
// Appends one filled block of every type to the view's item list.
void AddEveryBlockType(CTamblePCView& view);
// A program with every block type, comments, wires (one without a route),
// connection points, table records, long titles and changed settings.
void FillProgram(CTamblePCView& view);
