#pragma once
// The printed lines of one block's parameter list entry: its name, what
// kind of block it is (with its mode), its parameters, and its label in
// lines of 60 characters.
#include "core/CString.h"

#include <vector>

class CItemBase;

enum class ParamListColumn { Name, Function, Parameters };

// A text placed `offset` x units right of its column's separator (the name
// column starts at the left margin).
struct ParamListPiece {
    ParamListColumn column;
    int offset;
    CString text;
};

struct ParamListLine {
    std::vector<ParamListPiece> pieces;
};

static const int kParamListLabelWidth = 60;

std::vector<ParamListLine> ParamListEntryLines(const CItemBase& block);

// A timer's preset as printed: 12.34Sec, 123.4Sec, 30Sec, 5Min.
CString TimerTimeText(float value, int timeBase);
