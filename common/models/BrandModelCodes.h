#pragma once
// The relay model code of the model table's entry: the one-byte code a relay
// reports for its model; 0 for an index the suite's table does not list.
#include "core/Types.h"

BYTE RelayModelCode(int modelIndex);
// Number of models in the suite's model table.
int RelayModelCount();

// The model code of a program for the model list's index, as RungStudio
// stores it in the document: the suite has one model table, so this is the
// same code the relay reports.
inline BYTE ModelCodeForEdition(int modelIndex) { return RelayModelCode(modelIndex); }
