#pragma once
// N marker, an internal bit of the second marker family. It has no
// run-time class record of its own and reports that of CItemBase.
#include "blocks/BlockTypes.h"
#include "blocks/CSimpleBlock.h"

class CNMarker : public CSimpleBlock<CNMarker, BlockType::NMarker> {};
