#pragma once
// The coil cells of a program's rows: the last cell of each row, byte 0 the
// function character (or the first letter of a two-letter kind), byte 1 the
// kind letter, bytes 2 and 3 the number as two hexadecimal digits.
#include "grid/LadderGridLayout.h"

struct LadderCoilRows {
    int rowWidth;
    int rowCount;
};

// The rows of a row format: 300 rows of 16 characters, or 200 of 24 in the
// 6-cell layout (format 1).
inline LadderCoilRows CoilRowsOfFormat(int rowFormat)
{
    return rowFormat == 1 ? LadderCoilRows{24, 200} : LadderCoilRows{16, 300};
}

inline const char* CoilCellOfRow(const char* text, LadderCoilRows rows, int row)
{
    return text + (row + 1) * rows.rowWidth - kCellWidth;
}

// The two-letter kinds a coil cell names by its first two bytes.
inline bool IsTwoLetterCoil(char prefix, char letter)
{
    switch (prefix) {
    case 'A': return letter == 'S' || letter == 'R';
    case 'M': return letter == 'D' || letter == 'X' || letter == 'U';
    case 'P': return letter == 'I';
    case 'D': return letter == 'R';
    }
    return false;
}
