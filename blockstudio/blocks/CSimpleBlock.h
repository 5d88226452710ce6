#pragma once
// Base of the block kinds that keep nothing of their own beyond the common
// fields (inputs, outputs, markers, constants, gates, edges and latches).
// The constructor writes the kind's constructor code, which for some kinds
// is none (0) or not the block's own code: a block has its right code only
// once a factory, the file reader or a clone has set it. The clone is a new
// block of the kind carrying the common fields.
#include "blocks/CItemBase.h"

template <class Block, int kConstructorCode = 0>
class CSimpleBlock : public CItemBase {
public:
    CSimpleBlock() { m_nType = kConstructorCode; }
    CItemBase* Clone() const override { return NewCopy<Block>(); }
};
