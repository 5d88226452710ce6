#include "view/simulation/OperandStates.h"

#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"
#include "view/simulation/SimulationLookup.h"

#include <iterator>

OperandFamily LinkFamily(CTamblePCView& view, int family)
{
    switch (family) {
    case 0:
        return {"I", view.m_anInputState, int(std::size(view.m_anInputState))};
    case 1:
        return {"X", view.m_anXState, int(std::size(view.m_anXState))};
    case 2:
        return {"Q", view.m_anQState, int(std::size(view.m_anQState))};
    case 3:
        return {"Y", view.m_anYState, int(std::size(view.m_anYState))};
    case 4:
        return {"M", view.m_anMState, int(std::size(view.m_anMState))};
    case 5:
        return {"N", view.m_anNState, int(std::size(view.m_anNState))};
    default:
        return {"", nullptr, 0};
    }
}

void SetValueFromOutside(CItemBase& item, int value)
{
    item.m_bEvaluating = 1;
    item.m_nPrevValue = item.m_nValue;
    item.m_nValue = value;
}

void SetOperand(CTamblePCView& view, const OperandFamily& family, int number, int value)
{
    if (!family.states || number < 1 || number > family.size)
        return;
    family.states[number - 1] = value;
    CString name;
    name.Format("%s%.2X", family.letter, number);
    if (CItemBase* item = FindItem(view, name))
        SetValueFromOutside(*item, value);
}
