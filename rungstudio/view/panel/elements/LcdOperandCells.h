#pragma once
// Reading an operand back from the LCD cells that show it: a cell's
// character, a two-digit hexadecimal number, and the kind the letters name.
#include "operands/OperandKinds.h"

namespace LcdOperandCells {

// The character a cell shows, a blank for a cell outside the buffer.
char CellChar(const int* cells, int cell);
// The number of two hexadecimal digit cells; -1 when one is no digit.
int HexNumber(const int* cells, int first);
// The element kind a coil's name shows, the cursor on its last letter
// (`before` the cell left of it, `after` the one right of it); kKindNone
// for a letter that names no element.
int ElementNameKind(char before, char letter, char after);
// The kind of an operand whose letter cells are first and second;
// `firstCell` is the buffer cell of the first, `after` the cell after the
// second. kKindNone when they name no operand.
int OperandLettersKind(char first, char second, int firstCell, char after);

} // namespace LcdOperandCells
