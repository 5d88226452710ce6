#pragma once
// The data link element's record (10 bytes): 1 the direction in the low
// nibble (1: the local operands go out on this station's link words, 2: the
// chosen link words come in) and the count of operands in the high nibble
// (1 to 8); 2 the operand family ('I', 'X', 'Q', 'Y', 'M' or 'N'); 3 the
// first operand's number; 4 the first link word of the block of eight, as
// two BCD digits (01, 09, 17 ... 57).
#include "core/Types.h"

inline constexpr int kLinkModeByte = 1;
inline constexpr int kLinkFamilyByte = 2;
inline constexpr int kLinkStartByte = 3;
inline constexpr int kLinkWordByte = 4;
inline constexpr int kLinkMaxCount = 8;
inline constexpr int kLinkWordBlocks = 8;

// The families in the order the page lists them.
inline constexpr char kLinkFamilies[] = "IXQYMN";

int LinkDirection(const BYTE* record);
int LinkCount(const BYTE* record);
void SetLinkDirection(BYTE* record, int direction);
void SetLinkCount(BYTE* record, int count);

// The highest operand number of a family (M has 15 in a program of compact
// capacity); 1 for a letter that is no family.
int LinkFamilyLast(char family, bool compact);

// The first link word of block k (0 to 7): 8k + 1.
int LinkBlockFirstWord(int block);
// The block of the record's first link word.
int LinkWordBlock(const BYTE* record);
void SetLinkWordBlock(BYTE* record, int block);
// A sending link uses this station's own block: the station modulo 8.
int LinkStationBlock(int station);

// A new family starts at its operand 1 and keeps the count; FALSE (and
// nothing changed) when the family is the record's already.
bool ChooseLinkFamily(BYTE* record, char family);
