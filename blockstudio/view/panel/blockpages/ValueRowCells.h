#pragma once
// The value rows of the pages of AS, MD, PID, MX and AR: a label of three
// cells at 17, 33 and 49, then a value right-aligned and its source field.
// Line L (1-3) of these pages: label at 16L + 1, value ending at 16L + 9,
// source field 16L + 5 .. 16L + 10; the running value ends at cell 9.
namespace ValueRowCells {
constexpr int kBlockName = 12;        // two letters and the number "%.2X", 12-15
constexpr int Label(int line) { return 16 * line + 1; }
constexpr int ValueEnd(int line) { return 16 * line + 9; }
constexpr int SourceFirst(int line) { return 16 * line + 5; }
constexpr int SourceLast(int line) { return 16 * line + 10; }
// PID's sample and derivative times (###.##) and MX's or AR's six-cell
// values end one cell later; their unit word follows.
constexpr int WideValueEnd(int line) { return 16 * line + 10; }
constexpr int Unit(int line) { return 16 * line + 11; }
constexpr int kResultEnd = 9;         // the running result, line 0
// AR mode 2, page 2: the ramp divisor's cursor cell once its source shows.
constexpr int kRampSourceCursor = 56;
} // namespace ValueRowCells
