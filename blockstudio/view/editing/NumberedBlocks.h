#pragma once
// The numbered function blocks (timer, counter, clock, comparator, DR, AS,
// MD, PID, MX, AR, MU): the allocation-table family each takes its number
// from, and the block's number field.
class CItemBase;
class COperandFamily;

// The family of the type's numbers; -1 for types without one.
int NumberFamilyOf(int type);
// The block's number field; nullptr for blocks without a number.
int* NumberFieldOf(CItemBase& block);
const int* NumberFieldOf(const CItemBase& block);
// Marks the family's lowest free number taken and gives it; 0 when the
// family has none left. The free count never goes below 0.
int TakeLowestFreeNumber(COperandFamily& numbers);
