#pragma once
// NAND gate.
#include "blocks/CSimpleBlock.h"

class CNAnd : public CSimpleBlock<CNAnd, 26> {
    DECLARE_SERIAL(CNAnd)
};
