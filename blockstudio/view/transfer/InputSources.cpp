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
    driven.output = pins.FindPin(input->m_nSourcePin);
    return driven;
}

bool ResolveSplitPointSource(const CItemList& items, CString& source)
{
    if (!IsSplitPointName(source))
        return true;
    const CItemBase* split = items.FindByName(source);
    if (!split)
        return false;
    source = split->m_strLabel;
    return true;
}
