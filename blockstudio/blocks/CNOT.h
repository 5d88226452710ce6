#pragma once
// Inverter.
// A new one has no type code until a factory or the file reader sets it.
#include "blocks/CSimpleBlock.h"

class CNOT : public CSimpleBlock<CNOT> {
    DECLARE_SERIAL(CNOT)
};
