#pragma once
// XOR gate.
// A new one has no type code until a factory or the file reader sets it.
#include "blocks/CSimpleBlock.h"

class CXOR : public CSimpleBlock<CXOR> {
    DECLARE_SERIAL(CXOR)
};
