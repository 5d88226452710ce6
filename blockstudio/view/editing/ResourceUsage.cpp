// The operands and the relay program memory a diagram takes: the operand
// allocation table recomputed from the blocks or given back block by block,
// and the function-block and memory totals the relay's limits are held
// against.
#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CRTC.h"
#include "models/CResourceTable.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "blocks/function/CTimer.h"

namespace {
// What one block takes: numbers of a family, program memory, a place among
// the function blocks.
struct BlockUsage {
    int family = -1;        // family whose numbers it takes, -1 none
    // Only the first numberCount entries mean anything; the rest stay 0 and must not be marked or
    // released.
    int numbers[2] = {0, 0};
    int numberCount = 0;    // numbers taken from the family
    int bytes = 0;
    bool functionBlock = false;
};

// A family of -1 leaves numberCount at 0, whatever number was passed. With a family the block
// takes exactly one number; TimerUsage adds the second for a twin timer.
BlockUsage FunctionBlock(int bytes, int family = -1, int number = 0)
{
    BlockUsage usage;
    usage.functionBlock = true;
    usage.bytes = bytes;
    usage.family = family;
    if (family >= 0) {
        usage.numbers[0] = number;
        usage.numberCount = 1;
    }
    return usage;
}

BlockUsage TimerUsage(const CTimer& timer)
{
    // In mode 6 the timer holds two numbers of the same family. Both have to be listed, because
    // marking and releasing go through this list, and a number left out would look free while the
    // timer still uses it.
    if (timer.m_nMode == 6) {
        BlockUsage usage = FunctionBlock(12, CResourceTable::FAMILY_TIMER, timer.m_nNumber);
        usage.numbers[1] = timer.m_nNumber2;
        usage.numberCount = 2;
        return usage;
    }
    return FunctionBlock(timer.m_nMode == 7 ? 5 : 10, CResourceTable::FAMILY_TIMER, timer.m_nNumber);
}

int CounterBytes(int mode)
{
    if (mode == 7)
        return 16;
    return mode == 8 ? 5 : 14;
}

// Modes are the stored values; the cheap rows are the modes each block
// shows as 0.
BlockUsage UsageOf(const CItemBase& block)
{
    // The one table behind rebuilding, counting, pricing and releasing, so a changed row changes
    // all four alike. The casts rely on m_nType matching the object's class.
    switch (block.m_nType) {
    case BlockType::Pulse: case BlockType::Not:
        return FunctionBlock(4);
    case BlockType::RSTrigger: case BlockType::Xor:
        return FunctionBlock(6);
    case BlockType::And: case BlockType::AndEdge: case BlockType::Nand: case BlockType::NandEdge:
    case BlockType::Or: case BlockType::Nor:
        return FunctionBlock(8);
    case BlockType::Timer:
        return TimerUsage(static_cast<const CTimer&>(block));
    case BlockType::Counter: {
        const auto& counter = static_cast<const CCounter&>(block);
        return FunctionBlock(CounterBytes(counter.m_nMode), CResourceTable::FAMILY_COUNTER, counter.m_nNumber);
    }
    case BlockType::Rtc: {
        const auto& clock = static_cast<const CRTC&>(block);
        return FunctionBlock(clock.m_nMode == 4 ? 5 : 11, CResourceTable::FAMILY_RTC, clock.m_nNumber);
    }
    case BlockType::AnalogCompare: {
        const auto& compare = static_cast<const CAnalogCompare&>(block);
        return FunctionBlock(compare.m_nMode == 5 ? 5 : 12, CResourceTable::FAMILY_COMPARE, compare.m_nNumber);
    }
    case BlockType::DataRegister:
        return FunctionBlock(6, CResourceTable::FAMILY_DR, static_cast<const CDR&>(block).m_nNumber);
    case BlockType::AddSubtract:
        return FunctionBlock(11, CResourceTable::FAMILY_AS, static_cast<const CArithmeticBlock&>(block).m_nNumber);
    case BlockType::MulDiv:
        return FunctionBlock(11, CResourceTable::FAMILY_MD, static_cast<const CArithmeticBlock&>(block).m_nNumber);
    case BlockType::Pid:
        return FunctionBlock(17, CResourceTable::FAMILY_PID, static_cast<const CPID&>(block).m_nNumber);
    case BlockType::Multiplexer:
        return FunctionBlock(17, CResourceTable::FAMILY_MX, static_cast<const CMX&>(block).m_nNumber);
    case BlockType::Ramp:
        return FunctionBlock(23, CResourceTable::FAMILY_AR, static_cast<const CAR&>(block).m_nNumber);
    case BlockType::Modbus:   // MODBUS blocks keep their numbers like every other numbered block
        return FunctionBlock(12, CResourceTable::FAMILY_MU, static_cast<const CMU&>(block).m_nNumber);
    case BlockType::TruthTable:
        return FunctionBlock(12);
    default:
        // Types with no row, the operand blocks among them, get an empty usage: no family, no
        // memory and no place among the function blocks.
        return BlockUsage();
    }
}

// An operand block takes the number its name stands at in the family's
// names list; a name not in the list takes nothing.
void MarkOperandBlock(CResourceTable& table, int family, const CItemBase& block)
{
    COperandFamily& operands = table.GetFamily(family);
    const int position = operands.FindName(block.m_strName);
    if (position < 0)
        return;
    --operands.m_nFree;
    // Positions count from 0 and numbers from 1, so the first name in the list marks number 1.
    operands.SetUsed(position + 1, TRUE);
}

// The usage must name a family, since it serves as an index here; the caller tests for that. A
// twin timer lowers the free count by 2 and marks both of its numbers.
void MarkFunctionBlock(CResourceTable& table, const BlockUsage& usage)
{
    COperandFamily& numbers = table.GetFamily(usage.family);
    numbers.m_nFree -= usage.numberCount;
    for (int i = 0; i < usage.numberCount; ++i)
        numbers.SetUsed(usage.numbers[i], TRUE);
}

// Every block of the list's count, never past its end.
template <typename Visit>
void ForEachBlock(const CItemList& list, Visit visit)
{
    for (int i = 0; i < list.m_nCount && i < int(list.m_items.size()); ++i)
        visit(*list.m_items[size_t(i)]);
}

// A number outside the family, or one not marked, gives nothing back.
void ReleaseNumber(COperandFamily& family, int number)
{
    // The test keeps the free count in step with the marks: releasing the same number twice raises
    // the count only once. It also absorbs the 0 that ReleaseBlockOperands passes for an operand
    // name not in the list.
    if (!family.IsUsed(number))
        return;
    family.SetUsed(number, FALSE);
    ++family.m_nFree;
}

// Must name the same modes as IsFastCounterMode in PlacingDialogs.cpp, which raises the document's
// total when such a counter is placed.
bool IsHighModeCounter(const CItemBase& block)
{
    if (block.m_nType != BlockType::Counter)
        return false;
    const int mode = static_cast<const CCounter&>(block).m_nMode;
    return mode == 6 || mode == 7;
}
} // namespace

// Recomputes the allocation and the view's totals from the block list alone. Without a document or
// a table the function blocks and the memory are still totalled, and only the marking is left out.
void CResourceUsage::RebuildResourceUsage()
{
    CTamblePCDoc* document = m_View.GetDocument();
    CResourceTable* table = document ? document->m_pResourceTable.get() : nullptr;
    if (document) {
        // The reset has to come before the walk, because marking only subtracts from the free
        // counts; on top of old marks each block would be counted again.
        document->ResetOperandAllocation();
        document->m_nHighModeCounters = 0;
    }
    m_View.m_nFunctionBlocks = 0;
    m_View.m_nProgramMemory = 0;
    ForEachBlock(m_View.m_Items, [&](const CItemBase& block) {
        const int operandFamily = CResourceTable::FamilyOfOperandType(block.m_nType);
        if (table && operandFamily >= 0)
            MarkOperandBlock(*table, operandFamily, block);
        const BlockUsage usage = UsageOf(block);
        // An operand block has had its number marked above and leaves here, so the totals below
        // cover function blocks only.
        if (!usage.functionBlock)
            return;
        if (table && usage.family >= 0)
            MarkFunctionBlock(*table, usage);
        ++m_View.m_nFunctionBlocks;
        m_View.m_nProgramMemory += usage.bytes;
        if (document && IsHighModeCounter(block))
            ++document->m_nHighModeCounters;
    });
}

// Counts from the list on each call and leaves m_nFunctionBlocks alone; a caller that wants the
// view's total refreshed stores the result itself, as FitsProgramLimits does.
int CResourceUsage::CountFunctionBlocks() const
{
    int count = 0;
    ForEachBlock(m_View.m_Items, [&](const CItemBase& block) { count += UsageOf(block).functionBlock ? 1 : 0; });
    return count;
}

// Sums the list afresh, like CountFunctionBlocks. An And, an RSTrigger and a timer in mode 7 give
// 8 + 6 + 5 = 19.
int CResourceUsage::EstimateProgramMemory() const
{
    int units = 0;
    ForEachBlock(m_View.m_Items, [&](const CItemBase& block) { units += ProgramMemoryOf(block); });
    return units;
}

// Needs nothing but the block, so it can also price one that is not in the list yet, which is how
// FitsProgramLimits asks whether a new block fits.
int CResourceUsage::ProgramMemoryOf(const CItemBase& block)
{
    return UsageOf(block).bytes;
}

// Gives back what one block holds in the allocation table and in the document's counter total. The
// block need not be in the list, and the view's function-block and memory totals are not adjusted
// here.
void CResourceUsage::ReleaseBlockOperands(const CItemBase& block)
{
    CTamblePCDoc* document = m_View.GetDocument();
    CResourceTable* table = document ? document->m_pResourceTable.get() : nullptr;
    if (!table)
        return;
    const int operandFamily = CResourceTable::FamilyOfOperandType(block.m_nType);
    if (operandFamily >= 0) {
        COperandFamily& operands = table->GetFamily(operandFamily);
        // A name that is not found comes back below 0, so adding 1 gives 0 and nothing is
        // released.
        ReleaseNumber(operands, operands.FindName(block.m_strName) + 1);
    }
    const BlockUsage usage = UsageOf(block);
    if (usage.family >= 0) {
        for (int i = 0; i < usage.numberCount; ++i)
            ReleaseNumber(table->GetFamily(usage.family), usage.numbers[i]);
    }
    // This step does not depend on whether a number was marked, so call the method once for each
    // block removed; another call for the same counter would lower the total again. The document
    // exists here, since the table was reached through it.
    if (IsHighModeCounter(block))
        --document->m_nHighModeCounters;
}
