#pragma once
// Constant low input.
#include "blocks/CSimpleBlock.h"

class CLowInput : public CSimpleBlock<CLowInput, 15> {
    DECLARE_SERIAL(CLowInput)

public:
    CLowInput();
};
