/*
 * Starts out with the Low code and exactly one pin.
 */
#pragma once
// Constant low input.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CLowInput : public CSimpleBlock<CLowInput, BlockType::Low> {
    DECLARE_SERIAL(CLowInput)

public:
    CLowInput();
};
