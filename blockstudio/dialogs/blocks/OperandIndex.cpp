/*
 * Limits a family's names to as many as the model offers and finds a name's index within that
 * limit.
 */
#include "dialogs/blocks/OperandIndex.h"

#include "models/CModelType.h"
#include "models/COperandFamily.h"
#include "models/CResourceTable.h"

#include <algorithm>

int OperandCount(const CModelType* pModel, const CResourceTable* pResources, int family)
{
    if (!pModel || !pResources)
        return 0;
    const COperandFamily& pool = pResources->GetFamily(family);
    const int size = std::min(pool.GetSize(), int(pool.m_names.size()));
    return std::max(0, std::min(CResourceTable::GetModelCount(*pModel, family), size));
}

int FindOperandIndex(const CModelType* pModel, const CResourceTable* pResources, int family, const CString& name)
{
    if (!pResources)
        return -1;
    const int index = pResources->GetFamily(family).FindName(name);
    // With 8 of 16 names offered, a name at index 8 gives -1; without a model the count is 0 and
    // no name is found.
    return index < OperandCount(pModel, pResources, family) ? index : -1;
}
