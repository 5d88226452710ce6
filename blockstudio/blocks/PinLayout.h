#pragma once
// What a block's connection points are called and where they sit on its
// symbol: the one layout that placing, a mode change in Properties, the
// panel's program editing and Read give every block (an opened program
// keeps the points it was saved with). How many there are of each kind is
// InputPinCounts' table.

class CItemBase;

// The k-th connection point of a block (k from 0): its outputs come first,
// labelled from 0, then its inputs, labelled from 1.
struct PinRole {
    bool output;
    int label;
};
PinRole PinRoleAt(int type, int mode, int k);
PinRole PinRoleOf(const CItemBase& block, int k);

// A point's place on the sheet. A point the layout does not know (a counter
// input past the interval mode's five) moves only across: keepY.
struct PinPlace {
    int x;
    int y;
    bool keepY = false;
};

// The place of the output or input with the label on a block of the type
// and mode with pinCount points, its corner at (x, y).
PinPlace PinPlaceAt(int type, int mode, bool output, int label, int pinCount, int x, int y);
PinPlace PinPlaceOf(const CItemBase& block, bool output, int label);
