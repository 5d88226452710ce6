#pragma once
// Pulse relay.
// A new one has no type code until a factory or the file reader sets it.
#include "blocks/CSimpleBlock.h"

class CPulse : public CSimpleBlock<CPulse> {
    DECLARE_SERIAL(CPulse)
};
