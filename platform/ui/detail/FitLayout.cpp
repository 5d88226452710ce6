#include "ui/detail/FitLayout.h"
#include "ui/CWnd.h"
#include "ui/detail/UiBackend.h"
#include "ui/detail/WindowState.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
// A control grows up to this gap before the control beside it, when the
// template left more; a tighter gap stays as it was.
const int kSpacing = 6;
// Buttons of a row at most this far apart move to the dialog's edge
// together.
const int kButtonCluster = 12;
// A last row of buttons whose margins to the left and right differ by no
// more than this stood in the middle of the dialog.
const int kCentredRow = 8;

BOOL Encloses(const CRect& outer, const CRect& inner)
{
    return outer != inner && outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top
        && outer.bottom >= inner.bottom;
}

BOOL SharesRows(const CRect& a, const CRect& b)
{
    return a.top < b.bottom && b.top < a.bottom;
}

BOOL SharesColumns(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right;
}

BOOL IsPushButton(CWnd& control)
{
    const DWORD type = control.GetStyle() & BS_TYPEMASK;
    return control.m_hWnd->className == "BUTTON" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// The client extent that holds controls reaching further than before with
// the margin the dialog kept beyond them; a dialog that shows only part of
// its controls on purpose keeps its size where nothing grew.
int Holding(int client, int reachBefore, int reachAfter)
{
    if (reachAfter <= reachBefore)
        return client;
    return std::max(client, reachAfter + std::max(0, client - reachBefore));
}
} // namespace

CFitLayout::CFitLayout(CWnd& dialog) : m_dialog(dialog)
{
    CUiBackend* backend = AfxGetBackend();
    for (CWnd* control : dialog.GetChildren()) {
        Placed placed;
        placed.control = control;
        placed.rect = control->m_hWnd->rect;
        placed.fitting = backend ? backend->GetFittingSize(control->m_hWnd) : CSize(0, 0);
        const BOOL combo = control->m_hWnd->className == "COMBOBOX" && placed.fitting.cy > 0;
        placed.drawnHeight = combo ? int(placed.fitting.cy) : placed.rect.Height();
        placed.pushButton = IsPushButton(*control);
        placed.shown = (control->GetStyle() & WS_VISIBLE) != 0;
        placed.origin = placed.rect;
        placed.origin.bottom = placed.origin.top + placed.drawnHeight;
        m_placed.push_back(placed);
    }
    FindContainers();
}

CRect CFitLayout::Drawn(size_t index) const
{
    CRect drawn = m_placed[index].rect;
    drawn.bottom = drawn.top + m_placed[index].drawnHeight;
    return drawn;
}

// The smallest control whose rectangle holds the control's is its group,
// frame or row of tabs.
void CFitLayout::FindContainers()
{
    for (size_t i = 0; i < m_placed.size(); ++i) {
        long smallest = LONG_MAX;
        for (size_t around = 0; around < m_placed.size(); ++around) {
            const CRect& outer = m_placed[around].origin;
            const long area = long(outer.Width()) * outer.Height();
            if (around != i && Encloses(outer, m_placed[i].origin) && area < smallest) {
                smallest = area;
                m_placed[i].container = int(around);
            }
        }
    }
}

BOOL CFitLayout::SameContainer(size_t a, size_t b) const
{
    return a != b && m_placed[a].container == m_placed[b].container;
}

BOOL CFitLayout::Inside(size_t index, size_t around) const
{
    for (int up = m_placed[index].container; up >= 0; up = m_placed[size_t(up)].container) {
        if (size_t(up) == around)
            return TRUE;
    }
    return FALSE;
}

// Push buttons side by side with the same top and height.
BOOL CFitLayout::InRow(size_t a, size_t b) const
{
    const CRect &one = m_placed[a].origin, &other = m_placed[b].origin;
    return SameContainer(a, b) && m_placed[a].pushButton && m_placed[b].pushButton && one.top == other.top
        && one.bottom == other.bottom;
}

// Push buttons one above the other with the same left and width.
BOOL CFitLayout::InColumn(size_t a, size_t b) const
{
    const CRect &one = m_placed[a].origin, &other = m_placed[b].origin;
    return SameContainer(a, b) && m_placed[a].pushButton && m_placed[b].pushButton && one.left == other.left
        && one.right == other.right;
}

// How far the container reached beyond the controls inside it.
int CFitLayout::MarginRight(size_t container) const
{
    int inner = INT_MIN;
    for (size_t i = 0; i < m_placed.size(); ++i) {
        if (m_placed[i].container == int(container))
            inner = std::max(inner, int(m_placed[i].origin.right));
    }
    return inner == INT_MIN ? 0 : std::max(0, int(m_placed[container].origin.right) - inner);
}

int CFitLayout::MarginBottom(size_t container) const
{
    int inner = INT_MIN;
    for (size_t i = 0; i < m_placed.size(); ++i) {
        if (m_placed[i].container == int(container))
            inner = std::max(inner, int(m_placed[i].origin.bottom));
    }
    return inner == INT_MIN ? 0 : std::max(0, int(m_placed[container].origin.bottom) - inner);
}

void CFitLayout::GrowRight(size_t index, int right)
{
    if (right <= m_placed[index].rect.right)
        return;
    m_placed[index].rect.right = right;
    PushBeside(index);
    HoldInContainer(index);
}

void CFitLayout::GrowDown(size_t index, int bottom)
{
    Placed& placed = m_placed[index];
    if (bottom <= placed.rect.top + placed.drawnHeight)
        return;
    placed.drawnHeight = bottom - placed.rect.top;
    placed.rect.bottom = std::max(int(placed.rect.bottom), bottom);
    PushBelow(index);
    HoldInContainer(index);
}

// Moves the control with whatever lies inside it; what then lies too close
// beside it moves on, and a button column stays in line.
void CFitLayout::ShiftRight(size_t index, int shift)
{
    if (shift <= 0)
        return;
    for (size_t i = 0; i < m_placed.size(); ++i) {
        if (i == index || Inside(i, index))
            m_placed[i].rect.OffsetRect(shift, 0);
    }
    PushBeside(index);
    for (size_t mate = 0; mate < m_placed.size(); ++mate) {
        if (InColumn(index, mate))
            ShiftRight(mate, m_placed[index].rect.left - m_placed[mate].rect.left);
    }
    HoldInContainer(index);
}

void CFitLayout::ShiftDown(size_t index, int shift)
{
    if (shift <= 0)
        return;
    for (size_t i = 0; i < m_placed.size(); ++i) {
        if (i == index || Inside(i, index))
            m_placed[i].rect.OffsetRect(0, shift);
    }
    PushBelow(index);
    for (size_t mate = 0; mate < m_placed.size(); ++mate) {
        if (InRow(index, mate))
            ShiftDown(mate, m_placed[index].rect.top - m_placed[mate].rect.top);
    }
    HoldInContainer(index);
}

// The controls of the same group to the right on the same rows keep the
// gap the template left (up to kSpacing) after this one.
void CFitLayout::PushBeside(size_t index)
{
    const CRect own = Drawn(index);
    for (size_t other = 0; other < m_placed.size(); ++other) {
        if (!SameContainer(index, other) || m_placed[other].origin.left <= m_placed[index].origin.left
            || !SharesRows(own, Drawn(other)))
            continue;
        const int gap = std::min(int(m_placed[other].origin.left - m_placed[index].origin.right), kSpacing);
        ShiftRight(other, own.right + gap - m_placed[other].rect.left);
    }
}

void CFitLayout::PushBelow(size_t index)
{
    const CRect own = Drawn(index);
    for (size_t other = 0; other < m_placed.size(); ++other) {
        if (!SameContainer(index, other) || m_placed[other].origin.top <= m_placed[index].origin.top
            || !SharesColumns(own, Drawn(other)))
            continue;
        const int gap = std::min(int(m_placed[other].origin.top - m_placed[index].origin.bottom), kSpacing);
        ShiftDown(other, own.bottom + gap - m_placed[other].rect.top);
    }
}

// The group, frame or row of tabs around the control keeps its margin
// beyond it.
void CFitLayout::HoldInContainer(size_t index)
{
    const int container = m_placed[index].container;
    if (container < 0)
        return;
    const CRect own = Drawn(index);
    GrowRight(size_t(container), own.right + MarginRight(size_t(container)));
    GrowDown(size_t(container), own.bottom + MarginBottom(size_t(container)));
}

// A column of buttons takes its widest text's width, a row its tallest's
// height.
void CFitLayout::KeepButtonsInLine()
{
    for (size_t i = 0; i < m_placed.size(); ++i) {
        for (size_t mate = 0; mate < m_placed.size(); ++mate) {
            if (InColumn(i, mate))
                m_placed[i].fitting.cx = std::max(m_placed[i].fitting.cx, m_placed[mate].fitting.cx);
            if (InRow(i, mate))
                m_placed[i].fitting.cy = std::max(m_placed[i].fitting.cy, m_placed[mate].fitting.cy);
        }
    }
}

// Groups one above the other whose right edges lined up still do.
void CFitLayout::KeepGroupEdgesInLine()
{
    std::vector<BOOL> isContainer(m_placed.size(), FALSE);
    for (const Placed& placed : m_placed) {
        if (placed.container >= 0)
            isContainer[size_t(placed.container)] = TRUE;
    }
    for (size_t round = 0; round < m_placed.size(); ++round) {
        BOOL grew = FALSE;
        for (size_t a = 0; a < m_placed.size(); ++a) {
            for (size_t b = 0; b < m_placed.size(); ++b) {
                if (!isContainer[a] || !isContainer[b] || !SameContainer(a, b)
                    || m_placed[a].origin.right != m_placed[b].origin.right
                    || m_placed[a].rect.right <= m_placed[b].rect.right)
                    continue;
                GrowRight(b, m_placed[a].rect.right);
                grew = TRUE;
            }
        }
        if (!grew)
            return;
    }
}

void CFitLayout::FitTexts()
{
    KeepButtonsInLine();
    for (size_t i = 0; i < m_placed.size(); ++i) {
        const CSize fitting = m_placed[i].fitting;
        const CRect drawn = Drawn(i);
        if (fitting.cx > drawn.Width())
            GrowRight(i, drawn.left + fitting.cx);
        if (fitting.cy > drawn.Height())
            GrowDown(i, drawn.top + fitting.cy);
    }
    KeepGroupEdgesInLine();
}

void CFitLayout::Grow(const CWnd& control, CSize growth)
{
    for (size_t i = 0; i < m_placed.size(); ++i) {
        if (m_placed[i].control != &control)
            continue;
        const CRect drawn = Drawn(i);
        GrowRight(i, drawn.right + growth.cx);
        GrowDown(i, drawn.bottom + growth.cy);
        KeepGroupEdgesInLine();
    }
}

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
        const CSize moved(placed.rect.left - placed.origin.left, placed.rect.top - placed.origin.top);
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
    const CSize reachBefore = ReachBefore(), reachAfter = ReachAfter();
    const CSize holding(Holding(client.Width(), reachBefore.cx, reachAfter.cx),
                        Holding(client.Height(), reachBefore.cy, reachAfter.cy));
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
