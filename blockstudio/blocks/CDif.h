#pragma once
// Rising edge.
// A new one has no type code until a factory or the file reader sets it.
#include "blocks/CSimpleBlock.h"

class CDif : public CSimpleBlock<CDif> {
    DECLARE_SERIAL(CDif)
};
