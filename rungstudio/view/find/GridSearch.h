#pragma once
// Searching the ladder grid's cells for operand names: the next match from
// a grid position up or down (no wrap), and every match of the program.
// Comment lines are skipped; each program line is read from its own row.
#include "core/CString.h"

#include <vector>

class CElemNote;
class CLadderGrid;

// A grid cell: display line and cell of its row.
struct GridCellPlace {
    int nLine = -1;
    int nCell = -1;
};

// One row of Find All: a matching cell and the name it matched.
struct GridSearchHit {
    GridCellPlace place;
    CString strName;
};

// A contact cell matches on its three characters; the coil cell on all four
// for a four-character name, else on the three after its function character.
bool CellMatchesName(const char* cell, bool isCoil, const CString& name);

// The operand names whose comment equals the text exactly, each once, in
// the order of the comment kinds (MODBUS left out) and of their entries.
std::vector<CString> NamesWithComment(const CElemNote& notes, const CString& comment);

// The next cell after (down) or before (up) the grid position that matches
// any of the names; FALSE when none does before the program's end.
bool FindNextCell(const CLadderGrid& grid, const std::vector<CString>& names, bool down, int column, int line,
                  GridCellPlace& found);

// Every match, lines top to bottom, cells left to right, names in order.
std::vector<GridSearchHit> FindAllCells(const CLadderGrid& grid, const std::vector<CString>& names);
