// Rules of the inputs, outputs, markers, constants and logic gates.
#include "view/simulation/SimulationRules.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/CSplitBlock.h"
#include "view/CTamblePCView.h"
#include "view/simulation/CBlockInputs.h"

#include <cstdlib>

namespace {

// Outputs, markers, HMI and data-link blocks follow their first input; with
// no wire they keep the value they have.
int FollowFirstInput(CBlockInputs& inputs)
{
    return inputs.ReadFirst(inputs.Block().m_nValue).now;
}

int EdgeRule(CBlockInputs& inputs)
{
    const Signal x = inputs.ReadFirst(0);
    const bool rising = x.previous == 0 && x.now != 0;
    switch (inputs.Block().m_nType) {
    case BlockType::Pulse:
        return rising ? !inputs.Block().m_nPrevValue : inputs.Block().m_nPrevValue;
    case BlockType::RisingEdge:
        return rising;
    default:
        return x.previous != 0 && x.now == 0;
    }
}

int SetResetRule(CBlockInputs& inputs)
{
    const int set = inputs.Read(1, 0).now;
    const int reset = inputs.Read(2, 0).now;
    if (reset)
        return 0;   // reset wins
    return set ? 1 : inputs.Block().m_nPrevValue;
}

int XorRule(CBlockInputs& inputs)
{
    return inputs.Read(1, 0).now != inputs.Read(2, 0).now;
}

// The AND family: unwired inputs count as on, now and before.
int AndRule(CBlockInputs& inputs)
{
    bool all = true;
    bool allBefore = true;
    for (int label = 1; label <= 3; ++label) {
        const Signal in = inputs.Read(label, 1);
        all = all && in.now != 0;
        allBefore = allBefore && in.previous != 0;
    }
    switch (inputs.Block().m_nType) {
    case BlockType::And:
        return all;
    case BlockType::AndEdge:
        return allBefore ? 0 : all;
    case BlockType::Nand:
        return !all;
    default:
        return allBefore ? !all : 0;
    }
}

int OrRule(CBlockInputs& inputs)
{
    bool any = false;
    for (int label = 1; label <= 3; ++label)
        any = inputs.Read(label, 0).now != 0 || any;
    return inputs.Block().m_nType == BlockType::Or ? any : !any;
}

// An unwired NOT reads as on, so it gives 0.
int NotRule(CBlockInputs& inputs)
{
    return inputs.ReadFirst(1).now == 0;
}

// The first point of a split pair passes on its source's value; its partner,
// named one higher, the first point's.
int SplitPointRule(CBlockInputs& inputs)
{
    const auto* split = dynamic_cast<const CSplitBlock*>(&inputs.Block());
    if (split && split->m_nKind != 0) {
        CString first;
        first.Format("%d", atoi(split->m_strName.c_str()) - 1);
        return int(inputs.View().m_Evaluation.EvaluateBlock(first));
    }
    return inputs.ReadFirst(0).now;
}

} // namespace

int LogicRule(CBlockInputs& inputs)
{
    CItemBase& block = inputs.Block();
    switch (block.m_nType) {
    case BlockType::Input:
    case BlockType::XInput:
    case BlockType::ZInput:
        return block.m_nValue;
    case BlockType::Output:
    case BlockType::YOutput:
    case BlockType::Marker:
    case BlockType::NMarker:
    case BlockType::DataLink:
        return FollowFirstInput(inputs);
    case BlockType::Hmi:
        // The panel sees a message that has just come on or gone off.
        block.m_nPrevValue = block.m_nValue;
        return FollowFirstInput(inputs);
    case BlockType::High:
        return 1;
    case BlockType::Pulse:
    case BlockType::RisingEdge:
    case BlockType::FallingEdge:
        return EdgeRule(inputs);
    case BlockType::RSTrigger:
        return SetResetRule(inputs);
    case BlockType::Xor:
        return XorRule(inputs);
    case BlockType::And:
    case BlockType::AndEdge:
    case BlockType::Nand:
    case BlockType::NandEdge:
        return AndRule(inputs);
    case BlockType::Or:
    case BlockType::Nor:
        return OrRule(inputs);
    case BlockType::Not:
        return NotRule(inputs);
    case BlockType::SplitPoint:
        return SplitPointRule(inputs);
    default:
        return 0;   // constants off, V and AT inputs, AQ and codes without a rule
    }
}
