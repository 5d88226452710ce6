/*
 * Starts with the Nand code and clones through CSimpleBlock's NewCopy.
 */
#pragma once
// NAND gate.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CNAnd : public CSimpleBlock<CNAnd, BlockType::Nand> {
    DECLARE_SERIAL(CNAnd)
};
