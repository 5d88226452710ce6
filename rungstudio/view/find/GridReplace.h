#pragma once
// Renaming operands in the ladder grid's cells: the occurrences of a name
// (up, down or over the whole program from a grid position), what a cell
// lets a new name do, and the write. Remarks, element parameters and the
// link plane stay as they are.
#include "view/find/GridSearch.h"

#include "core/CString.h"

class CLadderGrid;

enum ReplaceDirection { kReplaceUp = 0, kReplaceDown = 1, kReplaceWholeProgram = 2 };

// The next occurrence of the name from the grid position: downwards from
// the position's own cell (or the cell right of its gap); upwards from the
// cell before it. The whole program goes on from the top after the end,
// back to the position's line. found.nLine/nCell is the cell; textIndex its
// first character (a coil: its kind letter).
bool FindOccurrenceCell(const CLadderGrid& grid, const CString& name, int direction, int column, int line,
                        GridCellPlace& found, int& textIndex);

// The outcome of putting a new name in at an occurrence.
enum class ReplaceOutcome {
    kWritten,
    kContactNameAtCoil,   // a contact-only name cannot go into a coil
    kCoilNameAtContact,   // a coil-only name cannot go into a contact
    kDuplicateCoil,       // that element's coil exists already
    kNothingWritten       // a data register coil keeps its name
};

// Puts the new name in at the text index of an occurrence, or says why not.
ReplaceOutcome ApplyReplaceName(CLadderGrid& grid, int textIndex, const CString& name);

// Moves a grid position n columns in reading order, line by line, never
// before line 0 nor past the last display line.
void StepGridPosition(int& column, int& line, int n);
