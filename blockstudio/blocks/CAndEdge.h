#pragma once
// AND gate with edge.
#include "blocks/CSimpleBlock.h"

class CAndEdge : public CSimpleBlock<CAndEdge, 25> {
    DECLARE_SERIAL(CAndEdge)
};
