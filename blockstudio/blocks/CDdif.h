#pragma once
// Falling edge.
// A new one has no type code until a factory or the file reader sets it.
#include "blocks/CSimpleBlock.h"

class CDdif : public CSimpleBlock<CDdif> {
    DECLARE_SERIAL(CDdif)
};
