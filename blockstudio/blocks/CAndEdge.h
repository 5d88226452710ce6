#pragma once
// AND gate with edge.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CAndEdge : public CSimpleBlock<CAndEdge, BlockType::AndEdge> {
    DECLARE_SERIAL(CAndEdge)
};
