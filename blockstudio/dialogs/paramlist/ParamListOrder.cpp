#include "dialogs/paramlist/ParamListOrder.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CProgramDiagram.h"
#include "dialogs/blocks/OperandIndex.h"
#include "models/COperandFamily.h"
#include "models/CResourceTable.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The operand families in the order the list shows them.
const int kFamilyOrder[] = {
    CResourceTable::FAMILY_I,  CResourceTable::FAMILY_AI, CResourceTable::FAMILY_V,   CResourceTable::FAMILY_AT,
    CResourceTable::FAMILY_HSI, CResourceTable::FAMILY_Q, CResourceTable::FAMILY_X,   CResourceTable::FAMILY_Z,
    CResourceTable::FAMILY_Y,  CResourceTable::FAMILY_L,  CResourceTable::FAMILY_H,   CResourceTable::FAMILY_M,
    CResourceTable::FAMILY_N,  CResourceTable::FAMILY_AQ, CResourceTable::FAMILY_P,   CResourceTable::FAMILY_S,
};

// The block indexes a walk covers: the selection, or every block.
std::vector<int> Candidates(const CParamListScope& scope)
{
    const CProgramDiagram& diagram = *scope.pDiagram;
    std::vector<int> items;
    if (scope.bSelectionOnly) {
        items.assign(diagram.m_SelItems.begin(), diagram.m_SelItems.end());
    } else {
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

// The constants' blocks (High, Low) by the number after their prefix.
void AppendConstants(const CParamListScope& scope, const char* prefix, std::deque<int>& order)
{
    const CString start(prefix);
    std::vector<std::pair<int, int>> found;   // number, item index
    for (int index : Candidates(scope)) {
        const CItemBase* item = ItemAt(scope, index);
        if (item && item->m_nType != BlockType::SplitPoint && item->m_strName.Left(start.GetLength()) == start)
            found.emplace_back(std::atoi(item->m_strName.Mid(start.GetLength())), index);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : found)
        order.push_back(entry.second);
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
    for (int n = 1; n < scope.nFunctionBlockLimit; ++n) {
        CString name;
        name.Format("B%03d", n);
        const int item = FindParamListItem(scope, name);
        if (item >= 0)
            order.push_back(item);
    }
}

int FindParamListItem(const CParamListScope& scope, const CString& name)
{
    for (int index : Candidates(scope)) {
        const CItemBase* item = ItemAt(scope, index);
        if (item && item->m_nType != BlockType::SplitPoint && item->m_strName == name)
            return index;
    }
    return -1;
}

std::deque<int> BuildParamListOrder(const CParamListScope& scope)
{
    std::deque<int> order;
    if (!scope.pDiagram)
        return order;
    for (int family : kFamilyOrder)
        AppendFamilyBlocks(scope, family, order);
    AppendConstants(scope, "High", order);
    AppendConstants(scope, "Low", order);
    AppendFunctionBlocks(scope, order);
    return order;
}
