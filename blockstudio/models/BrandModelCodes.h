#pragma once
// The relay model code of the model table's entry: the one-byte code a relay
// reports for its model; 0 for an index the suite's table does not list.
#include "core/Types.h"

BYTE RelayModelCode(int modelIndex);
