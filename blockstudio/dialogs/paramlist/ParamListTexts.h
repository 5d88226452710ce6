#pragma once
// The texts the Parameters List keeps for a block: its caption and list
// picture, the mode number and mode text, and the parameter slots of its
// row record. Pure functions of a block.
#include "dialogs/paramlist/CParamListRow.h"

#include "core/CString.h"
#include "core/Types.h"

class CItemBase;

// Whether blocks of the type are listed at all (edge blocks, split points
// and tools are not).
bool HasParamListRow(int type);
// The string id of the type's caption; 0 for a type without a row.
UINT ParamListCaptionId(int type);
// The picture of the block in the list, by type and mode; -1 for none.
int ParamListImage(const CItemBase& block);
// The mode number ("1" for mode 0, "0" for the last mode of timers,
// counters and clocks ...); empty for a mode outside the type's range.
CString ModeNumberText(int type, int mode);
// The mode's description shown after the name; empty for other types or
// a mode outside the range.
CString ModeText(int type, int mode);
// The weekday's short name, 0 for Sunday; empty outside 0 to 6.
CString WeekdayText(int day);
// "0.01Sec", "0.1Sec", "1Sec", "1Min"; empty for another base.
CString TimeBaseText(int base);
// A timer preset cut to its base's decimals ("12.5", "0.29", "7").
CString CutDecimalText(float value, int base);
// A float cut to two decimals below 10, one from 10 on ("1.25", "12.5").
CString CutFloatText(float value);
// A PWM time: a constant padded with blanks to five characters, or the
// operand it refers to ("V03  ", "B007 "); empty for an unknown kind.
CString OperandReferenceText(int kind, int value);
// The row text: the name, for timers, counters, clocks and comparators
// followed by a blank and the mode text.
CString ParamListRowText(const CItemBase& block);
// Fills the record from the block: its type, item index, number, label,
// caption and the type's parameter slots. Slots the type does not use keep
// what they held.
void FillParamListRow(const CItemBase& block, int item, CParamListRow& row);
