// The pre-step of every evaluation: the block's value becomes its previous
// value, and blocks that take numbers from their wires or from the view's
// tables fetch them before their rule runs.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"
#include "blocks/CItemBase.h"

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

void CTamblePCView::PrepareBlockInputs(int index)
{
    if (!m_EvalIndex.IsBuiltFor(m_Items, m_Pins))
        BuildEvaluationIndex();
    if (index < 0 || index >= m_EvalIndex.Size())
        return;
    CEvaluationIndex::Entry& entry = m_EvalIndex.At(index);
    const bool firstRunInCycle = !entry.prepared;
    entry.prepared = true;
    CItemBase& block = *entry.item;
    block.m_nPrevValue = block.m_nValue;
    switch (block.m_nType) {
    case BlockType::Marker:
        PrepareMarker(*this, block, firstRunInCycle);
        break;
    case BlockType::AnalogInput:
        PrepareAnalogInput(*this, block);
        break;
    default:
        break;
    }
}
