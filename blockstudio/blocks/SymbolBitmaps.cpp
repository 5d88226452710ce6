#include "blocks/SymbolBitmaps.h"

#include <iterator>

namespace {

struct SymbolIds {
    int key;   // block type code, or the kind of a split point
    SymbolSet ids;
};

const SymbolIds kSymbolIds[] = {
    {2, 205, 534, 601},    // input I
    {5, 207, 210, 618},    // output Q
    {6, 219, 552, 628},    // extension input X
    {7, 221, 222, 629},    // extension output Y
    {8, 212, 214, 612},    // marker M
    {9, 743, 745, 744},    // N marker
    {10, 225, 532, 610},   // HMI/TEXT
    {12, 781, 782, 783},   // shift register S
    {13, 577, 535, 611},   // data link L
    {14, 630, 631, 632},   // constant high
    {15, 633, 633, 633},   // constant low
    {16, 195, 544, 620},   // pulse relay
    {17, 597, 598, 621},   // RS trigger
    {18, 198, 531, 609},   // rising edge
    {19, 199, 530, 608},   // falling edge
    {24, 231, 526, 604},   // AND
    {25, 188, 527, 605},   // AND with edge
    {26, 189, 537, 614},   // NAND
    {27, 190, 538, 613},   // NAND with edge
    {28, 191, 541, 617},   // OR
    {29, 192, 539, 615},   // NOR
    {30, 193, 553, 627},   // XOR
    {31, 194, 540, 616},   // NOT
    {32, 227, 251, 252},   // key input Z
    {58, 937, 939, 938},   // BL function block
    {3, 206, 206, 206},    // analog input
    {4, 517, 517, 517},    // 1 kHz input
    {33, 3007, 3007, 3007},  // V input
    {37, 3012, 3036, 3035},  // AT input
    {38, 3010, 3034, 3033},  // AQ output
};

// Split points, by kind: the first point of a pair and its partner.
const SymbolIds kSplitPointIds[] = {
    {0, 574, 548, 623},
    {1, 575, 549, 624},
};

UINT FindId(const SymbolIds* table, size_t count, int key, SymbolState state)
{
    for (size_t i = 0; i < count; ++i) {
        if (table[i].key == key)
            return GetSymbolOfState(table[i].ids, state);
    }
    return 0;
}

} // namespace

UINT GetSymbolOfState(const SymbolSet& set, SymbolState state)
{
    switch (state) {
    case SymbolState::Simulation:
        return set.simulation;
    case SymbolState::Monitoring:
        return set.monitoring;
    case SymbolState::Normal:
        break;
    }
    return set.normal;
}

UINT GetSymbolBitmapId(int type, SymbolState state)
{
    return FindId(kSymbolIds, std::size(kSymbolIds), type, state);
}

UINT GetSplitPointBitmapId(int kind, SymbolState state)
{
    return FindId(kSplitPointIds, std::size(kSplitPointIds), kind, state);
}
