#pragma once
// Extension input X.
#include "blocks/CSimpleBlock.h"

class CX : public CSimpleBlock<CX, 6> {
    DECLARE_SERIAL(CX)
};
