#pragma once
// The program rows on screen whose elements the value polls read while
// monitoring: rows are 62 pixels high, and the band reaches two rows above
// the window and one below it.
struct LadderRowBand {
    int first = 0;
    int end = 0;   // one past the last
};

inline constexpr int kLadderBandRowHeight = 62;

inline LadderRowBand RowBandOnScreen(int scrollTop, int clientHeight, int rowCount)
{
    const int topRow = scrollTop / kLadderBandRowHeight;
    const int first = topRow - 2 > 0 ? topRow - 2 : 0;
    const int end = topRow + clientHeight / kLadderBandRowHeight + 1;
    return {first, end < rowCount ? end : rowCount};
}
