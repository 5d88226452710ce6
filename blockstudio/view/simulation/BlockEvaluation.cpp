// The evaluation frame of the simulation: a block is found by name through
// the evaluation index, prepared, and evaluated by the rule of its kind at
// most once per cycle; the blocks feeding it are evaluated first.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"
#include "blocks/CHSInput.h"
#include "blocks/CItemBase.h"
#include "view/simulation/CBlockInputs.h"
#include "view/simulation/SimulationRules.h"

// Replaces all entries, so an Entry pointer or reference obtained earlier must not be used after
// this call.
void CBlockEvaluation::BuildEvaluationIndex()
{
    m_EvalIndex.Build(m_View.m_Items, m_View.m_Pins);
}

void CBlockEvaluation::BeginEvaluationCycle()
{
    if (!m_EvalIndex.IsBuiltFor(m_View.m_Items, m_View.m_Pins))
        BuildEvaluationIndex();
    // Only the flags are reset. The stored values must survive, because the pre-step turns them
    // into previous values and loops of wires read them.
    for (int i = 0; i < m_EvalIndex.Size(); ++i) {
        CItemBase& item = *m_EvalIndex.At(i).item;
        item.m_bEvaluated = 0;
        item.m_bEvaluating = 0;
    }
    m_EvalIndex.ClearPrepared();
}

namespace {

// GetSourceValue reads these types without evaluating them, so a loop of wires through a marker or
// output ends there, and the reader gets the value stored at that moment.
bool IsStoredOnly(int type)
{
    return type == BlockType::Output || type == BlockType::YOutput || type == BlockType::Marker
        || type == BlockType::NMarker;
}

// These types go to EvaluateFunctionBlock, which reads their inputs itself, and do not reach
// ApplyRule.
bool IsFunctionBlock(int type)
{
    return type == BlockType::AddSubtract || type == BlockType::MulDiv || type == BlockType::Pid
        || type == BlockType::Ramp || type == BlockType::TruthTable;
}

int ApplyRule(CBlockInputs& inputs)
{
    switch (inputs.Block().m_nType) {
    case BlockType::Timer:
        return TimerRule(inputs);
    case BlockType::Counter:
        return CounterRule(inputs);
    case BlockType::Rtc:
        return ClockRule(inputs);
    case BlockType::AnalogCompare:
        return ComparatorRule(inputs);
    case BlockType::DataRegister:
        return DataRegisterRule(inputs);
    case BlockType::Multiplexer:
        return MultiplexerRule(inputs);
    case BlockType::Modbus:
        return EnableRule(inputs);
    case BlockType::Pwm:
        return PwmRule(inputs);
    case BlockType::Shift:
        return ShiftRule(inputs);
    // Any type without a case of its own, outputs and markers included, is treated as logic.
    default:
        return LogicRule(inputs);
    }
}

} // namespace

float CBlockEvaluation::EvaluateBlock(CString name)
{
    if (!m_EvalIndex.IsBuiltFor(m_View.m_Items, m_View.m_Pins))
        BuildEvaluationIndex();
    CEvaluationIndex::Entry* entry = m_EvalIndex.Find(name);
    if (!entry)
        return 0.0f;
    CItemBase& item = *entry->item;
    if (item.m_bEvaluated)
        return float(item.m_nValue);
    if (item.m_bEvaluating) {
        // Set this cycle by another mechanism, or reached again through a
        // loop of wires while it is being evaluated: its value stands.
        item.m_bEvaluated = 1;
        return float(item.m_nValue);
    }
    // Must come before the result is stored, since it saves the present value as the previous one.
    PrepareBlockInputs(entry->index);
    // Analog and high-speed inputs return their own number without being marked evaluated, so each
    // further read in the cycle repeats the pre-step.
    if (item.m_nType == BlockType::AnalogInput) {
        const auto* input = dynamic_cast<const CAinput*>(&item);
        return input ? input->m_fValue : 0.0f;
    }
    if (item.m_nType == BlockType::HighSpeedInput) {
        const auto* input = dynamic_cast<const CHSInput*>(&item);
        return input ? float(input->m_nFrequency) : 0.0f;
    }
    // Set before the inputs are read, because reading them evaluates the feeding blocks. Without
    // it a loop from A to B and back to A would recurse without end.
    item.m_bEvaluating = 1;
    CBlockInputs inputs(m_View, *entry);
    const int result = IsFunctionBlock(item.m_nType) ? EvaluateFunctionBlock(item)
                                                     : ApplyRule(inputs);
    item.m_bEvaluating = 0;
    // If a loop already marked the block evaluated with its old value, the new result still
    // replaces that value here.
    item.m_nValue = result;
    item.m_bEvaluated = 1;
    return float(result);
}

float CBlockEvaluation::GetSourceValue(CString name)
{
    if (!m_EvalIndex.IsBuiltFor(m_View.m_Items, m_View.m_Pins))
        BuildEvaluationIndex();
    const CEvaluationIndex::Entry* entry = m_EvalIndex.Find(name);
    if (!entry)
        return 0.0f;
    if (IsStoredOnly(entry->item->m_nType))
        return float(entry->item->m_nValue);
    return EvaluateBlock(name);
}
