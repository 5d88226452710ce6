#pragma once
// The fields of each element page, kind by kind and for both layouts: the
// cells each field covers and how the Up and Down keys step it. The order
// is the page's row order, so the list is also the ring the cursor moves
// round. A field whose cells the page leaves blank is not shown, and the
// keys pass it by.
#include <cstddef>

namespace ElementFields {

enum class Step {
    Name,             // the element name's kind letter
    Mode,             // the mode digit
    Digit,            // one digit 0 to a top, not the mode (PI and MX choice, MU)
    TimeBase,         // the timer's time base on the block
    TimeUnit,         // the timer's unit on the labelled page
    Value,            // digits; an operand's number cells
    CappedValue,      // digits held at most 32767; a sign in the first cell
    SignedValue,      // sign and five digits
    PidValue,         // signed on the first page, unsigned on the second
    UnsignedValue,    // five digits, a '.' cell passed over
    Input,            // letter and number of an input
    Operand,          // an operand's number cells (error outputs, registers)
    HexDigits,        // hexadecimal digits, or a data register
    PwmSet,
    PwmOutput,
    LinkCount,
    LinkFamily,
    LinkFirst,
    LinkWord,
    ShiftCount,
    ShiftFamily,
    ShiftFirst,
    Weekday,
    Hours,
    Minutes,
    Seconds,
    Month,
    Day,
    DataRegister,
};

// Bits of the modes a field belongs to (bit m for mode m); every mode
// when 0. Only the clock's fields change their meaning with the mode.
inline constexpr unsigned kAnyMode = 0;
inline constexpr unsigned kWeekdayModes = 1u << 1 | 1u << 2 | 1u << 4;
inline constexpr unsigned kDateMode = 1u << 3;

struct Field {
    int row;
    int first;
    int last;
    Step step;
    int low = 0;              // Digit and Mode: the lowest and highest value
    int top = 0;
    unsigned modes = kAnyMode;
};

struct FieldList {
    const Field* fields;
    std::size_t count;
    const Field* begin() const { return fields; }
    const Field* end() const { return fields + count; }
};

// The fields of an element by its name's letters (prefix ' ' for one-letter
// kinds, 'D' 'R' for the data register page); none for a letter without a
// page of that layout.
FieldList BlockFields(char prefix, char kind);
FieldList LabelledFields(char prefix, char kind);

// The value steps whose field starts with a sign cell, the digits after
// it (the data register's cell holds a sign only with signed values, and
// is not among them).
bool HasSignCell(Step step);

// The first field of a step (in that row, for a row from 0): where a page
// writer puts the field's cells and OK reads them back. A list without it
// is a fault of the table, thrown as std::logic_error.
const Field& FieldOf(FieldList list, Step step, int row = -1);

} // namespace ElementFields
