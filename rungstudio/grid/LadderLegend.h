#pragma once
// The address-usage legend beside the grid: one string per legend line, in
// two sets (editing: the operands the program uses; running: the operands
// that are on while simulating or monitoring). Position n + 1 of a string
// stands under number n of its line's header; a '*' marks it.

enum LegendLine : int {
    kLegendI,
    kLegendZ,
    kLegendX,
    kLegendQ,        // its last position stands under "P:1"
    kLegendY,
    kLegendM,
    kLegendT,
    kLegendC,
    kLegendR,
    kLegendG,
    kLegendH,
    kLegendL,
    kLegendSpare,    // not drawn
    kLegendLinesPerSet,
};

inline constexpr int kLegendEditingSet = 0;
inline constexpr int kLegendRunningSet = kLegendLinesPerSet;
inline constexpr int kLegendStringCount = 2 * kLegendLinesPerSet;

// Lengths of the blank strings of a new view (both sets).
inline constexpr int kLegendInitialLengths[kLegendLinesPerSet] = {14, 6, 14, 15, 14, 18, 18, 18, 18, 18, 18, 11, 4};
// Lengths of the drawn editing strings as the usage rebuild blanks them.
inline constexpr int kLegendDrawnLengths[kLegendSpare] = {14, 6, 14, 14, 14, 18, 18, 18, 18, 18, 18, 11};

inline constexpr char kLegendMark = '*';
