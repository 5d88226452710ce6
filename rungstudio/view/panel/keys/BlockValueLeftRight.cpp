// Left and Right on the block pages whose box holds values: a value's
// digits, an operand's number, the inputs left of the box and the error
// output right of it, and the way to and from the name.
#include "view/panel/keys/BlockPageLeftRight.h"

#include "view/panel/CLadderRelayPanel.h"

#include <initializer_list>

using ElementFields::Field;
using S = ElementFields::Step;

namespace {

const int kPidScreens = 22;
const int kRampScreens = 24;
const int kGateRow = 1;
// The half of a two-screen element the page shows: '1' or '2'.
const int kHalfRow = 3;
const int kHalfColumn = 15;

bool IsNumberNotBlank(int glyph)
{
    return PageCursor::IsNumberGlyph(glyph) && !PageCursor::IsBlank(glyph);
}

char ModeDigit(const BlockPage& p, S step)
{
    const Field& mode = ElementFields::FieldOf(p.fields, step);
    return p.cursor.Char(mode.row, mode.first);
}

void StepPassingPoint(BlockPage& p)
{
    p.cursor.Step(p.Step());
    p.cursor.PassPoint(p.Step());
}

// Within the input fields of the rows, one cell (Right only onto a cell
// shown, where asked).
bool MoveInsideInputs(BlockPage& p, std::initializer_list<int> rows, bool unlessBlank)
{
    for (const int row : rows) {
        const Field* input = p.InputIn(row);
        if (input && p.InsideFor(*input)) {
            if (unlessBlank && p.right)
                p.StepUnlessBlank();
            else
                p.cursor.Step(p.Step());
            return true;
        }
    }
    return false;
}

// PI and AR show their other screen in place of the values while the
// second function is set in field choice; the cursor goes to the name.
bool TurnScreen(BlockPage& p, int screens)
{
    CQM5LADDERView& v = p.view;
    if (!p.fieldChoice || !v.m_bPanelShift || !v.m_bAltField)
        return false;
    p.panel.PanelRenderScreen(screens);
    p.ToName();
    return true;
}

// Right from the sign cell to `last`: a number over every cell, an
// operand's cells up to its second digit only onto a shown cell. False
// when the cursor is not within those cells.
bool RightOverDigits(BlockPage& p, const BlockValue& value, int last, bool passPoint)
{
    PageCursor& c = p.cursor;
    if (!c.AtRowOf(value.row, value.sign, last))
        return false;
    const int from = c.Column();
    if (p.ShowsNumber(value))
        c.Step(1);
    else if (from <= value.lead + 2)
        p.StepUnlessBlank();
    if (passPoint && c.Column() != from)
        c.PassPoint(1);
    return true;
}

// Left over a value whose operand's letter stops the cursor: a number
// moves from any digit, an operand's number cells only onto a shown cell.
void LeftStoppedByLetter(BlockPage& p, const BlockValue& value)
{
    PageCursor& c = p.cursor;
    if (PageCursor::IsLetter(c.Glyph(value.row, value.lead + 1))) {
        if (c.Column() != value.lead && !PageCursor::IsBlank(c.Beside(-1)))
            c.Step(-1);
    } else {
        c.Step(-1);
    }
}

// Inside the error output, and Right into it from the first row's last
// digit in field choice when nothing follows.
bool MoveOnErrorOutput(BlockPage& p, const BlockValue& firstRow)
{
    const Field* output = p.ErrorOutput();
    if (!output)
        return false;
    PageCursor& c = p.cursor;
    if (p.InsideFor(*output)) {
        c.Step(p.Step());
        return true;
    }
    if (p.right && p.fieldChoice && c.At(firstRow.row, firstRow.last) && PageCursor::IsBlank(c.Beside(1))) {
        c.MoveTo(output->row, output->first);
        return true;
    }
    return false;
}

bool AtErrorOutput(const BlockPage& p)
{
    const Field* output = p.ErrorOutput();
    return output && p.cursor.At(output->row, output->first);
}

void IntoErrorOutput(BlockPage& p)
{
    if (const Field* output = p.ErrorOutput())
        p.cursor.MoveTo(output->row, output->first);
}

// Left out of the error output onto the first row's last digit.
void BackFromErrorOutput(BlockPage& p, const BlockValue& firstRow)
{
    p.cursor.MoveTo(firstRow.row, firstRow.last);
    p.SkipFixedCells();
}

// The gate-time counter's first row: dd.dd, or an operand whose number
// alone is edited. False where the general rows decide.
bool MoveOnGateTime(BlockPage& p, const BlockValue& gate)
{
    PageCursor& c = p.cursor;
    const int row = gate.row;
    const bool time = IsNumberNotBlank(c.Glyph(row, gate.lead));
    if (p.right) {
        if (p.fieldChoice && c.At(row, p.LeftCellOf(row)))
            c.MoveTo(row, PageCursor::IsDigit(c.Glyph(row, gate.lead)) ? gate.lead : gate.lead + 2);
        else if (time && c.At(row, gate.lead + 1))
            c.MoveTo(row, gate.lead + 3);
        else
            return false;
        return true;
    }
    // Two cells before the time's first digit: where the running counter
    // shows the time it has counted.
    const int before = gate.lead - 2;
    if (c.At(row, gate.lead + 3))
        c.MoveTo(row, time ? gate.lead + 1 : gate.lead + 2);
    else if (c.At(row, gate.lead + 2))
        c.MoveTo(row, time ? gate.lead : before);
    else if (p.fieldChoice && c.At(row, gate.lead))
        c.MoveTo(row, before);
    else
        return false;
    return true;
}

void LeftOnCounterValue(BlockPage& p, const BlockValue& value)
{
    PageCursor& c = p.cursor;
    const int column = c.Column();
    if (value.row == kGateRow) {
        if (column == value.lead + 1 || column == value.lead + 4)
            c.Step(-1);
        return;
    }
    // An operand's number stops at its letter; a number shows a digit (not
    // a blank) in the first cell.
    if (column == value.lead + 2) {
        if (IsNumberNotBlank(c.Glyph(value.row, value.lead)))
            c.Step(-1);
    } else if (column > value.lead && column <= value.wide) {
        c.Step(-1);
    }
}

void RightOnCounterValue(BlockPage& p, const BlockValue& value)
{
    PageCursor& c = p.cursor;
    const int column = c.Column();
    const int row = value.row;
    if (row == kGateRow) {
        if (column == value.lead || column == value.lead + 3)
            p.StepUnlessBlank();
        return;
    }
    const int afterPreset = c.Glyph(row, value.lead + 4);
    const bool presetEnds = afterPreset > LcdGlyph::Colon || PageCursor::IsBlank(afterPreset);
    const bool number = PageCursor::IsNumberGlyph(c.Glyph(row, value.lead));
    if (row == 2 && column == value.lead + 3 && presetEnds)
        p.ToName();
    else if (row == 2 && column == value.wide && p.listPage)
        p.ToName();
    else if (number ? row == 2 && column >= value.lead && column <= value.last : column == value.lead)
        p.StepUnlessBlank();
    else if (!number && column == value.lead + 2)
        c.Step(1);
}

// Left on a ramp's value: the digits in field editing (an operand's letter,
// or a mode other than 1, stops the cursor at the rows with an input and
// before a blank); in field choice the input of the row from the value's
// start.
void LeftOnRampValue(BlockPage& p, const BlockValue& value, bool inputRow, char mode)
{
    PageCursor& c = p.cursor;
    const int column = c.Column();
    if (!p.fieldChoice) {
        if (!c.AtRowOf(value.row, value.lead, value.wide))
            return;
        const bool restricted = PageCursor::IsLetter(c.Glyph(value.row, value.lead + 1)) || mode != '1';
        if (restricted && ((inputRow && column == value.lead) || PageCursor::IsBlank(c.Beside(-1))))
            return;
        StepPassingPoint(p);
        return;
    }
    const bool jumps = mode == '1' ? column == value.sign : mode == '2' && column == value.lead;
    const bool afterLetter = (mode == '1' || mode == '2') && PageCursor::IsLetter(c.Beside(-1));
    if (inputRow && (jumps || afterLetter) && c.AtRowOf(value.row, value.sign, value.wide))
        c.MoveTo(value.row, p.LeftCellOf(value.row));
    else if (c.AtRowOf(value.row, value.lead, value.wide))
        StepPassingPoint(p);
}

// Left on the multiplexer's values: an operand's letter stops the cursor
// in field editing; in field choice the first row moves only onto a
// shown number, the rows with an input go to it from the value's start.
void LeftOnMuxValue(BlockPage& p, const BlockValue& value)
{
    PageCursor& c = p.cursor;
    const int row = value.row;
    const int last = row == 0 || row == 1 ? value.last : value.wide;
    if (!c.AtRowOf(row, value.lead, last))
        return;
    if (!p.fieldChoice || row == 3) {
        LeftStoppedByLetter(p, value);
    } else if (row == 0) {
        if (IsNumberNotBlank(c.Beside(-1)))
            c.Step(-1);
    } else if (PageCursor::IsBlankOrLetter(c.Beside(-1))) {
        c.MoveTo(row, p.LeftCellOf(row));
    } else {
        c.Step(-1);
    }
}

// Right on the ramp and the multiplexer: over the values to the name or
// the error output, from an input into its row's value.
void RightOnRampOrMux(BlockPage& p)
{
    PageCursor& c = p.cursor;
    BlockValue firstRow{};
    p.ValueIn(1, &firstRow);
    if (MoveOnErrorOutput(p, firstRow) || MoveInsideInputs(p, {1, 2}, false))
        return;
    BlockValue value{};
    const int row = c.Row();
    if (!p.ValueIn(row, &value))
        return;
    const int column = c.Column();
    if (row <= 2 && c.At(row, p.LeftCellOf(row))) {
        c.Step(3);
        p.PassBlanksAndLetters();
    } else if (row == 2 && p.NameReachable() && column >= value.last - 1 && column <= value.wide
               && PageCursor::IsBlank(c.Beside(1))) {
        p.ToName();
    } else if (row == 1 && column == value.last - 1 && !p.ShowsNumber(value)) {
        if (p.fieldChoice)
            IntoErrorOutput(p);
    } else {
        RightOverDigits(p, value, value.last - 1, true);
    }
}

} // namespace

namespace BlockValueMoves {

void MoveOnCounter(BlockPage& p)
{
    PageCursor& c = p.cursor;
    if (MoveInsideInputs(p, {1, 3}, true))
        return;
    BlockValue gate{};
    if (ModeDigit(p, S::Mode) == '8' && p.ValueIn(kGateRow, &gate) && MoveOnGateTime(p, gate))
        return;
    if (p.AtName()) {
        if (p.right)
            return;
        if (PageCursor::IsLetter(c.Glyph(2, 4))) {
            c.MoveTo(2, 4);
        } else {
            c.Step(-3);
            p.SkipFixedCells();
        }
        return;
    }
    BlockValue value{};
    if (!p.ValueIn(c.Row(), &value))
        return;
    if (p.right)
        RightOnCounterValue(p, value);
    else
        LeftOnCounterValue(p, value);
}

void MoveOnArithmetic(BlockPage& p)
{
    PageCursor& c = p.cursor;
    BlockValue firstRow{};
    p.ValueIn(1, &firstRow);
    if (!p.right && AtErrorOutput(p)) {
        BackFromErrorOutput(p, firstRow);
        return;
    }
    if (MoveOnErrorOutput(p, firstRow))
        return;
    BlockValue value{};
    if (p.AtName()) {
        if (!p.right && p.ValueIn(2, &value))
            c.MoveTo(2, PageCursor::IsBlank(c.Glyph(2, value.last)) ? value.last - 1 : value.last);
        return;
    }
    if (!p.ValueIn(c.Row(), &value))
        return;
    const int column = c.Column();
    if (!p.right) {
        if (!c.AtRowOf(value.row, value.lead, value.last))
            return;
        if (p.ShowsNumber(value) || (column != value.lead && PageCursor::IsNumberGlyph(c.Beside(-1))))
            c.Step(-1);
        return;
    }
    const bool lastTwo = column == value.last - 1 || column == value.last;
    if (value.row >= 2 && lastTwo && p.NameReachable() && PageCursor::IsBlank(c.Beside(1)))
        p.ToName();
    else if (value.row == 1 && column == value.last - 1 && !p.ShowsNumber(value) && p.fieldChoice)
        IntoErrorOutput(p);
    else
        RightOverDigits(p, value, value.last - 1, false);
}

void MoveOnPid(BlockPage& p)
{
    if (TurnScreen(p, kPidScreens))
        return;
    PageCursor& c = p.cursor;
    BlockValue firstRow{};
    p.ValueIn(1, &firstRow);
    if (!p.right && AtErrorOutput(p)) {
        if (p.fieldChoice)
            BackFromErrorOutput(p, firstRow);
        return;
    }
    if (MoveOnErrorOutput(p, firstRow))
        return;
    BlockValue value{};
    if (p.AtName()) {
        if (!p.right && p.ValueIn(2, &value)) {
            c.MoveTo(value.row, value.wide);
            p.SkipFixedCells();
        }
        return;
    }
    if (!p.ValueIn(c.Row(), &value))
        return;
    const int column = c.Column();
    const int row = value.row;
    if (!p.right) {
        if (row == 1 && c.AtRowOf(row, value.lead, value.last)) {
            LeftStoppedByLetter(p, value);
        } else if (row != 1 && c.AtRowOf(row, value.lead, value.wide)) {
            if (p.ShowsNumber(value) || (column != value.lead && !PageCursor::IsBlank(c.Beside(-1))))
                StepPassingPoint(p);
        }
        return;
    }
    if (row == 3) {
        RightOverDigits(p, value, value.last, true);
    } else if (row == 2 && c.AtRowOf(row, value.sign, value.last - 1)) {
        if (PageCursor::IsBlank(c.Beside(1)))
            p.ToName();
        else if (p.ShowsNumber(value) || column < value.last - 1)
            StepPassingPoint(p);
    } else if (row == 2) {
        const bool endsHere = column == value.wide || (column == value.last && PageCursor::IsBlank(c.Beside(1)));
        if (p.fieldChoice && endsHere)
            p.ToName();
    } else if (column == value.last - 1 && !p.ShowsNumber(value)) {
        if (p.fieldChoice)
            IntoErrorOutput(p);
    } else {
        RightOverDigits(p, value, value.last - 1, false);
    }
}

// Left from the name of a ramp or multiplexer page: onto the last digit
// of row 2's value, past blanks and letters.
void LeftFromNameToSecondRow(BlockPage& p)
{
    BlockValue value{};
    if (p.ValueIn(2, &value)) {
        p.cursor.MoveTo(2, value.last);
        p.PassBlanksAndLetters();
    }
}

void MoveOnRamp(BlockPage& p)
{
    if (TurnScreen(p, kRampScreens))
        return;
    if (p.right) {
        RightOnRampOrMux(p);
        return;
    }
    PageCursor& c = p.cursor;
    if (MoveInsideInputs(p, {1, 2}, false))
        return;
    BlockValue firstRow{};
    p.ValueIn(1, &firstRow);
    if (AtErrorOutput(p)) {
        if (p.fieldChoice) {
            c.Step(-3);
            if (PageCursor::IsBlank(c.Beside(0)))
                c.Step(-1);
        }
        return;
    }
    if (MoveOnErrorOutput(p, firstRow))
        return;
    BlockValue value{};
    if (p.AtName()) {
        LeftFromNameToSecondRow(p);
        return;
    }
    const int row = c.Row();
    const bool secondScreen = c.Char(kHalfRow, kHalfColumn) == '2';
    if ((row == 0 && !secondScreen) || !p.ValueIn(row, &value))
        return;
    const bool inputRow = secondScreen ? row <= 2 : row == 1 || row == 2;
    LeftOnRampValue(p, value, inputRow, ModeDigit(p, S::Mode));
}

void MoveOnMultiplexer(BlockPage& p)
{
    if (p.right) {
        RightOnRampOrMux(p);
        return;
    }
    PageCursor& c = p.cursor;
    if (MoveInsideInputs(p, {1, 2}, false))
        return;
    BlockValue value{};
    if (p.AtName()) {
        LeftFromNameToSecondRow(p);
        return;
    }
    if (p.ValueIn(c.Row(), &value))
        LeftOnMuxValue(p, value);
}

} // namespace BlockValueMoves
