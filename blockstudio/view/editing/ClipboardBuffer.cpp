/*
 * Holds the editor's process-wide clipboard and works out which parts of it a paste can bring
 * back. CopySelection fills the block, pin, comment and wire lists and then has the two keep lists
 * rebuilt; CPasteJob walks those keep lists as indexes into the blocks and wires, so they must be
 * rebuilt after either list changes. Blocks are looked up by name, and a split point is judged
 * together with its partner, their wires and the blocks their labels name. Before a paste the
 * content is shifted in place.
 */
#include "view/editing/ClipboardBuffer.h"

#include "blocks/BlockTypes.h"
#include "blocks/CSplitBlock.h"
#include "diagram/DiagramLookup.h"

#include <algorithm>

std::deque<std::unique_ptr<CItemBase>> g_ClipItems;
std::deque<CPin> g_ClipPins;
std::deque<CComment> g_ClipComments;
std::deque<CWire> g_ClipWires;
std::deque<int> g_ClipSplitKeep;
std::deque<int> g_ClipWireKeep;
int g_bClipHasContent = 0;
BYTE g_ClipCharPoints[CProgramDiagram::kCharPointBytes] = {};

namespace {

// The last copied block of that name (names are unique); -1 when none.
int ClipItemIndex(const CString& name)
{
    for (int k = int(g_ClipItems.size()) - 1; k >= 0; --k) {
        if (g_ClipItems[size_t(k)]->m_strName == name)
            return k;
    }
    return -1;
}

// The cast is unchecked, so the caller must already know that the point is a split block.
int KindOf(const CItemBase& point)
{
    return static_cast<const CSplitBlock&>(point).m_nKind;
}

// For a point whose label value is 12, step 1 gives "13"; from there step -1 leads back to "12".
CString NeighbourName(const CString& name, int step)
{
    CString text;
    text.Format("%d", LabelValue(name) + step);
    return text;
}

// The lower right corner of a comment's box, in diagram units.
CPoint CommentFarCorner(const CComment& comment)
{
    // A zoom that is zero, negative or not a number cannot scale the box, which then counts as its
    // corner alone. Otherwise a text 120 wide at zoom 2 reaches 60 units to the right.
    if (!(comment.m_fZoom > 0.0f))
        return CPoint(comment.m_nX, comment.m_nY);
    return CPoint(comment.m_nX + int(float(comment.m_rcText.Width()) / comment.m_fZoom),
                  comment.m_nY + int(float(comment.m_rcText.Height()) / comment.m_fZoom));
}

// The first point of a pair carries the signal in, the second hands it on;
// both labels name the blocks at the ends.
BOOL PairPastable(const CItemBase& first, const CItemBase& second)
{
    return ClipHasWireEnd(first.m_strName, FALSE) && ClipHasWireEnd(second.m_strName, TRUE)
        && ClipHasItemNamed(SplitLabelName(first.m_strLabel))
        && ClipHasItemNamed(SplitLabelName(second.m_strLabel));
}

} // namespace

CString SplitLabelName(const CString& label)
{
    // "B03/2" gives "B03"; a label without a slash is the name itself.
    const int slash = label.Find('/');
    return slash < 0 ? label : label.Left(slash);
}

BOOL ClipHasItemNamed(const CString& name)
{
    return ClipItemIndex(name) >= 0;
}

BOOL ClipHasWireEnd(const CString& name, BOOL atSource)
{
    return std::any_of(g_ClipWires.begin(), g_ClipWires.end(), [&](const CWire& wire) {
        return (atSource ? wire.m_strSource : wire.m_strTarget) == name;
    });
}

BOOL IsSplitPointPastable(int k)
{
    if (k < 0 || size_t(k) >= g_ClipItems.size())
        return FALSE;
    const CItemBase& point = *g_ClipItems[size_t(k)];
    const bool first = KindOf(point) == 0;
    const int partner = ClipItemIndex(NeighbourName(point.m_strName, first ? 1 : -1));
    if (partner < 0 || g_ClipItems[size_t(partner)]->m_nType != BlockType::SplitPoint)
        return FALSE;
    const CItemBase& other = *g_ClipItems[size_t(partner)];
    // The first point is passed first whichever half was asked about, so the two halves of a pair
    // get the same answer.
    return first ? PairPastable(point, other) : PairPastable(other, point);
}

BOOL IsWirePastable(int k)
{
    if (k < 0 || size_t(k) >= g_ClipWires.size())
        return FALSE;
    const CWire& wire = g_ClipWires[size_t(k)];
    const int source = ClipItemIndex(wire.m_strSource);
    const int target = ClipItemIndex(wire.m_strTarget);
    if (source < 0 || target < 0)
        return FALSE;
    if (IsSplitPointName(wire.m_strSource))
        return IsSplitPointPastable(source);
    if (IsSplitPointName(wire.m_strTarget))
        return IsSplitPointPastable(target);
    return TRUE;
}

void RebuildClipKeepLists()
{
    g_ClipSplitKeep.clear();
    for (int k = 0; k < int(g_ClipItems.size()); ++k) {
        // The type is tested first because IsSplitPointPastable reads the block as a split block.
        if (g_ClipItems[size_t(k)]->m_nType == BlockType::SplitPoint && IsSplitPointPastable(k))
            g_ClipSplitKeep.push_back(k);
    }
    g_ClipWireKeep.clear();
    for (int k = 0; k < int(g_ClipWires.size()); ++k) {
        if (IsWirePastable(k))
            g_ClipWireKeep.push_back(k);
    }
}

// A block reaches 64 units right of and below its corner. The content stays
// on the largest sheet, eight pages each way; the paste grows the sheet to
// hold it.
void OffsetClipboard(int dx, int dy, int pageWidth, int pageHeight)
{
    const int kBlockReach = 64;
    const int kSheetPages = 8;
    CPoint far(0, 0);
    for (const auto& item : g_ClipItems) {
        far.x = std::max(far.x, item->m_nX);
        far.y = std::max(far.y, item->m_nY);
    }
    // Only block corners are in here so far; comments are added afterwards because they bring
    // their own far corner.
    far += CPoint(kBlockReach, kBlockReach);
    for (const CComment& comment : g_ClipComments) {
        const CPoint corner = CommentFarCorner(comment);
        far.x = std::max(far.x, corner.x);
        far.y = std::max(far.y, corner.y);
    }
    // With pages 1000 wide the limit is 8000: content reaching 7980 and asked to move 50 moves
    // only 20.
    if (dx + far.x >= kSheetPages * pageWidth)
        dx = kSheetPages * pageWidth - far.x;
    if (dy + far.y > kSheetPages * pageHeight)
        dy = kSheetPages * pageHeight - far.y;
    // Built after the limits are applied, so bends move exactly as far as the blocks and pins.
    const CPoint by(dx, dy);
    for (auto& item : g_ClipItems) {
        item->m_nX += dx;
        item->m_nY += dy;
    }
    for (CPin& pin : g_ClipPins) {
        pin.m_nX += dx;
        pin.m_nY += dy;
    }
    for (CComment& comment : g_ClipComments) {
        comment.m_nX += dx;
        comment.m_nY += dy;
    }
    for (CWire& wire : g_ClipWires) {
        for (CPoint& bend : wire.m_points)
            bend += by;
    }
}

CPoint ClipboardTopLeft()
{
    // The first corner is taken as it is; a minimum against a starting (0, 0) would hide a content
    // that begins at (120, 80).
    bool first = true;
    CPoint corner;
    auto take = [&](int x, int y) {
        corner = first ? CPoint(x, y) : CPoint(std::min(corner.x, x), std::min(corner.y, y));
        first = false;
    };
    for (const auto& item : g_ClipItems)
        take(item->m_nX, item->m_nY);
    for (const CComment& comment : g_ClipComments)
        take(comment.m_nX, comment.m_nY);
    return corner;
}
