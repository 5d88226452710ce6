/*
 * Carries states set outside the evaluation into the view and its blocks. LinkFamily turns a
 * family code into a name prefix and a state array, and SetOperand uses that pair to write the
 * table entry first and then the matching block.
 */
#include "view/simulation/OperandStates.h"

#include "blocks/CItemBase.h"
#include "view/CTamblePCView.h"
#include "view/simulation/SimulationLookup.h"

#include <iterator>

namespace {

template <class Table>
OperandFamily Family(const char* letter, Table& states)
{
    return {letter, {states, int(std::size(states))}};
}

} // namespace

OperandFamily LinkFamily(CTamblePCView& view, int family)
{
    switch (family) {
    case 0: return Family("I", view.m_anInputState);
    case 1: return Family("X", view.m_anXState);
    case 2: return Family("Q", view.m_anQState);
    case 3: return Family("Y", view.m_anYState);
    case 4: return Family("M", view.m_anMState);
    case 5: return Family("N", view.m_anNState);
    default: return {"", {nullptr, 0}};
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
    int* state = family.table.Entry(number);
    // A number outside the table stops here, so its block is not changed either.
    if (!state)
        return;
    *state = value;
    // Names are hexadecimal: number 26 of family M looks for "M1A".
    if (CItemBase* item = FindItem(view, OperandName(family.letter, number)))
        SetValueFromOutside(*item, value);
}
