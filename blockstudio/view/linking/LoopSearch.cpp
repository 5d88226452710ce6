// Whether a new link would close a loop of switching signals through
// function blocks: the search walks upstream from the block on the output
// side of the link and looks for the block on its input side.
#include "view/linking/CLinkRules.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"

namespace {

// The function block codes run from the pulse relay to the truth table.
bool IsLoopFunctionBlock(int type)
{
    return type >= BlockType::Pulse && type <= BlockType::TruthTable;
}

// How many leading inputs of a block carry its switching signals; the search
// follows only those.
int SwitchingInputCount(int type, int mode)
{
    switch (type) {
    case BlockType::Pulse: case BlockType::Rtc: case BlockType::AnalogCompare: case BlockType::Not:
    case BlockType::DataRegister: case BlockType::AddSubtract: case BlockType::MulDiv:
    case BlockType::Pid: case BlockType::Modbus:
        return 1;
    case BlockType::RSTrigger:
    case BlockType::Xor:
        return 2;
    case BlockType::Timer:
        return mode == 0 || mode == 4 || mode == 6 || mode == 7 ? 1 : 2;
    case BlockType::Counter:
        return mode == 7 ? 2 : 3;
    case BlockType::And: case BlockType::AndEdge: case BlockType::Nand: case BlockType::NandEdge:
    case BlockType::Or: case BlockType::Nor: case BlockType::Multiplexer: case BlockType::Ramp:
        return 3;
    case BlockType::TruthTable:
        return 4;
    default:
        return 0;
    }
}

// Only a block's first output carries the signal the search follows.
bool IsFollowedPin(const CPin& pin)
{
    return pin.m_nDirection != 1 || pin.m_strLabel == "0";
}

} // namespace

BOOL CLinkRules::FindLoop(const CPin& a, const CPin& b, const CString& target)
{
    std::set<CString> entered;
    return FindLoopFrom(a, b, target, entered);
}

// A diagram read from a file or linked without the rules can already hold a
// loop; the search enters each block once, so it ends on any diagram. A block
// entered before has had all its upstream paths searched already.
BOOL CLinkRules::FindLoopFrom(const CPin& a, const CPin& b, const CString& target,
                              std::set<CString>& entered)
{
    if (!IsFollowedPin(a) || !IsFollowedPin(b))
        return FALSE;
    const CItemBase* blockA = LastItemNamed(m_Items, a.m_strOwner);
    const CItemBase* blockB = LastItemNamed(m_Items, b.m_strOwner);
    if (!blockA || !blockB || !IsLoopFunctionBlock(blockA->m_nType)
        || !IsLoopFunctionBlock(blockB->m_nType)) {
        return FALSE;
    }
    const CItemBase& outputBlock = a.m_nDirection == 1 ? *blockA : *blockB;
    if (!entered.insert(outputBlock.m_strName).second)
        return FALSE;

    const int followed = SwitchingInputCount(outputBlock.m_nType, LinkModeOf(outputBlock));
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin& input = m_Pins.m_pins[i];
        if (input.m_strOwner != outputBlock.m_strName || input.m_nDirection != 0
            || LabelValue(input.m_strLabel) > followed || !input.m_bConnected) {
            continue;
        }
        if (input.m_strSource == target)
            return TRUE;
        if (FindLoopThroughSource(input, target, entered))
            return TRUE;
    }
    return FALSE;
}

// A split pair stands for the block whose output feeds it, named in the
// label of its second point; a label of the form name "/" number names no
// block and ends the search there.
BOOL CLinkRules::FindLoopThroughSource(const CPin& input, const CString& target,
                                       std::set<CString>& entered)
{
    CString sourceBlock = input.m_strSource;
    CString sourceLabel = "0";
    if (IsSplitPointName(sourceBlock)) {
        const CItemBase* split = m_Items.FindByName(sourceBlock);
        sourceBlock = split ? split->m_strLabel : CString();
        if (sourceBlock == target)
            return TRUE;
        sourceLabel.Empty();   // every output of the block behind the pair
    }
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin& output = m_Pins.m_pins[i];
        if (output.m_strOwner != sourceBlock || output.m_nDirection != 1)
            continue;
        if (!sourceLabel.IsEmpty() && output.m_strLabel != sourceLabel)
            continue;
        if (FindLoopFrom(input, output, target, entered))
            return TRUE;
    }
    return FALSE;
}
