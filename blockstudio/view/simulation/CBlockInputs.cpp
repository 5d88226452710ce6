/*
 * Turns a block's input label into a pin through the evaluation index, then pulls the value of the
 * block feeding that pin, which may evaluate that block first.
 */
#include "view/simulation/CBlockInputs.h"

#include "view/CTamblePCView.h"

CBlockInputs::CBlockInputs(CTamblePCView& view, const CEvaluationIndex::Entry& entry)
    : m_view(view), m_entry(entry)
{
}

CPin* CBlockInputs::PinAt(int pinIndex) const
{
    if (pinIndex < 0 || pinIndex >= int(m_view.m_Pins.m_pins.size()))
        return nullptr;
    return &m_view.m_Pins.m_pins[size_t(pinIndex)];
}

Signal CBlockInputs::ReadPin(CPin* pin, int unwired)
{
    if (!pin)
        return {unwired, unwired};
    // The cast drops the fraction, so 0.7 reads as 0. The default is stored in the pin too, so an
    // unwired pin does not keep an old value.
    Signal signal{unwired, unwired};
    if (pin->m_bConnected)
        signal = {int(m_view.m_Evaluation.GetSourceValue(pin->m_strSource)), pin->m_nPrevValue};
    pin->m_nValue = signal.now;
    return signal;
}

Signal CBlockInputs::Read(int label, int unwired)
{
    return ReadPin(PinAt(m_view.m_Evaluation.m_EvalIndex.InputPin(m_entry, label)), unwired);
}

Signal CBlockInputs::ReadFirst(int unwired)
{
    return ReadPin(PinAt(m_entry.firstInput), unwired);
}

bool CBlockInputs::IsConnected(int label)
{
    const CPin* pin = PinAt(m_view.m_Evaluation.m_EvalIndex.InputPin(m_entry, label));
    return pin && pin->m_bConnected;
}
