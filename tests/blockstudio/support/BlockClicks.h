#pragma once
// Where a user clicks on a block of the view: the client point over the
// middle of its symbol at the view's zoom and scroll position.
#include "core/CPoint.h"

class CItemBase;
class CTamblePCView;

CPoint ClientPointOfBlock(CTamblePCView& view, const CItemBase& block);
