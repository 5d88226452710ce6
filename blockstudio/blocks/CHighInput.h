#pragma once
// Constant high input.
#include "blocks/CSimpleBlock.h"

class CHighInput : public CSimpleBlock<CHighInput, 14> {
    DECLARE_SERIAL(CHighInput)

public:
    CHighInput();
};
