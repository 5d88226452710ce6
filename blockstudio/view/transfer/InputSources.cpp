/*
 * Finds what feeds a block's inputs, one ordinal at a time or all connected ones, and replaces a
 * split point's name by the label that names its source.
 */
#include "view/transfer/InputSources.h"

#include "blocks/CItemBase.h"
#include "diagram/CItemList.h"
#include "diagram/CPin.h"
#include "diagram/CPinList.h"

namespace {

bool IsSplitPointName(const CString& name)
{
    return !name.IsEmpty() && name[0] >= '1' && name[0] <= '9';
}

} // namespace

DrivenInput FindDrivenInput(CPinList& pins, const CString& blockName, int ordinal)
{
    CString label;
    label.Format("%d", ordinal);
    DrivenInput driven;
    const CPin* input = pins.FindInputPin(blockName, label);
    if (!input || input->m_strSource.IsEmpty())
        return driven;
    driven.input = input;
    // The result is passed on as found, so callers test output before they use it.
    driven.output = pins.FindPin(input->m_nSourcePin);
    return driven;
}

std::vector<const CPin*> ConnectedInputsOf(const CPinList& pins, const CString& blockName)
{
    // The pointers refer to the list's own pins and must not outlive a change to it.
    std::vector<const CPin*> inputs;
    for (int i = 0; i < pins.m_nCount; ++i) {
        const CPin& pin = pins.m_pins[i];
        if (pin.m_strOwner == blockName && pin.m_nDirection == 0 && !pin.m_strSource.IsEmpty())
            inputs.push_back(&pin);
    }
    return inputs;
}

bool ResolveSplitPointSource(const CItemList& items, CString& source)
{
    if (!IsSplitPointName(source))
        return true;
    const CItemBase* split = items.FindByName(source);
    if (!split)
        return false;
    // One step only: a label that itself begins with a digit is not followed.
    source = split->m_strLabel;
    return true;
}
