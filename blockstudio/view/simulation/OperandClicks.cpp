#include "view/simulation/OperandClicks.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"

#include <iterator>

namespace {

template <size_t N>
StateTable Table(int (&states)[N])
{
    return {states, int(std::size(states))};
}

} // namespace

CString OperandName(const char* prefix, int number)
{
    CString name;
    name.Format("%s%.2X", prefix, number);
    return name;
}

StateTable StatesOfType(CTamblePCView& view, int type)
{
    switch (type) {
    case BlockType::Input: return Table(view.m_anInputState);
    case BlockType::XInput: return Table(view.m_anXState);
    case BlockType::Marker: return Table(view.m_anMState);
    case BlockType::NMarker: return Table(view.m_anNState);
    case BlockType::ZInput: return Table(view.m_anZState);
    default: return {nullptr, 0};
    }
}

// The evaluation leaves a block alone while this mark, set by whatever gave
// it its value from outside, stays on until the next cycle begins.
bool IsSetOutsideEvaluation(const CItemBase& item)
{
    return item.m_bEvaluating != 0;
}
