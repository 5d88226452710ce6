// The pre-step of every evaluation: the block's value becomes its previous
// value, and blocks that take numbers from their wires or from the view's
// tables fetch them before their rule runs.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"
#include "blocks/CItemBase.h"
#include "view/simulation/SimulationRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

// System markers: "31" is on in the first cycle of a run, "32" changes
// every cycle.
void PrepareMarker(CTamblePCView& view, CItemBase& marker, bool firstRunInCycle)
{
    const CString number = marker.m_strName.Right(2);
    if (number == "31" && view.m_bFirstCycle)
        marker.m_nValue = 1;
    if (number == "32" && firstRunInCycle)
        marker.m_nValue = !marker.m_nValue;
}

// The analog input takes the value the tool windows set for its channel
// (the last two characters of its name, hexadecimal).
void PrepareAnalogInput(CTamblePCView& view, CItemBase& block)
{
    auto* input = dynamic_cast<CAinput*>(&block);
    if (!input)
        return;
    const int channel = int(std::strtol(block.m_strName.Right(2).c_str(), nullptr, 16));
    if (channel >= 1 && channel <= CProgramDiagram::kAnalogChannels)
        input->m_fValue = view.m_fAnalogIn[channel - 1];
}

} // namespace

bool FetchPinNumber(CTamblePCView& view, const CString& name, int pin, int width, int low,
                    int high, int& value)
{
    const int number = view.GetInputPinValue(name, pin, width);
    if (number == -1)
        return false;
    value = std::max(low, std::min(number, high));
    return true;
}

void PrepareItem(CTamblePCView& view, int index, bool withCommonPart)
{
    if (!view.m_Evaluation.m_EvalIndex.IsBuiltFor(view.m_Items, view.m_Pins))
        view.m_Evaluation.BuildEvaluationIndex();
    if (index < 0 || index >= view.m_Evaluation.m_EvalIndex.Size())
        return;
    CEvaluationIndex::Entry& entry = view.m_Evaluation.m_EvalIndex.At(index);
    const bool firstRunInCycle = !entry.prepared;
    entry.prepared = true;
    CItemBase& block = *entry.item;
    if (withCommonPart)
        block.m_nPrevValue = block.m_nValue;
    switch (block.m_nType) {
    case BlockType::Marker:
        PrepareMarker(view, block, firstRunInCycle);
        break;
    case BlockType::AnalogInput:
        PrepareAnalogInput(view, block);
        break;
    case BlockType::Timer:
        PrepareTimer(view, block);
        break;
    case BlockType::Counter:
        PrepareCounter(view, block);
        break;
    case BlockType::AnalogCompare:
        PrepareComparator(view, block);
        break;
    case BlockType::DataRegister:
        PrepareDataRegister(view, block, index);
        break;
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp:
    case BlockType::Modbus:
        PrepareNumberBlock(view, block);
        break;
    case BlockType::AqOutput:
        PrepareAnalogOutput(view, block);
        break;
    case BlockType::VInput:
        PrepareVInput(view, block);
        break;
    case BlockType::Pwm:
        PreparePwm(view, block);
        break;
    default:
        break;
    }
}

void CBlockEvaluation::PrepareBlockInputs(int index)
{
    PrepareItem(m_View, index, true);
}
