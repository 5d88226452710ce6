#pragma once
// What the HMI/Text editor's two lists offer: the blocks whose values a
// screen can show (inputs, X, Z, M, N, the timers, counters, clocks,
// comparators and data registers by number, AQ, AT), each with its caption
// and icon, and for a block the kinds of value field it gives, one list row
// each. Pure functions of the program and a block.
#include "core/CString.h"
#include "core/Types.h"

#include <deque>
#include <vector>

class CItemBase;
struct CParamListScope;

// The item indexes of the blocks a value field may name, in list order.
// Each family's names come from the allocation table, so every operand the
// model has is found (inputs and X above 15 included).
std::deque<int> BuildHmiReferenceOrder(const CParamListScope& scope);

// Whether the block gets a row in the block list: not for a mode its kind
// does not have.
bool HasHmiBlockRow(const CItemBase& block);
// The row's caption: the name, for timers, counters, clocks and comparators
// followed by a blank and the mode text.
CString HmiBlockCaption(const CItemBase& block);
// The row's icon in the block list icons.
int HmiBlockIcon(const CItemBase& block);
// The block's mode for the kinds that have one (timer, counter, clock,
// comparator); 0 for the others.
int HmiBlockMode(const CItemBase& block);

// One row of the value-field list: its caption and whether the unit text
// follows it (the rows whose field fills a whole screen row).
struct HmiKindRow {
    UINT caption;
    bool unit;
};
// The value-field rows a block of the type in that mode offers.
std::vector<HmiKindRow> HmiKindRows(int type, int mode);
CString HmiKindCaption(const HmiKindRow& row);
