// Up and Down while browsing an element page's fields: the cursor goes
// round the fields the page shows, in row order, and lands on the first
// digit or letter of the field.
#include "view/panel/keys/ElementPageView.h"

#include "view/CQM5LADDERView.h"

#include <vector>

using ElementFields::Field;
using ElementFields::Step;

namespace {

constexpr int kEditorPage = 1;

// The fields the cursor can reach: those of the page's mode that show
// something, the name's kind letter only where the element can be chosen.
std::vector<const Field*> ShownFields(const ElementPageView& page)
{
    const bool nameInRing = page.view.m_nPanelPage != kEditorPage;
    std::vector<const Field*> ring;
    for (const Field& field : page.Fields()) {
        if (field.step == Step::Name ? nameInRing : page.BelongsToMode(field) && page.Shows(field))
            ring.push_back(&field);
    }
    return ring;
}

// An element in mode 0 without parameters keeps the cursor on its mode.
bool OnlyTheMode(const ElementPageView& page, const std::vector<const Field*>& ring)
{
    if (page.Mode() != 0)
        return false;
    for (const Field* field : ring)
        if (field->step != Step::Mode && field->step != Step::Name)
            return false;
    return true;
}

// The field the cursor is in; otherwise the first field after the cursor
// (Down) or the last before it (Up) stands in for the one left.
int CurrentIndex(const ElementPageView& page, const std::vector<const Field*>& ring, bool up)
{
    const int row = page.CursorRow();
    const int column = page.CursorColumn();
    const int count = int(ring.size());
    for (int i = 0; i < count; ++i)
        if (ring[i]->row == row && column >= ring[i]->first && column <= ring[i]->last)
            return i;
    const auto before = [&](const Field* field) { return field->row < row || (field->row == row && field->last < column); };
    int after = 0;
    while (after < count && before(ring[after]))
        ++after;
    // Stepping from `after - 1` down lands on `after`; from `after` up
    // lands on `after - 1`.
    return up ? after % count : (after - 1 + count) % count;
}

} // namespace

void MoveToElementField(const ElementPageView& page, bool up)
{
    CQM5LADDERView& v = page.view;
    const std::vector<const Field*> ring = ShownFields(page);
    if (!ring.empty() && !OnlyTheMode(page, ring)) {
        const int count = int(ring.size());
        const int index = CurrentIndex(page, ring, up);
        const Field& next = *ring[(index + (up ? count - 1 : 1)) % count];
        v.m_nLcdCursor = page.origin + 16 * next.row + page.LandingColumn(next);
    }
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
}
