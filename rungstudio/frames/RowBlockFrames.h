#pragma once
// A ladder program travels between the editor and a relay as blocks of four
// grid rows ("LW"/"LR" for 4-cell rows, "lW"/"lR" for 6-cell rows, "LW"/"LR"
// of older firmware for 12-character rows). Block j (from 1) holds rows
// 4(j-1) to 4(j-1)+3; its number travels as two decimal digits.
//
// Per contact column a block carries the column's letters and number digits
// of the four rows and one link digit, 8*a0 + 4*a1 + 2*a2 + a3, where ak is 1
// when row k is joined to the row above at the column's right edge; then the
// coil cells of the four rows. Characters travel printable: a 0 in a cell
// goes out as ' ', and a read takes ' ' and 0 alike.
//
// The codecs work on the planes they are given (the program's, or an image
// the compare builds), never on a global row width.
#include "core/Types.h"

// What a row format's blocks are cut from.
struct RowBlockLayout {
    int nRowWidth;         // characters of a grid row
    int nContactColumns;   // contact cells of a row; the coil cell follows
    int nBlockCount;       // blocks of the grid
    int nReadIndex;        // ladder command indexes of the block read and write
    int nWriteIndex;
    const char* pszReadLetters;
    const char* pszWriteLetters;
};

// The layout of row format 0 (4-cell rows) or 1 (6-cell rows).
const RowBlockLayout& RowBlockLayoutOf(int rowFormat);
// The older firmware's blocks: 12-character rows of three 3-character
// cells and a coil cell, 50 blocks.
const RowBlockLayout& OldRowBlockLayout();
// The older image a read leaves: its first bytes are cleared (text ' ',
// links 0) before the first block.
inline constexpr int kOldImageBytes = 2401;

// The frame character of a coil cell's prefix: ' ' and 0 ' ', 0x07 '1', 0xE2
// '2', 0xE3 '3', 'P' '4' (but 'P' of the PI kind stays 'P'), any other
// itself.
char FramePrefixOfCoil(const char* coil);
// The grid prefix of a frame character: '1' 0x07, '2' 0xE2, '3' 0xE3,
// '4' 'P', any other itself.
char GridPrefixOfFrame(char ch);

// Whether every character of the block (four rows of the layout's width
// from the block's first) is ' ' or 0; such a block is not sent. FALSE for
// a block outside the grid.
bool IsBlankRowBlock(const char* text, const RowBlockLayout& layout, int block);

// Applies a received link digit to the planes: the link byte at p + k*W of
// rows k = 0-3 (3 when row k is joined to the row above, else 0), and the
// connector markers at p + k*W + markerOffset (0x0D a link ends in the row,
// 0x03 one leaves it downwards, 0x05 both); with row 0 joined upwards and a
// block above (p >= W), the last row above gets 0x05 when it held 0x0D,
// else 0x03. A character other than '0'-'9', 'A'-'F' changes nothing.
// Newer layouts: p is character 2 of the contact cell in the block's row 0,
// the marker its connector (offset 1); the older image keeps link and
// marker both at the cell's third character (offset 0).
void UnpackLinkDigit(char digit, int p, char* text, BYTE* links, int rowWidth, int markerOffset);

// --- Newer firmware (row format 0 or 1) ---
// The write request of the block from the text plane: its command index, or
// 0 when the block is blank or outside the grid (nothing to send).
int BuildRowBlockWrite(BYTE* frame, const char* text, int rowFormat, int block);
// The read request: its command index, 0 for a block outside the grid.
int BuildRowBlockRead(BYTE* frame, int rowFormat, int block);
// Writes the block of a read reply of `length` bytes into the planes: the
// contact characters (a connector becomes '-' when all three characters of
// the cell are not blank), the link digits and the coil cells. The planes
// are not cleared first (a read clears them before its first block). FALSE,
// and nothing changed, for a block outside the grid.
BOOL DecodeRowBlock(const BYTE* reply, int length, int rowFormat, int block, char* text, BYTE* links);

// --- Older firmware ---
// The write request of block 1-50 from the first 200 rows of the 4-cell
// image: per cell its letter and low number digit, per coil the prefix, the
// kind letter and the low number digit. 0 when blank or outside.
int BuildOldRowBlockWrite(BYTE* frame, const char* text, int block);
int BuildOldRowBlockRead(BYTE* frame, int block);
// Writes the block into the older 12-character image (block j at
// (j-1)*48); a coil prefix other than ' ' and '1'-'4' leaves the cell's
// prefix as it was.
BOOL DecodeOldRowBlock(const BYTE* reply, int length, int block, char* text, BYTE* links);
