/*
 * Works out how a block's printed symbol looks from its type and, for timers, counters and
 * comparators, from its mode. BlockSymbolShapeOf looks the type up in two separate tables, kShapes
 * for letters and stubs and kFonts for the letter size, so a new type may need a row in both. A
 * type found in neither keeps the defaults of BlockSymbolShape.
 */
#include "view/printing/BlockSymbolShape.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"

namespace {
using Stubs = std::vector<int>;
// The heights lie evenly about 24, so 16 and 32 are each 8 away from it. These three must stay
// above kShapes, which copies them while it is being built; objects in one source file are built
// in the order of their definition.
const Stubs kOne = {24};
const Stubs kTwo = {16, 32};
const Stubs kThree = {12, 24, 36};

struct TypeShape {
    int type;
    const char* letters;
    int lettersX;
    Stubs stubs;
};

// Timer, Counter and AnalogCompare have empty stubs here because ModeStubs replaces them. Empty
// letters with an x of 0 mean that the symbol has none.
const TypeShape kShapes[] = {
    {BlockType::Input, "I", 18, {}},          {BlockType::AnalogInput, "Ai", 15, {}},
    {BlockType::HighSpeedInput, "HS-I", 14, {}}, {BlockType::Output, "Q", 18, kOne},
    {BlockType::XInput, "X", 18, {}},         {BlockType::YOutput, "Y", 18, kOne},
    {BlockType::Marker, "M", 18, kOne},       {BlockType::NMarker, "N", 18, kOne},
    {BlockType::Hmi, "H", 18, kOne},          {BlockType::Pwm, "P", 18, {10, 21, 29, 38}},
    {BlockType::Shift, "S", 18, kTwo},        {BlockType::DataLink, "L", 18, kOne},
    {BlockType::High, "Hi", 15, {}},          {BlockType::Low, "Lo", 18, {}},
    {BlockType::Pulse, "", 0, kOne},          {BlockType::RSTrigger, "RS", 15, kTwo},
    {BlockType::Timer, "T", 18, {}},          {BlockType::Counter, "C", 18, {}},
    {BlockType::Rtc, "", 0, kOne},            {BlockType::AnalogCompare, "G", 18, {}},
    {BlockType::And, "AND", 15, kThree},      {BlockType::AndEdge, "AND", 15, kThree},
    {BlockType::Nand, "NAND", 14, kThree},    {BlockType::NandEdge, "NAND", 14, kThree},
    {BlockType::Or, "OR", 15, kThree},        {BlockType::Nor, "NOR", 15, kThree},
    {BlockType::Xor, "XOR", 15, kTwo},        {BlockType::Not, "NOT", 15, kOne},
    {BlockType::ZInput, "Z", 18, {}},         {BlockType::VInput, "V", 15, {}},
    {BlockType::AtInput, "AT", 15, {}},       {BlockType::AqOutput, "AQ", 18, kOne},
};

struct FontSize {
    int height;
    int width;
    std::vector<int> types;
};

// Each row gives a height, a width and the block type numbers that use them. A type in no row,
// such as 16, keeps size 0, the font's default.
const FontSize kFonts[] = {
    {25, 15, {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 23, 32, 39, 50, 51}},
    {20, 10, {3, 14, 15, 17, 28, 33, 37, 38}},
    {18, 8, {24, 25, 29, 30, 31}},
    {15, 6, {4, 26, 27}},
};

// Modes 0, 4 and 6 have one input, the others up to 7 have two, and an unknown mode shows none.
Stubs TimerStubs(int mode)
{
    if (mode == 0 || mode == 4 || mode == 6)
        return kOne;
    return mode >= 1 && mode <= 7 ? kTwo : Stubs{};
}

Stubs CounterStubs(int mode)
{
    if (mode >= 0 && mode <= 6)
        return kThree;
    return mode == 7 ? kTwo : Stubs{};
}

Stubs CompareStubs(int mode)
{
    if (mode == 0 || mode == 1 || mode == 2 || mode == 5)
        return kThree;
    return mode == 3 || mode == 4 || mode == 6 || mode == 7 ? kTwo : Stubs{};
}

// Timers, counters and comparators show the inputs of their mode.
Stubs ModeStubs(const CItemBase& block, const Stubs& fixed)
{
    // The casts rely on m_nType matching the block's real class.
    switch (block.m_nType) {
    case BlockType::Timer: return TimerStubs(static_cast<const CTimer&>(block).m_nMode);
    case BlockType::Counter: return CounterStubs(static_cast<const CCounter&>(block).m_nMode);
    case BlockType::AnalogCompare: return CompareStubs(static_cast<const CAnalogCompare&>(block).m_nMode);
    default: return fixed;
    }
}

bool HasNoOutput(int type)
{
    return type == BlockType::SplitPoint || type == BlockType::Hmi || type == BlockType::Pwm ||
           type == BlockType::Shift || type == BlockType::DataLink;
}
} // namespace

BlockSymbolShape BlockSymbolShapeOf(const CItemBase& block)
{
    BlockSymbolShape shape;
    for (const TypeShape& known : kShapes) {
        if (known.type != block.m_nType)
            continue;
        shape.letters = known.letters;
        shape.lettersX = known.lettersX;
        // A counter in mode 7 gets stubs at 16 and 32 here, in modes 0 to 6 at 12, 24 and 36.
        shape.inputStubs = ModeStubs(block, known.stubs);
    }
    for (const FontSize& font : kFonts)
        for (int type : font.types)
            if (type == block.m_nType) {
                shape.fontHeight = font.height;
                shape.fontWidth = font.width;
            }
    shape.outputStub = !HasNoOutput(block.m_nType);
    return shape;
}
