#pragma once
// Where program editing's picture of a block shows the inputs that the
// panel keys browse, choose and connect: one input to a line, its source
// starting at the line's first cell, the operand number two cells to the
// right of the operand letter. Every key and the picture itself read the
// inputs through this one map, so that the cell the cursor stands on and
// the input the key acts on always agree.

class CPanelState;

namespace ProgramInputCells {

constexpr int kLineWidth = 16;
constexpr int kLineCount = 4;
// Columns 0 to 3 of a line hold the name of the source feeding its input.
constexpr int kSourceColumns = 4;
// An operand such as I01 is its letter and two hex digits; Up and Down
// step the number in the last of them.
constexpr int kNumberOffset = 2;
// An input, output or marker block shows its own operand name here (the
// letter), with its number at kOperandNameCell + kNumberOffset.
constexpr int kOperandNameCell = 38;

// The label number (1 to 4) of the input of the block type that the line
// shows, 0 when the line shows none. Whether the block in its mode really
// has that input is for its pins to say.
int InputOnLine(int type, int line);

// The line on which the type's input with the label is shown, -1 when none.
int LineOfInput(int type, int label);

// The input of the line the cell lies on when the cell is one of the
// line's source columns, else 0.
int InputAtCell(int type, int cell);

// The first cell of a line: where the source's first character stands and
// where choosing what feeds the input writes its choices.
int InputCell(int line);

// The cell the keys put the cursor on for a line's input as the page shows
// it: its first cell, or the next one when the first is blank (a
// three-character source or "Nop" stands one cell in).
int InputCursorCell(const CPanelState& panel, int line);

// The cell of the operand number of the source on a line.
int OperandNumberCell(int line);

// The line of a cell of the four visible lines, -1 for any other cell.
int LineOfCell(int cell);

// The cell is one the keys put the cursor on for an input of the type: the
// first cell of a line that shows one, or the cell after it.
bool IsInputCell(int type, int cell);

// The cell holds the operand number of a source on a line that shows an
// input of the type.
bool IsOperandNumberCell(int type, int cell);

} // namespace ProgramInputCells
