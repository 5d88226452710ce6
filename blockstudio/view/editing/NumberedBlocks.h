#pragma once
// The numbered function blocks (timer, counter, clock, comparator, DR, AS,
// MD, PID, MX, AR, MU): the allocation-table family each takes its number
// from, and the block's number field.
class CItemBase;

// The family of the type's numbers; -1 for types without one.
int NumberFamilyOf(int type);
// The block's number field; nullptr for blocks without a number.
int* NumberFieldOf(CItemBase& block);
