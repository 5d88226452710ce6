#include "blocks/SymbolBitmaps.h"

#include "blocks/BlockTypes.h"

#include <iterator>

namespace {

struct SymbolIds {
    int key;   // block type code, or the kind of a split point
    SymbolSet ids;
};

const SymbolIds kSymbolIds[] = {
    {BlockType::Input, {205, 534, 601}},            // input I
    {BlockType::Output, {207, 210, 618}},           // output Q
    {BlockType::XInput, {219, 552, 628}},           // extension input X
    {BlockType::YOutput, {221, 222, 629}},          // extension output Y
    {BlockType::Marker, {212, 214, 612}},           // marker M
    {BlockType::NMarker, {743, 745, 744}},          // N marker
    {BlockType::Hmi, {225, 532, 610}},              // HMI/TEXT
    {BlockType::Shift, {781, 782, 783}},            // shift register S
    {BlockType::DataLink, {577, 535, 611}},         // data link L
    {BlockType::High, {630, 631, 632}},             // constant high
    {BlockType::Low, {633, 633, 633}},              // constant low
    {BlockType::Pulse, {195, 544, 620}},            // pulse relay
    {BlockType::RSTrigger, {597, 598, 621}},        // RS trigger
    {BlockType::RisingEdge, {198, 531, 609}},       // rising edge
    {BlockType::FallingEdge, {199, 530, 608}},      // falling edge
    {BlockType::And, {231, 526, 604}},              // AND
    {BlockType::AndEdge, {188, 527, 605}},          // AND with edge
    {BlockType::Nand, {189, 537, 614}},             // NAND
    {BlockType::NandEdge, {190, 538, 613}},         // NAND with edge
    {BlockType::Or, {191, 541, 617}},               // OR
    {BlockType::Nor, {192, 539, 615}},              // NOR
    {BlockType::Xor, {193, 553, 627}},              // XOR
    {BlockType::Not, {194, 540, 616}},              // NOT
    {BlockType::ZInput, {227, 251, 252}},           // key input Z
    {BlockType::TruthTable, {937, 939, 938}},       // BL function block
    {BlockType::AnalogInput, {206, 206, 206}},      // analog input
    {BlockType::HighSpeedInput, {517, 517, 517}},   // 1 kHz input
    {BlockType::VInput, {3007, 3007, 3007}},        // V input
    {BlockType::AtInput, {3012, 3036, 3035}},       // AT input
    {BlockType::AqOutput, {3010, 3034, 3033}},      // AQ output
};

// Split points, by kind: the first point of a pair and its partner.
const SymbolIds kSplitPointIds[] = {
    {0, {574, 548, 623}},
    {1, {575, 549, 624}},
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
