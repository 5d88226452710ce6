#pragma once
// AND gate with edge.
#include "CSimpleBlock.h"

class CAndEdge : public CSimpleBlock<CAndEdge, 25> {
    DECLARE_SERIAL(CAndEdge)
};
