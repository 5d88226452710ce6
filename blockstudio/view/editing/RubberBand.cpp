// The rubber band: a press on empty sheet starts it, the moves stretch it,
// and the release adds every block, comment and wire it touches to the
// selection.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"

#include "ui/MouseCapture.h"

void CTamblePCView::StretchRubberBand(CPoint point)
{
    m_ptBandEnd = point;
    Redraw(TRUE);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

namespace {

template <class T>
T& Deref(T& object)
{
    return object;
}

template <class T>
T& Deref(T* object)
{
    return *object;
}

// Adds each object that is not yet selected and that the test takes.
template <class Object, class Touches>
bool AddTouched(std::deque<Object>& objects, int count, std::deque<int>& selected, int& selectedCount,
                Touches touches)
{
    bool added = false;
    for (int i = 0; i < count && i < int(objects.size()); ++i) {
        auto& ref = Deref(objects[size_t(i)]);
        if (ref.m_bSelected || !touches(ref))
            continue;
        ref.m_bSelected = 1;
        selected.push_back(i);
        ++selectedCount;
        added = true;
    }
    return added;
}

} // namespace

void CTamblePCView::EndRubberBand(CPoint up)
{
    m_ptBandEndDiagram = up;
    // A band released where it started is a plain click.
    if (up == m_ptBandStartDiagram)
        return;
    const CRect band(m_ptBandStartDiagram.x, m_ptBandStartDiagram.y, up.x, up.y);
    bool added = AddTouched(m_Items.m_items, m_Items.m_nCount, m_SelItems, m_nSelItemCount,
                            [&](const CItemBase& block) { return block.IntersectsRect(band); });
    added |= AddTouched(m_Comments.m_comments, m_Comments.m_nCount, m_SelComments, m_nSelCommentCount,
                        [&](const CComment& comment) { return comment.IntersectsRect(band); });
    added |= AddTouched(m_Wires.m_wires, m_Wires.m_nCount, m_SelWires, m_nSelWireCount,
                        [&](const CWire& wire) { return wire.IsInRect(band, m_Pins); });
    if (added)
        m_bHasSelection = 1;
}
