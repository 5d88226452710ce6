// The left press on the diagram that places a block with the armed tool.
#include "view/CTamblePCView.h"

namespace {
// A block symbol is this many units square; a press nearer the sheet's
// right or bottom edge would put part of the block off the sheet.
const int kBlockSize = 60;
} // namespace

BOOL CTamblePCView::PlacingPress(CPoint at)
{
    const bool onSheet = at.x >= 0 && at.y >= 0 && at.x + kBlockSize <= m_nPagesAcross * m_nPageCellWidth
        && at.y + kBlockSize <= m_nPagesDown * m_nPageCellHeight;
    return onSheet && PlaceBlock(at.x, at.y);
}
