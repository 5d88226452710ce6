#pragma once
// Output Q of the relay.
// A new one has no type code until a factory or the file reader sets it.
#include "blocks/CSimpleBlock.h"

class COutput : public CSimpleBlock<COutput> {
    DECLARE_SERIAL(COutput)
};
