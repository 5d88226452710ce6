/*
 * Finds blocks by the names a model can give them and appends their item indexes in name order,
 * whatever their order in the diagram. Both Append functions generate names one after another and
 * look each up through FindParamListItem, leaving out names no block has. They add to the deque
 * without clearing it, so a caller can chain several calls into one order. The scope's diagram
 * must be set, as it is used without a test.
 */
#include "dialogs/paramlist/ParamListOrder.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CProgramDiagram.h"
#include "dialogs/blocks/OperandIndex.h"
#include "models/COperandFamily.h"
#include "models/CResourceTable.h"

#include <vector>

namespace {

// The block indexes a walk covers: the selection, or every block.
std::vector<int> Candidates(const CParamListScope& scope)
{
    const CProgramDiagram& diagram = *scope.pDiagram;
    std::vector<int> items;
    if (scope.bSelectionOnly) {
        items.assign(diagram.m_SelItems.begin(), diagram.m_SelItems.end());
    } else {
        // Both the count and the vector's size bound the walk, so an index past either is not
        // offered.
        for (int i = 0; i < diagram.m_Items.m_nCount && size_t(i) < diagram.m_Items.m_items.size(); ++i)
            items.push_back(i);
    }
    return items;
}

const CItemBase* ItemAt(const CParamListScope& scope, int index)
{
    const auto& items = scope.pDiagram->m_Items.m_items;
    return index >= 0 && size_t(index) < items.size() ? items[size_t(index)] : nullptr;
}

} // namespace

void AppendFamilyBlocks(const CParamListScope& scope, int family, std::deque<int>& order)
{
    if (!scope.pResources)
        return;
    const COperandFamily& pool = scope.pResources->GetFamily(family);
    const int count = OperandCount(scope.pModel, scope.pResources, family);
    for (int i = 0; i < count; ++i) {
        const int item = FindParamListItem(scope, pool.m_names[size_t(i)]);
        if (item >= 0)
            order.push_back(item);
    }
}

void AppendFunctionBlocks(const CParamListScope& scope, std::deque<int>& order)
{
    for (int n = 1; n <= scope.nFunctionBlockLimit; ++n) {
        CString name;
        // Three digits with leading zeros: 7 looks for B007 and 120 for B120.
        name.Format("B%03d", n);
        const int item = FindParamListItem(scope, name);
        if (item >= 0)
            order.push_back(item);
    }
}

int FindParamListItem(const CParamListScope& scope, const CString& name)
{
    // If two blocks share a name, the first candidate wins; in selection mode that is the one
    // earlier in the selection.
    for (int index : Candidates(scope)) {
        const CItemBase* item = ItemAt(scope, index);
        if (item && item->m_nType != BlockType::SplitPoint && item->m_strName == name)
            return index;
    }
    return -1;
}
