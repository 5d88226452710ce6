/*
 * Starts with the Nor code and clones through CSimpleBlock's NewCopy.
 */
#pragma once
// NOR gate.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CNOR : public CSimpleBlock<CNOR, BlockType::Nor> {
    DECLARE_SERIAL(CNOR)
};
