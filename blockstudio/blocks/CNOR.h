#pragma once
// NOR gate.
#include "CSimpleBlock.h"

class CNOR : public CSimpleBlock<CNOR, 29> {
    DECLARE_SERIAL(CNOR)
};
