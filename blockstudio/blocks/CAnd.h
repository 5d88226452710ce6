#pragma once
// AND gate.
// A new one has no type code until a factory or the file reader sets it.
#include "blocks/CSimpleBlock.h"

class CAnd : public CSimpleBlock<CAnd> {
    DECLARE_SERIAL(CAnd)
};
