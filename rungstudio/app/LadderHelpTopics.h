#pragma once
// Where the help book describes the operand under the grid cursor.
#include "core/CString.h"

class CLadderGrid;

// The topic of the operand at the grid cursor ("FunctionBlock.html#MD");
// empty when the cursor stands on a comment line, a gap, a negated contact
// or anything without a page, and the book opens at its start.
CString LadderHelpTopicAtCursor(const CLadderGrid& grid);

// The help book beside the program.
CString LadderHelpBookPath();
