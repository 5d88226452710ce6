#pragma once
// Key input Z: a front key of the relay used as an input.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CZ : public CSimpleBlock<CZ, BlockType::ZInput> {
    DECLARE_SERIAL(CZ)
};
