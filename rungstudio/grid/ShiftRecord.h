#pragma once
// The rules of the shift element's record (one record of 10 bytes): 0 its
// number | 0x80; 1 how many coils it shifts (1 to 8); 2 the coil family
// ('Q', 'Y', 'M' or 'N'); 3 the first coil's number; 4 and 5 a second
// operand (a contact letter and its number, or 'L' 'o' for none). The run of
// coils must stay inside its family.
#include "core/Types.h"

inline constexpr int kShiftCountByte = 1;
inline constexpr int kShiftFamilyByte = 2;
inline constexpr int kShiftFirstByte = 3;
inline constexpr int kShiftOperandLetterByte = 4;
inline constexpr int kShiftOperandNumberByte = 5;
inline constexpr int kShiftMaxCount = 8;

// The families in the order the page lists them.
inline constexpr char kShiftFamilies[] = "QYMN";

// The highest coil number of a family (Q 8, Y 12, M and N 63); 0 for any
// other letter.
int ShiftFamilyLast(char family);
// How many coils a run may hold from `first` on: up to 8, ending at the
// family's last coil (none for a first number beyond it).
int ShiftCountLimit(char family, int first);

// A new family starts at its coil 1; the count stays.
void ChooseShiftFamily(BYTE* record, char family);
// A new first coil; a count that would run past the family's last coil
// goes back to 1.
void SetShiftFirst(BYTE* record, int first);
