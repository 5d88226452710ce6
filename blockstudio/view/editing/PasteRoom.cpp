/*
 * Prices the clipboard's blocks and compares the result with what the program has left.
 * AddClipboardTo starts from the program's present totals, runs each item of g_ClipItems through
 * CostOf and gathers the numbers asked for by family. PasteFits then takes those totals and
 * answers yes or no against the table and the limits. Neither step marks a number or changes the
 * diagram, so a refused paste has nothing to undo.
 */
#include "view/editing/PasteRoom.h"
#include "view/editing/ClipboardBuffer.h"
#include "view/editing/NumberedBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"

#include <algorithm>

namespace {

// An upper bound whatever the model allows: PasteFits uses the smaller of this and the caller's
// allowance, so an allowance of 4 still gives 2.
const int kFastCounterMost = 2;

// What one pasted block costs.
struct PasteCost {
    bool functionBlock = false;
    int units = 0;
    int numbers = 0;   // taken from PasteFamilyOf
};

PasteCost FunctionCost(int units, int numbers = 0)
{
    return PasteCost{true, units, numbers};
}

int TimerUnits(int mode)
{
    if (mode == CTimer::kTwinFlashMode)
        return 12;
    return mode == CTimer::kNoPresetMode ? 5 : 10;
}

// Counters in modes above 8 are unknown to the relay and cost nothing.
int CounterUnits(int mode)
{
    if (mode == 7)
        return 16;
    if (mode == 8)
        return 5;
    return mode < 7 ? 14 : 0;
}

PasteCost CostOf(const CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::Pulse: case BlockType::RisingEdge: case BlockType::FallingEdge: case BlockType::Not:
        return FunctionCost(4);
    case BlockType::RSTrigger: case BlockType::Xor:
        return FunctionCost(6);
    case BlockType::DataRegister:
        return FunctionCost(6, 1);
    case BlockType::Timer: {
        const int mode = static_cast<const CTimer&>(block).m_nMode;
        // A twin flash timer asks for two numbers, so with one timer number free PasteFits refuses
        // it, 2 being more than 1.
        return FunctionCost(TimerUnits(mode), mode == CTimer::kTwinFlashMode ? 2 : 1);
    }
    case BlockType::Counter:
        return FunctionCost(CounterUnits(static_cast<const CCounter&>(block).m_nMode), 1);
    case BlockType::Rtc:
        return FunctionCost(static_cast<const CRTC&>(block).m_nMode == 4 ? 5 : 11, 1);
    case BlockType::AnalogCompare:
        return FunctionCost(static_cast<const CAnalogCompare&>(block).m_nMode == 5 ? 5 : 12, 1);
    case BlockType::And: case BlockType::AndEdge: case BlockType::Nand: case BlockType::NandEdge:
    case BlockType::Or: case BlockType::Nor:
        return FunctionCost(8);
    case BlockType::AddSubtract: case BlockType::MulDiv:
        return FunctionCost(11, 1);
    case BlockType::Pid: case BlockType::Multiplexer:
        return FunctionCost(17, 1);
    case BlockType::Ramp:
        return FunctionCost(23, 1);
    case BlockType::Modbus:
        return FunctionCost(12, 1);
    case BlockType::TruthTable:
        return FunctionCost(12);
    default:
        // A block without a family must ask for 0 numbers here, because AddClipboardTo uses the
        // family as an array index whenever the number is above 0.
        return PasteCost{false, 0, PasteFamilyOf(block) >= 0 ? 1 : 0};
    }
}

// Numbers a paste can take: the free count, but never a marked number.
int Available(const COperandFamily& family)
{
    // A zero entry is an unmarked number. The count and the marks are kept separately, so the
    // lower one decides: 3 counted free with 2 unmarked gives 2.
    const int unmarked = int(std::count(family.m_used.begin(), family.m_used.end(), BYTE(0)));
    return std::min(family.m_nFree, unmarked);
}

} // namespace

int PasteFamilyOf(const CItemBase& block)
{
    const int family = NumberFamilyOf(block.m_nType);
    return family >= 0 ? family : CResourceTable::FamilyOfOperandType(block.m_nType);
}

bool IsFastCounter(const CItemBase& block)
{
    if (block.m_nType != BlockType::Counter)
        return false;
    const int mode = static_cast<const CCounter&>(block).m_nMode;
    return mode > 5 && mode != 8;
}

PasteTotals AddClipboardTo(int functionBlocks, int memory, int fastCounters)
{
    PasteTotals totals;
    totals.functionBlocks = functionBlocks;
    totals.memory = memory;
    totals.fastCounters = fastCounters;
    for (const auto& item : g_ClipItems) {
        const PasteCost cost = CostOf(*item);
        totals.functionBlocks += cost.functionBlock ? 1 : 0;
        totals.memory += cost.units;
        totals.fastCounters += IsFastCounter(*item) ? 1 : 0;
        if (cost.numbers > 0)
            totals.families[PasteFamilyOf(*item)] += cost.numbers;
    }
    return totals;
}

bool PasteFits(const PasteTotals& totals, const CResourceTable& table, int blockLimit, int memoryBudget,
               int fastCounterAllowance)
{
    for (int family = 0; family < CResourceTable::FAMILY_COUNT; ++family) {
        const int asked = totals.families[family];
        // A family the buffer asks nothing of is passed over, so it cannot refuse the paste even
        // if its free count stands below zero.
        if (asked > 0 && asked > Available(table.GetFamily(family)))
            return false;
    }
    // The totals already include the clipboard, so reaching a limit exactly still fits.
    return totals.functionBlocks <= blockLimit && totals.memory <= memoryBudget
        && totals.fastCounters <= std::min(kFastCounterMost, fastCounterAllowance);
}
