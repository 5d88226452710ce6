#pragma once
// Where the ladder grid lies on the screen, in logical pixels, for the row
// layout in force. W is the width of the widest client rectangle seen; the
// grid's origin x0 follows it. Display line l spans y from 20 + 62l, grid
// column c spans x from x0 - 20 + 62c; both are 62 pixels.

inline constexpr int kGridTop = 20;
inline constexpr int kGridPitch = 62;

inline int LineTop(int line)
{
    return kGridTop + kGridPitch * line;
}

// The display lines that meet the rows from top to bottom (one more on each
// side for what reaches into the next line's band).
struct VisibleLines {
    int first;
    int last;  // one past
};

inline VisibleLines LinesBetween(int top, int bottom, int lineCount)
{
    int first = (top - kGridTop) / kGridPitch - 1;
    first = first < 0 ? 0 : first;
    int last = (bottom - kGridTop) / kGridPitch + 2;
    last = last > lineCount ? lineCount : last;
    return {first, last < first ? first : last};
}

struct LadderGridGeometry {
    int x0;
    int rowWidth;        // characters of a program row
    int cells;           // contacts and the coil
    int columns;         // cells and the gaps between them
    int rightRail;
    int separatorRight;  // right end of the dotted line separators
    int stripRight;      // right end of the status strip
    int coilBox;         // left of the coil circle's box
    int coilTextX;
    int lastWireEnd;     // where the last contact's wire ends

    int Contacts() const { return cells - 1; }
    int CoilColumn() const { return columns - 1; }
    int ContactX(int k) const { return x0 + 124 * k; }
    int LinkX(int k) const { return x0 + 75 + 124 * k; }
    int ColumnLeft(int column) const { return x0 - 20 + kGridPitch * column; }
};

// The grid origin: W/3 less a twelfth of W in the 6-cell layout, which a
// window narrower than 800 pixels does not take.
inline int GridOriginOf(int rowFormat, int widestWidth)
{
    if (rowFormat != 0 && widestWidth < 800)
        return widestWidth / 3;
    return widestWidth / 3 - (rowFormat * widestWidth) / 12;
}

inline LadderGridGeometry GridGeometryOf(int rowFormat, int widestWidth)
{
    const int x0 = GridOriginOf(rowFormat, widestWidth);
    if (rowFormat == 0)
        return {x0, 16, 4, 7, x0 + 414, x0 + 412, x0 + 630, x0 + 376, x0 + 378, x0 + 323};
    return {x0, 24, 6, 11, x0 + 662, x0 + 662, x0 + 730, x0 + 624, x0 + 626, x0 + 571};
}
