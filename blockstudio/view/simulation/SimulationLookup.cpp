/*
 * Finds blocks and pins for the simulation and decides whether a wire may show its source's state.
 * Each lookup first asks whether the evaluation index was built for the present block and pin
 * lists; if so it answers from the index, otherwise it walks the lists. Callers need not know
 * which way was taken, and get nullptr when nothing matches.
 */
#include "view/simulation/SimulationLookup.h"

#include "view/CTamblePCView.h"

namespace {

bool IndexCurrent(const CTamblePCView& view)
{
    return view.m_Evaluation.m_EvalIndex.IsBuiltFor(view.m_Items, view.m_Pins);
}

CPin* PinAt(CTamblePCView& view, int index)
{
    // The index reports a missing pin as a negative place.
    return index < 0 ? nullptr : &view.m_Pins.m_pins[size_t(index)];
}

} // namespace

CItemBase* FindItem(CTamblePCView& view, const CString& name)
{
    if (!IndexCurrent(view))
        return view.m_Items.FindByName(name);
    const CEvaluationIndex::Entry* entry = view.m_Evaluation.m_EvalIndex.Find(name);
    return entry ? entry->item : nullptr;
}

CPin* FindInput(CTamblePCView& view, const CString& owner, int label)
{
    if (!IndexCurrent(view)) {
        CString text;
        text.Format("%d", label);
        return view.m_Pins.FindInputPin(owner, text);
    }
    const CEvaluationIndex::Entry* entry = view.m_Evaluation.m_EvalIndex.Find(owner);
    return entry ? PinAt(view, view.m_Evaluation.m_EvalIndex.InputPin(*entry, label)) : nullptr;
}

const CPin* FindPinByNumber(CTamblePCView& view, int number)
{
    if (!IndexCurrent(view))
        return view.m_Pins.FindPin(number);
    return PinAt(view, view.m_Evaluation.m_EvalIndex.PinByNumber(number));
}

bool WireShowsSourceState(CTamblePCView& view, const CWire& wire)
{
    if (wire.m_strSource.Find("Ai") >= 0 || wire.m_strSource.Find("HS-I") >= 0)
        return false;
    const CPin* pin = FindPinByNumber(view, wire.m_nSourcePin);
    // A source pin that cannot be found does not keep the wire from showing the state.
    return !(pin && pin->m_nDirection == 1 && pin->m_strLabel != "0");
}
