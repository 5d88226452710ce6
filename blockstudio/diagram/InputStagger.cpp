/*
 * Finds the pin's block by name, then turns the first character of the label into an offset.
 */
#include "diagram/InputStagger.h"

#include "blocks/CItemBase.h"
#include "blocks/InputPinCounts.h"
#include "diagram/CItemList.h"
#include "diagram/CPin.h"
#include "diagram/DiagramLookup.h"

namespace {

const int kStaggerStep = 10;

} // namespace

int InputStagger(const CPin& input, const CItemList& items)
{
    const CItemBase* owner = LastItemNamed(items, input.m_strOwner);
    if (!owner || input.m_strLabel.IsEmpty())
        return 0;
    const int k = input.m_strLabel[0] - '0';
    if (k < 1 || k > InputPinCount(owner->m_nType, LinkModeOf(*owner)))
        return 0;
    // Label "1" gives 0 and label "3" gives 20.
    return kStaggerStep * (k - 1);
}
