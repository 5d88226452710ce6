#pragma once
// The relay model codes behind the model indices of program files. A file
// stores the index of its model in the model table of the edition that
// wrote it; the brand word at the head of the file says which edition's
// table that was. The code is what ties the models of different tables
// together: the same one-byte code the relay itself reports.
#include "core/CString.h"
#include "core/Types.h"

// The relay model code of model `modelIndex` in the table of the brand: 0
// for an index the table does not hold, and a code of no model of ours for
// every index of a brand not known.
BYTE BrandModelCode(const CString& brandWord, int modelIndex);
// The index in the edition's model table of the model with the code; -1
// when the edition has no such model. An edition word not known takes
// every code as model 0.
int EditionModelIndex(const CString& editionWord, BYTE modelCode);
