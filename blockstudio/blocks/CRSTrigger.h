#pragma once
// RS trigger, a latch with set and reset inputs.
// A new one has no type code until a factory or the file reader sets it.
#include "blocks/CSimpleBlock.h"

class CRSTrigger : public CSimpleBlock<CRSTrigger> {
    DECLARE_SERIAL(CRSTrigger)
};
