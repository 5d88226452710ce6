#pragma once
// Digital input I of the relay.
#include "blocks/CSimpleBlock.h"

class CInput : public CSimpleBlock<CInput, 2> {
    DECLARE_SERIAL(CInput)
};
