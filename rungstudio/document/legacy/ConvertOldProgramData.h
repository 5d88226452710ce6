#pragma once
// The program image of the older relay generation (rows of 12 characters
// in 200 rows, one-digit operand numbers, 15 records per element kind, HMI
// lines of 12 characters, comments in fixed slots per operand family), as
// the old file reader and the read from an old relay leave it in the grid,
// rewritten in place into the current layout. Records above 15, screens
// above 15 and the rows after 200 are left alone.
class CLadderGrid;

void ConvertOldProgramData(CLadderGrid& grid);
