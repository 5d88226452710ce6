#pragma once
// OR gate.
#include "blocks/CSimpleBlock.h"

class COR : public CSimpleBlock<COR, 28> {
    DECLARE_SERIAL(COR)
};
