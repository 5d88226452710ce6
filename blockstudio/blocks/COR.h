/*
 * Starts with the Or code and clones through CSimpleBlock's NewCopy.
 */
#pragma once
// OR gate.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class COR : public CSimpleBlock<COR, BlockType::Or> {
    DECLARE_SERIAL(COR)
};
