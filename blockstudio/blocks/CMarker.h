#pragma once
// Marker M, an internal bit.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CMarker : public CSimpleBlock<CMarker, BlockType::Marker> {
    DECLARE_SERIAL(CMarker)
};
