#pragma once
// How the parameter list's entries fall on pages. The entries' lines run
// on one after the other; an entry that no longer fits on a page starts
// the next one, and an entry longer than a whole page continues over as
// many pages as it needs, so no page is left empty.
#include <vector>

static const int kParamListPageLines = 22;

// One page: the lines [firstLine, endLine) of the list, counted over all
// entries from 0.
struct ParamListPage {
    int firstLine;
    int endLine;
    bool operator==(const ParamListPage& other) const
    {
        return firstLine == other.firstLine && endLine == other.endLine;
    }
};

std::vector<ParamListPage> PaginateParamList(const std::vector<int>& entryLines,
                                             int pageLines = kParamListPageLines);
