// The dialog around its fitted controls: how far they reach, the buttons
// and spans that keep their place against its edges as it grows, and the
// controls moved and the dialog grown at last.
#include "ui/detail/FitLayout.h"
#include "ui/CWnd.h"
#include "ui/ScreenArea.h"
#include "ui/detail/WindowState.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
// The client extent that holds controls reaching further than before with
// `margin` beyond them; a dialog that shows only part of its controls on
// purpose keeps its size where nothing grew.
int Holding(int client, int reachBefore, int reachAfter, int margin)
{
    if (reachAfter <= reachBefore)
        return client;
    return std::max(client, reachAfter + margin);
}
} // namespace

CSize CFitLayout::Reach(BOOL before) const
{
    CSize reach(0, 0);
    for (size_t i = 0; i < m_placed.size(); ++i) {
        if (!m_placed[i].shown)
            continue;
        const CRect drawn = before ? m_placed[i].origin : Drawn(i);
        reach = CSize(std::max(reach.cx, drawn.right), std::max(reach.cy, drawn.bottom));
    }
    return reach;
}

CSize CFitLayout::ReachBefore() const
{
    return Reach(TRUE);
}

CSize CFitLayout::ReachAfter() const
{
    return Reach(FALSE);
}

BOOL CFitLayout::IsEdgeButton(size_t index) const
{
    const Placed& placed = m_placed[index];
    return placed.pushButton && placed.shown && placed.container < 0;
}

// How far the buttons of the dialog's last row move to the right as the
// dialog grows, each run of buttons close together on its own: all the way
// when the run stood nearer the dialog's right edge, half way when it stood
// in the middle, not at all when it stood at the left.
void CFitLayout::BottomRowShifts(CSize reach, int growth, std::vector<int>& shifts) const
{
    int left = INT_MAX;
    std::vector<size_t> row;
    for (size_t i = 0; i < m_placed.size(); ++i) {
        if (m_placed[i].shown)
            left = std::min(left, int(m_placed[i].origin.left));
        if (IsEdgeButton(i) && m_placed[i].origin.bottom >= reach.cy)
            row.push_back(i);
    }
    std::sort(row.begin(), row.end(),
              [this](size_t a, size_t b) { return m_placed[a].origin.left < m_placed[b].origin.left; });
    for (size_t first = 0, last = 0; first < row.size(); first = ++last) {
        while (last + 1 < row.size()
               && m_placed[row[last + 1]].origin.left - m_placed[row[last]].origin.right <= kButtonCluster)
            ++last;
        const int before = m_placed[row[first]].origin.left - left;
        const int after = reach.cx - m_placed[row[last]].origin.right;
        const int shift = std::abs(before - after) <= kCentredRow ? growth / 2 : (after < before ? growth : 0);
        for (size_t k = first; k <= last; ++k)
            shifts[row[k]] = shift;
    }
}

// Buttons at the dialog's right or bottom edge keep their place against it
// as it grows, so that they are not stranded inside it: the last row as a
// whole (see BottomRowShifts), and elsewhere the buttons that ended the
// controls to the right, with the buttons close beside them in their row.
void CFitLayout::KeepButtonsAtEdges(CSize growth)
{
    const CSize reach = ReachBefore();
    std::vector<int> bottomRowShifts(m_placed.size(), 0);
    BottomRowShifts(reach, growth.cx, bottomRowShifts);
    std::vector<BOOL> atRight(m_placed.size(), FALSE), atBottom(m_placed.size(), FALSE);
    for (size_t i = 0; i < m_placed.size(); ++i) {
        atBottom[i] = IsEdgeButton(i) && m_placed[i].origin.bottom >= reach.cy;
        atRight[i] = IsEdgeButton(i) && !atBottom[i] && m_placed[i].origin.right >= reach.cx - kSpacing;
    }
    for (BOOL added = TRUE; added;) {
        added = FALSE;
        for (size_t i = 0; i < m_placed.size(); ++i) {
            for (size_t mate = 0; mate < m_placed.size(); ++mate) {
                const int apart = int(m_placed[mate].origin.left - m_placed[i].origin.right);
                if (!atRight[i] && !atBottom[i] && atRight[mate] && InRow(i, mate) && apart >= 0
                    && apart <= kButtonCluster)
                    atRight[i] = added = TRUE;
            }
        }
    }
    std::vector<CSize> shifts(m_placed.size(), CSize(0, 0));
    for (size_t i = 0; i < m_placed.size(); ++i) {
        const Placed& placed = m_placed[i];
        const int wanted = atBottom[i] ? bottomRowShifts[i] : (atRight[i] ? int(growth.cx) : 0);
        // A button held against the right edge keeps its right edge's
        // distance to it, whether it grew or moved.
        const BOOL heldRight = wanted == growth.cx && wanted > 0;
        const CSize moved(heldRight ? placed.rect.right - placed.origin.right : placed.rect.left - placed.origin.left,
                          placed.rect.top - placed.origin.top);
        shifts[i] = CSize(std::max(0, int(wanted - moved.cx)),
                          atBottom[i] ? std::max(0, int(growth.cy - moved.cy)) : 0);
    }
    KeepOffOthers(shifts);
    for (size_t i = 0; i < m_placed.size(); ++i)
        m_placed[i].rect.OffsetRect(shifts[i].cx, shifts[i].cy);
}

// A button that would land on another control, moved or not, stays.
void CFitLayout::KeepOffOthers(std::vector<CSize>& shifts) const
{
    const auto shifted = [&](size_t index) {
        CRect drawn = Drawn(index);
        drawn.OffsetRect(shifts[index].cx, shifts[index].cy);
        return drawn;
    };
    for (BOOL stayed = TRUE; stayed;) {
        stayed = FALSE;
        for (size_t i = 0; i < m_placed.size(); ++i) {
            if (shifts[i] == CSize(0, 0))
                continue;
            for (size_t other = 0; other < m_placed.size() && shifts[i] != CSize(0, 0); ++other) {
                CRect overlap;
                if (other != i && m_placed[other].shown && !Inside(i, other)
                    && overlap.IntersectRect(shifted(i), shifted(other))) {
                    shifts[i] = CSize(0, 0);
                    stayed = TRUE;
                }
            }
        }
    }
}

// A control that spanned the dialog from its left margin to its right (a
// row of tabs, a long note) still does once the dialog grew.
void CFitLayout::KeepSpansWhole(int growth)
{
    const CSize reach = ReachBefore();
    int left = INT_MAX;
    for (const Placed& placed : m_placed) {
        if (placed.shown)
            left = std::min(left, int(placed.origin.left));
    }
    for (size_t i = 0; i < m_placed.size(); ++i) {
        Placed& placed = m_placed[i];
        const int wanted = placed.origin.right + growth;
        if (!placed.shown || placed.pushButton || placed.container >= 0 || placed.origin.left > left + kSpacing
            || placed.origin.right < reach.cx - kSpacing || placed.rect.left != placed.origin.left
            || placed.rect.right >= wanted)
            continue;
        CRect stretched = Drawn(i);
        stretched.right = wanted;
        BOOL free = TRUE;
        for (size_t other = 0; other < m_placed.size() && free; ++other) {
            CRect overlap;
            free = other == i || !m_placed[other].shown || Inside(other, i) || Inside(i, other)
                || !overlap.IntersectRect(stretched, Drawn(other)) || overlap.IntersectRect(Drawn(i), Drawn(other));
        }
        if (free)
            placed.rect.right = wanted;
    }
}

BOOL CFitLayout::Apply()
{
    CRect client;
    m_dialog.GetClientRect(&client);
    const CSize reachBefore = ReachBefore();
    return ApplyKeeping(CSize(std::max(0, int(client.Width() - reachBefore.cx)),
                              std::max(0, int(client.Height() - reachBefore.cy))));
}

BOOL CFitLayout::ApplyKeeping(CSize margin)
{
    CRect client;
    m_dialog.GetClientRect(&client);
    const CSize reachBefore = ReachBefore(), reachAfter = ReachAfter();
    return ApplyHolding(CSize(Holding(client.Width(), reachBefore.cx, reachAfter.cx, margin.cx),
                              Holding(client.Height(), reachBefore.cy, reachAfter.cy, margin.cy)));
}

BOOL CFitLayout::Apply(CSize margin, BOOL grow)
{
    CRect client;
    m_dialog.GetClientRect(&client);
    const CSize reach = ReachAfter();
    if (!grow)
        return ApplyHolding(client.Size());
    return ApplyHolding(CSize(std::max(int(client.Width()), int(reach.cx + margin.cx)),
                              std::max(int(client.Height()), int(reach.cy + margin.cy))));
}

// A dialog on its own opens whole on the screen's work area whatever its
// controls ask, so that the user reaches every button it has.
CSize CFitLayout::WithinWorkArea(CSize holding) const
{
    if (m_dialog.GetStyle() & WS_CHILD)
        return holding;
    const CRect area = GetScreenArea();
    if (area.IsRectEmpty())
        return holding;
    CRect window, client;
    m_dialog.GetWindowRect(&window);
    m_dialog.GetClientRect(&client);
    const CRect frame = GetScreenFrame(m_dialog);
    return CSize(
        std::min(int(holding.cx), area.Width() - (window.Width() - client.Width()) - frame.left - frame.right),
        std::min(int(holding.cy), area.Height() - (window.Height() - client.Height()) - frame.top - frame.bottom));
}

BOOL CFitLayout::ApplyHolding(CSize wanted)
{
    const CSize holding = WithinWorkArea(wanted);
    CRect client;
    m_dialog.GetClientRect(&client);
    KeepButtonsAtEdges(CSize(holding.cx - client.Width(), holding.cy - client.Height()));
    KeepSpansWhole(holding.cx - client.Width());
    for (Placed& placed : m_placed) {
        if (placed.rect != placed.control->m_hWnd->rect)
            placed.control->MoveWindow(&placed.rect, FALSE);
    }
    if (holding == client.Size())
        return FALSE;
    CRect window;
    m_dialog.GetWindowRect(&window);
    m_dialog.SetWindowPos(nullptr, 0, 0, window.Width() + holding.cx - client.Width(),
                          window.Height() + holding.cy - client.Height(), SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}
