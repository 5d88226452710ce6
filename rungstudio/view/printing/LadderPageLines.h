#pragma once
// Where the lines of a ladder page lie, in millimetres below the content's
// top, and how many of them a sheet holds: the page's drawing and the
// count of its lines work from this one geometry, so a sheet never gets a
// line it has no room for.
#include "core/Types.h"

class CDC;
class LadderPageUnits;

class LadderPageLines {
public:
    // As many lines as the printable area the context tells holds below
    // the frame's top, at least one and never more than `most`.
    static int OnPrinter(CDC* pDC, BOOL titleBlock, int most);

    // The frame's top rule, below the page's headings.
    static double FrameTop();
    // The frame's bottom for a page of this many lines: a band of each
    // line's height below its top.
    static double FrameBottom(int lines);
    // The top of the page's k-th line (from 0): its wires, plates and texts
    // are drawn from here.
    static double LineTop(int k);
    // The top of the k-th line's row number.
    static double RowNumberTop(int k);
    // The rule that closes the frame, a little below its bottom, in device
    // units.
    static int ClosingRuleY(const LadderPageUnits& u, int lines);
};
