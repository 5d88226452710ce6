/*
 * Block fixed to type High, with a constructor of its own.
 */
#pragma once
// Constant high input.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CHighInput : public CSimpleBlock<CHighInput, BlockType::High> {
    DECLARE_SERIAL(CHighInput)

public:
    CHighInput();
};
