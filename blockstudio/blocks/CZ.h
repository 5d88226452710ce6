#pragma once
// Key input Z: a front key of the relay used as an input.
#include "blocks/CSimpleBlock.h"

class CZ : public CSimpleBlock<CZ, 32> {
    DECLARE_SERIAL(CZ)
};
