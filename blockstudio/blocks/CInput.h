#pragma once
// Digital input I of the relay.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CInput : public CSimpleBlock<CInput, BlockType::Input> {
    DECLARE_SERIAL(CInput)
};
