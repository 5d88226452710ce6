#pragma once
// Digital input I of the relay.
#include "CSimpleBlock.h"

class CInput : public CSimpleBlock<CInput, 2> {
    DECLARE_SERIAL(CInput)
};
