#pragma once
// Lookups and removals over the view's block, pin and wire lists, shared by
// linking, pin editing and the consistency passes. Every walk covers the
// first m_nCount entries of a list (never past its end), and every removal
// lowers the count with the entry.
#include "core/CString.h"

class CItemBase;
class CItemList;
class CPinList;
class CWireList;

int WalkCount(const CItemList& items);
int WalkCount(const CPinList& pins);
int WalkCount(const CWireList& wires);

// Only split points are named with a leading digit "1" to "9".
bool IsSplitPointName(const CString& name);
// Split points come in pairs N, N + 1 with N odd: the other point's name.
CString SplitPartnerName(const CString& name);

// A pin label as a number: its leading decimal digits, 0 when none.
int LabelValue(const CString& label);
// The label text of a number: "%d".
CString LabelText(int label);

// The height, truncated as sheet coordinates are, of input "1" to "5" of a
// counter in its interval mode whose block's corner is at y; those inputs
// sit at 3.75, 15, 27.5, 40 and 52.5 units below it.
int IntervalCounterInputY(int y, int label);

// The last block in the walk with the name, nullptr when none.
CItemBase* LastItemNamed(const CItemList& items, const CString& name);
// The mode that decides a block's pins and link rules: that of timers,
// counters and analog comparators; 0 for every other block.
int LinkModeOf(const CItemBase& block);

// Indexes of pins, -1 when none: the first or the last pin with the number;
// the first pin of the owner with the label and direction.
int FirstPinIndexNumbered(const CPinList& pins, int number);
int LastPinIndexNumbered(const CPinList& pins, int number);
int FirstPinIndexOf(const CPinList& pins, const CString& owner, const CString& label,
                    int direction);
// Index of the first wire that starts or ends at the pin number, -1 when none.
int FirstWireIndexAtPin(const CWireList& wires, int pinNumber);

void RemoveItemAt(CItemList& items, int index);
void RemovePinAt(CPinList& pins, int index);
void RemoveWireAt(CWireList& wires, int index);
