#pragma once
// Extension input X.
#include "CSimpleBlock.h"

class CX : public CSimpleBlock<CX, 6> {
    DECLARE_SERIAL(CX)
};
