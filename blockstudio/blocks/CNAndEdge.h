#pragma once
// NAND gate with edge. Its constructor writes the clock's code (22); the
// factories and the file reader set its own (27).
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CNAndEdge : public CSimpleBlock<CNAndEdge, BlockType::Rtc> {
    DECLARE_SERIAL(CNAndEdge)
};
