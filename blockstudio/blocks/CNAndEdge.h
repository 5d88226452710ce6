#pragma once
// NAND gate with edge. Its constructor writes code 22; the factories and
// the file reader set 27.
#include "blocks/CSimpleBlock.h"

class CNAndEdge : public CSimpleBlock<CNAndEdge, 22> {
    DECLARE_SERIAL(CNAndEdge)
};
