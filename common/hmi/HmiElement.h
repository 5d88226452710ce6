#pragma once
// One piece of an HMI screen as the screen reader finds it: a plain
// character, a value field in a row or inside a line, a 16 x 16 glyph pair,
// or the short-text marker row.
#include "core/Types.h"

struct HmiElement {
    enum Kind {
        Character,     // a device character code shown through the glyph table
        RowField,      // a value field filling its whole row
        InlineField,   // a value field inside a line of text
        BuiltInWide,   // a built-in 16 x 16 glyph over two cells
        UserWide,      // a user 16 x 16 glyph over two cells
        ShortText,     // a row that starts with the short-text marker
    };

    Kind kind = Character;
    int cell = 0;      // first cell, 16 x row + column
    int width = 1;     // cells the element covers, all within its row
    BYTE byte = 0;     // Character: its code; row field: its marker; wide glyph: its index byte
    char letter = 0;   // value fields: the kind letter
    char digits[2] = {0, 0};   // value fields: the two characters after the letter
    int sub = 0;       // row fields: the sub-field digit's value (byte 5 - '0')

    int Row() const { return cell / 16; }
    int Column() const { return cell % 16; }
    // Row fields: a parameter row (0xF0) rather than a current-value row.
    bool IsParameterRow() const { return byte == 0xF0; }
};
