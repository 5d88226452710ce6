#pragma once
// A plain block of a type at a place, for the block tests.
#include "blocks/CItemBase.h"

#include <memory>

inline std::unique_ptr<CItemBase> MakeBlock(int type, const char* name, int x, int y)
{
    auto block = std::make_unique<CItemBase>();
    block->m_nType = type;
    block->m_strName = name;
    block->m_nX = x;
    block->m_nY = y;
    return block;
}
