#pragma once
// NOR gate.
#include "blocks/CSimpleBlock.h"

class CNOR : public CSimpleBlock<CNOR, 29> {
    DECLARE_SERIAL(CNOR)
};
