#pragma once
// The value of a data register as its list shows and edits it. Byte 1 of a
// register's record gives the kind of its value (high nibble 0 a positive
// constant, 1 a negative one, else the register class + 1 of an operand);
// bytes 1 to 3 hold a constant as a sign nibble and five decimal digits, an
// operand as its number in byte 2.
#include "core/CString.h"
#include "core/Types.h"

// The entries of the kind choice, in order: entry a >= 1 is register class a + 1.
const int kDataRegKindCount = 13;
extern const char* const kDataRegKindNames[kDataRegKindCount];

// The kind entry a record's byte 1 shows (0 for a constant).
int DataRegKindEntry(BYTE byte1);
// The allowed range shown beside a value of kind entry a.
CString DataRegKindRange(int nKind, BOOL bSignedRegs);
// A record after choosing kind entry a: bytes 1 to 3 set to the kind's
// first value; the value text that goes with it.
CString ChooseDataRegKind(BYTE* pRecord, int nKind);

// Whether the value field of a record of kind byte `kind` takes the
// character `ch` typed over the selection [selStart, selEnd) of `text`.
BOOL DataRegValueTakes(BYTE kind, BOOL bSignedRegs, const CString& text, int selStart, int selEnd, UINT ch);
// Whether it takes the characters of `typed` typed one after another over
// that selection: every one of them taken, in turn.
BOOL DataRegValueTakesText(BYTE kind, BOOL bSignedRegs, const CString& text, int selStart, int selEnd,
                           const CString& typed);
// Writes the value text into bytes 1 to 3 of the record (an empty text
// counts as 0). An operand number 0 becomes 1, and the text "01" with it.
void StoreDataRegValue(BYTE* pRecord, BOOL bSignedRegs, CString& text);
