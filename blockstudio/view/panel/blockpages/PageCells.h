#pragma once
// The cells every block page shares: the block's name at the top left and,
// for the blocks of two pages, the page number in the last cell.
namespace PageCells {
constexpr int kName = 0;         // the first four characters of the name, 0-3
constexpr int kNameCells = 4;
constexpr int kPageMark = 63;    // '1' or '2' on a two-page block's page
constexpr int kRunningValue = 9; // where a one-value block ends its running value
} // namespace PageCells
