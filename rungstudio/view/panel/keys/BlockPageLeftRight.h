#pragma once
// An element page drawn as a block, as the keys Left and Right see it: the
// cursor, the key's direction and state, and the page's cells as the
// element fields table places them (its name, the value of each row, the
// inputs left of the box and the error output right of it).
#include "view/panel/elements/ElementFields.h"
#include "view/panel/keys/PageCursor.h"

class CLadderRelayPanel;
class CQM5LADDERView;

// A row's value: the cell before its digits (a signed value's sign), its
// first digit and its fifth; a point shown moves the fifth digit one cell
// right, into `wide`.
struct BlockValue {
    int row;
    int sign;
    int lead;
    int last;
    int wide;
};

struct BlockPage {
    CLadderRelayPanel& panel;
    CQM5LADDERView& view;
    PageCursor& cursor;
    ElementFields::FieldList fields;
    bool right;
    bool fieldChoice;
    bool listPage;

    int Step() const { return right ? 1 : -1; }
    // The name is reached in field choice on the parameter list only.
    bool NameReachable() const { return fieldChoice && listPage; }
    void ToName();
    bool AtName() const;
    // The value the row shows, false for none.
    bool ValueIn(int row, BlockValue* value) const;
    // An operand's name has a letter in the value's second cell.
    bool ShowsNumber(const BlockValue& value) const;
    // The last cell of the field left of the box in the row (an input's
    // number, or the mode digit); -1 for none.
    int LeftCellOf(int row) const;
    // The input field of the row, nullptr for none.
    const ElementFields::Field* InputIn(int row) const;
    // The error output right of the box, nullptr for none.
    const ElementFields::Field* ErrorOutput() const;
    // Within a field, moving in the key's direction without leaving it.
    bool InsideFor(const ElementFields::Field& field) const;
    // One cell, only when the cell moved onto is not blank.
    void StepUnlessBlank();
    // The cursor off a cell that cannot be edited, from the cell reached.
    void SkipFixedCells();
    // From the cell reached, on in the key's direction while the cell is
    // blank or a letter, within the page: past a row showing nothing to
    // the next value.
    void PassBlanksAndLetters();
};

namespace BlockValueMoves {

// The kinds whose values fill the box: the counter, add/subtract and
// multiply/divide, PID, analog ramp and multiplexer.
void MoveOnCounter(BlockPage& p);
void MoveOnArithmetic(BlockPage& p);
void MoveOnPid(BlockPage& p);
void MoveOnRamp(BlockPage& p);
void MoveOnMultiplexer(BlockPage& p);

} // namespace BlockValueMoves
