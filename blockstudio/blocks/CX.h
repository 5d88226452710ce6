/*
 * Starts with the XInput code and clones through CSimpleBlock's NewCopy.
 */
#pragma once
// Extension input X.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CX : public CSimpleBlock<CX, BlockType::XInput> {
    DECLARE_SERIAL(CX)
};
