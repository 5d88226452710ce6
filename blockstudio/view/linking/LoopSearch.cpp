// Whether a new link would close a loop of switching signals through
// function blocks: the search walks upstream from the block on the output
// side of the link and looks for the block on its input side.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"

namespace {

const int kFirstFunctionBlock = 16;
const int kLastFunctionBlock = 58;

bool IsLoopFunctionBlock(int type)
{
    return type >= kFirstFunctionBlock && type <= kLastFunctionBlock;
}

// How many leading inputs of a block carry its switching signals; the search
// follows only those.
int SwitchingInputCount(int type, int mode)
{
    switch (type) {
    case 16: case 22: case 23: case 31: case 39: case 50: case 51: case 52: case 57:
        return 1;
    case 17:
    case 30:
        return 2;
    case 20:
        return mode == 0 || mode == 4 || mode == 6 || mode == 7 ? 1 : 2;
    case 21:
        return mode == 7 ? 2 : 3;
    case 24: case 25: case 26: case 27: case 28: case 29: case 53: case 54:
        return 3;
    case 58:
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

BOOL CTamblePCView::FindLoop(const CPin& a, const CPin& b, const CString& target)
{
    std::set<CString> entered;
    return FindLoopFrom(a, b, target, entered);
}

// A diagram read from a file or linked without the rules can already hold a
// loop; the search enters each block once, so it ends on any diagram. A block
// entered before has had all its upstream paths searched already.
BOOL CTamblePCView::FindLoopFrom(const CPin& a, const CPin& b, const CString& target,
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
BOOL CTamblePCView::FindLoopThroughSource(const CPin& input, const CString& target,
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
