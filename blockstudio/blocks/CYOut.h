#pragma once
// Extension output Y.
// A new one has no type code until a factory or the file reader sets it.
#include "blocks/CSimpleBlock.h"

class CYOut : public CSimpleBlock<CYOut> {
    DECLARE_SERIAL(CYOut)
};
