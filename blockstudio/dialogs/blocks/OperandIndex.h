#pragma once
// Where an operand name stands in its family of the allocation table: the
// lookup every operand dialog offers its caller.
#include "core/CString.h"

class CModelType;
class CResourceTable;

// How many names of the family the model offers (never more than the
// table holds).
int OperandCount(const CModelType* pModel, const CResourceTable* pResources, int family);
// The number index (number - 1) of the name among those names; -1 when it
// is not there, so that no caller takes a foreign name for number 1.
int FindOperandIndex(const CModelType* pModel, const CResourceTable* pResources, int family, const CString& name);
