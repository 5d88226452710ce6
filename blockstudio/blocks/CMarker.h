#pragma once
// Marker M, an internal bit.
#include "blocks/CSimpleBlock.h"

class CMarker : public CSimpleBlock<CMarker, 8> {
    DECLARE_SERIAL(CMarker)
};
