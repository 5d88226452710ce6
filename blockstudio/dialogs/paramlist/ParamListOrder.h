#pragma once
// Blocks by the names a model gives them, for the lists that show what a
// model can have (the HMI editor's references): each family's names come
// from the allocation table, so every operand the model has is found (M10
// and up, I09 and I0A where the inputs skip numbers), and the function
// blocks up to the block limit. Split points are never listed. (The
// Parameters List shows the printed list's order of every block.)
#include "core/CString.h"

#include <deque>

class CModelType;
class CProgramDiagram;
class CResourceTable;

struct CParamListScope {
    const CProgramDiagram* pDiagram = nullptr;
    const CModelType* pModel = nullptr;
    const CResourceTable* pResources = nullptr;
    bool bSelectionOnly = false;   // only the selected blocks
    int nFunctionBlockLimit = 0;   // function blocks B001 up to this one
};

// The item index of the listed block of that name (split points excluded,
// in selection mode among the selected blocks only); -1 for none.
int FindParamListItem(const CParamListScope& scope, const CString& name);
// Appends the blocks of the family's names, in number order up to the
// model's count.
void AppendFamilyBlocks(const CParamListScope& scope, int family, std::deque<int>& order);
// Appends the function blocks B001 up to the limit, by number.
void AppendFunctionBlocks(const CParamListScope& scope, std::deque<int>& order);
