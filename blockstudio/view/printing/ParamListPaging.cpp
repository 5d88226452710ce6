/*
 * Cuts a running line count into page ranges, keeping an entry whole where it can.
 */
#include "view/printing/ParamListPaging.h"

#include <algorithm>

std::vector<ParamListPage> PaginateParamList(const std::vector<int>& entryLines, int pageLines)
{
    std::vector<ParamListPage> pages;
    int pageStart = 0;
    int line = 0;
    auto closePage = [&]() {
        pages.push_back({pageStart, line});
        pageStart = line;
    };
    for (int lines : entryLines) {
        if (line > pageStart && line - pageStart + lines > pageLines)
            closePage();
        // With 22-line pages, entries of 10 and 50 lines give [0,10), [10,32), [32,54) and, after
        // the loop, [54,60).
        while (line - pageStart + lines > pageLines) {
            const int fit = pageLines - (line - pageStart);
            line += fit;
            lines -= fit;
            closePage();
        }
        line += std::max(0, lines);
    }
    if (line > pageStart)
        closePage();
    return pages;
}
