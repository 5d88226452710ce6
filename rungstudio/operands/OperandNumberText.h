#pragma once
// Checks of the two-hexadecimal-digit number typed into an operand's number
// edit. The edit works as a two-character overwrite field: a character typed
// into a full field replaces the character after it. Each check takes the
// edit's new text and caret (the start of its selection), may change the
// text, and tells whether the text is taken; on FALSE the caller puts its
// previous text back. A taken text keeps its characters as typed (one or two,
// in the case typed): padding to two digits is the caller's.
#include "core/CString.h"

// The operand kinds of an operand's kind list, in list order.
enum OperandListKind : int {
    kListConstant = 0,
    kListScaledAnalog = 1,  // V
    kListAnalogIn = 2,      // A
    kListTimer = 3,         // T
    kListCounter = 4,       // C
    kListAnalogTemp = 5,    // AT
    kListAnalogOut = 6,     // AQ
    kListDataReg = 7,       // DR
    kListAddSub = 8,        // AS
    kListMulDiv = 9,        // MD
    kListPid = 10,          // PI
    kListMux = 11,          // MX
    kListRamp = 12,         // AR
};

// Whether the older series' smaller tables narrow the numbers of T, C, AS
// and MD to 1-15: the element pages' register fields follow the program's
// capacity, the analog operand fields always take 1-31.
enum class OperandNumberRange {
    ByCapacity,
    Full,
};

// The number of an operand of list kind `kind`: 1-8 for V and A, 1-4 for AT
// and AQ, 1-240 for DR (241-255 are taken as "F0"), 1-31 for T, C, AS and MD
// (1-15 by capacity in a compact program), 1-15 for PI, MX and AR; any
// two hexadecimal digits for a constant or an unknown kind. "0" and an empty
// text are taken as they are, "00" never.
BOOL ValidateOperandNumberText(CString& text, int kind, int caret, bool compact, OperandNumberRange range);

// The number of a marker coil (selection 1 M, 2 N: 1-3F) or of any other
// selection of a list (any two hexadecimal digits).
BOOL ValidateMarkerNumberText(CString& text, int selection, int caret);

// The number of a contact operand of entry `entry` of a contact list
// (ContactLetters.h; 0 is "Low", which has no range): I, X and Y 1-0C, Z 1-4,
// Q 1-8, M and N 1-3F, T, C, R and G 1-1F (M, T, C, R and G 1-0F in a compact
// program), negated contacts as their letters.
BOOL CheckContactNumberText(CString& text, int entry, int caret, bool compact);

// A number from 1 up to `last` (any two hexadecimal digits when `last` is
// 0), such as the first coil of a run within its family.
BOOL CheckNumberTextUpTo(CString& text, int caret, int last);

// What the first steps shared by the checks make of a number text: "0" and
// an empty text are kept unchecked; "00" and characters that are not
// hexadecimal digits give no number (-1); a text of three characters is cut
// to the two the overwrite leaves, and one character counts with a 0 in
// front of it.
struct OperandNumberEntry {
    bool kept = false;
    int value = -1;
};
OperandNumberEntry ReadOperandNumberText(CString& text, int caret);
