#include "ui/detail/FitLayout.h"
#include "ui/CWnd.h"
#include "ui/detail/UiBackend.h"
#include "ui/detail/WindowState.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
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

BOOL IsText(CWnd& control)
{
    const DWORD type = control.GetStyle() & SS_TYPEMASK;
    return control.m_hWnd->className == "STATIC" && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
}

BOOL IsGroupBox(CWnd& control)
{
    return control.m_hWnd->className == "BUTTON" && (control.GetStyle() & BS_TYPEMASK) == BS_GROUPBOX;
}

BOOL IsComboBox(CWnd& control)
{
    return control.m_hWnd->className == "COMBOBOX";
}

BOOL IsPushButton(CWnd& control)
{
    const DWORD type = control.GetStyle() & BS_TYPEMASK;
    return control.m_hWnd->className == "BUTTON" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

} // namespace

CFitLayout::CFitLayout(CWnd& dialog, int textLine) : m_dialog(dialog), m_textLine(textLine)
{
    CUiBackend* backend = AfxGetBackend();
    for (CWnd* control : dialog.GetChildren()) {
        Placed placed;
        placed.control = control;
        placed.rect = control->m_hWnd->rect;
        placed.fitting = backend ? backend->GetFittingSize(control->m_hWnd) : CSize(0, 0);
        const BOOL combo = IsComboBox(*control) && placed.fitting.cy > 0;
        placed.drawnHeight = combo ? int(placed.fitting.cy) : placed.rect.Height();
        placed.pushButton = IsPushButton(*control);
        placed.text = IsText(*control);
        placed.shown = (control->GetStyle() & WS_VISIBLE) != 0;
        placed.origin = placed.rect;
        placed.origin.bottom = placed.origin.top + placed.drawnHeight;
        m_placed.push_back(placed);
    }
    FindContainers();
    FindHeadings();
}

CRect CFitLayout::Drawn(size_t index) const
{
    CRect drawn = m_placed[index].rect;
    drawn.bottom = drawn.top + m_placed[index].drawnHeight;
    return drawn;
}

// The smallest control whose rectangle holds the control's is its group,
// frame or row of tabs; a combo box drawn taller at a larger text size than
// the room its group left below it still lies in it.
void CFitLayout::FindContainers()
{
    for (size_t i = 0; i < m_placed.size(); ++i) {
        long smallest = LONG_MAX;
        for (size_t around = 0; around < m_placed.size(); ++around) {
            const CRect& outer = m_placed[around].origin;
            const long area = long(outer.Width()) * outer.Height();
            CRect held = m_placed[i].origin;
            if (IsComboBox(*m_placed[i].control))
                held.bottom = std::min(held.bottom, outer.bottom);
            if (around != i && !IsComboBox(*m_placed[around].control) && held.top < outer.bottom
                && Encloses(outer, held) && area < smallest) {
                smallest = area;
                m_placed[i].container = int(around);
            }
        }
    }
}

// The text that heads a control: the nearest above it, at most kHeadingGap
// away, in the same group, whose left edge or middle lies at the control's.
void CFitLayout::FindHeadings()
{
    for (size_t field = 0; field < m_placed.size(); ++field) {
        if (IsGroupBox(*m_placed[field].control))
            continue;
        const CRect& below = m_placed[field].origin;
        int nearest = kHeadingGap + 1;
        for (size_t text = 0; text < m_placed.size(); ++text) {
            const CRect& above = m_placed[text].origin;
            const int gap = int(below.top - above.bottom);
            if (!m_placed[text].text || !SameContainer(text, field) || !SharesColumns(above, below) || gap < 0
                || gap >= nearest)
                continue;
            const BOOL leftAligned = std::abs(int(above.left - below.left)) <= kHeadingAlign;
            const BOOL centred = std::abs(int(above.left + above.right - below.left - below.right)) <= 2 * kHeadingAlign;
            if (!leftAligned && !centred)
                continue;
            nearest = gap;
            m_placed[field].heading = int(text);
            m_placed[field].centred = !leftAligned;
        }
    }
    // A text heads one field of a row: a wide text whose left edge lies at
    // one field's and whose middle happens to lie at the next one's heads
    // the first.
    const size_t count = m_placed.size();
    for (size_t field = 0; field < count; ++field) {
        for (size_t beside = 0; beside < count; ++beside) {
            Placed &one = m_placed[field], &other = m_placed[beside];
            if (beside != field && one.heading >= 0 && other.heading == one.heading
                && SharesRows(one.origin, other.origin) && (other.centred > one.centred
                                                             || (other.centred == one.centred && beside > field)))
                other.heading = -1;
        }
    }
    // The fields below a headed field with its left edge and width are the
    // rest of its column: the heading heads them too, also the next row's
    // where the field is drawn as tall as the rows lie apart (a combo box
    // at a larger text size).
    for (size_t field = 0; field < count; ++field) {
        const Placed& top = m_placed[field];
        if (top.heading < 0 || top.text)
            continue;
        for (size_t row = 0; row < count; ++row) {
            Placed& below = m_placed[row];
            if (below.heading >= 0 || below.text || IsGroupBox(*below.control) || !SameContainer(field, row)
                || below.origin.top <= top.origin.top
                || std::abs(int(below.origin.left - top.origin.left)) > kHeadingAlign
                || std::abs(int(below.origin.Width() - top.origin.Width())) > kHeadingAlign)
                continue;
            below.heading = top.heading;
            below.centred = top.centred;
        }
    }
    for (const Placed& placed : m_placed) {
        if (placed.heading >= 0)
            m_placed[size_t(placed.heading)].heads = TRUE;
    }
}

// How far the control's left edge, or its middle when its heading is
// centred over it, moved.
int CFitLayout::Moved(size_t index) const
{
    const Placed& field = m_placed[index];
    return field.centred ? int(field.rect.left + field.rect.right - field.origin.left - field.origin.right) / 2
                         : int(field.rect.left - field.origin.left);
}

// The heading moves as far as the control moved (see Moved), and the rest
// of the column it heads as far again, so that it heads every row.
void CFitLayout::FollowHeading(size_t index)
{
    const int heading = m_placed[index].heading;
    if (heading < 0)
        return;
    const Placed& text = m_placed[size_t(heading)];
    ShiftRight(size_t(heading), Moved(index) - int(text.rect.left - text.origin.left));
    for (size_t mate = 0; mate < m_placed.size(); ++mate) {
        if (mate != index && m_placed[mate].heading == heading)
            ShiftRight(mate, Moved(index) - Moved(mate));
    }
}

// Where the control beside a left-aligned text may begin at the least: a
// little past the end of its text; INT_MIN for any other control.
int CFitLayout::TextEndClearance(size_t index) const
{
    const Placed& placed = m_placed[index];
    if (!placed.text || (placed.control->GetStyle() & SS_TYPEMASK) != SS_LEFT || placed.fitting.cx <= 0)
        return INT_MIN;
    return int(placed.rect.left + placed.fitting.cx) + kTextClearance;
}

BOOL CFitLayout::Outgrows(CWnd& control, CSize fitting)
{
    if (!control.m_hWnd)
        return FALSE;
    const CRect& rect = control.m_hWnd->rect;
    const BOOL leftText = IsText(control) && (control.GetStyle() & SS_TYPEMASK) == SS_LEFT && fitting.cx > 0;
    return fitting.cx > rect.Width() || fitting.cy > rect.Height()
        || (leftText && fitting.cx + kTextClearance > rect.Width());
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
    FollowHeading(index);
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
    FollowHeading(index);
    TakeHeadedAlong(index);
}

// The fields a text heads move as far as it moved, so that it still heads
// them when what it heads is itself headed (a column of ranges under its
// title).
void CFitLayout::TakeHeadedAlong(size_t index)
{
    if (!m_placed[index].heads)
        return;
    const int moved = int(m_placed[index].rect.left - m_placed[index].origin.left);
    for (size_t field = 0; field < m_placed.size(); ++field) {
        if (m_placed[field].heading == int(index))
            ShiftRight(field, moved - Moved(field));
    }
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
// gap the template left (up to kSpacing) after this one, and clear of its
// text; a heading is kept clear so by moving the controls it heads, which
// take it along.
void CFitLayout::PushBeside(size_t index)
{
    const CRect own = Drawn(index);
    for (size_t other = 0; other < m_placed.size(); ++other) {
        if (!SameContainer(index, other) || m_placed[other].origin.left <= m_placed[index].origin.left
            || !SharesRows(own, Drawn(other)))
            continue;
        const int gap = std::min(int(m_placed[other].origin.left - m_placed[index].origin.right), kSpacing);
        const int least = std::max(int(own.right) + gap, TextEndClearance(index));
        if (!m_placed[other].heads) {
            ShiftRight(other, least - m_placed[other].rect.left);
            continue;
        }
        // Each field takes the heading and the rest of its column along:
        // once one moved, the others are in place.
        for (size_t field = 0; field < m_placed.size(); ++field) {
            if (m_placed[field].heading == int(other))
                ShiftRight(field, least - m_placed[other].rect.left);
        }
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

// A group with controls under its caption, where the caption is taller
// than the template's line of text: what the group holds moves down by as
// much, rows and columns as they stood, and the group grows by as much,
// pushing what lies below it.
void CFitLayout::KeepCaptionsClear()
{
    for (size_t group = 0; group < m_placed.size(); ++group) {
        const int taller = int(m_placed[group].fitting.cy) - m_textLine;
        if (m_textLine <= 0 || taller <= 0 || !IsGroupBox(*m_placed[group].control) || !HoldsUnderCaption(group))
            continue;
        for (size_t inside = 0; inside < m_placed.size(); ++inside) {
            if (Inside(inside, group))
                m_placed[inside].rect.OffsetRect(0, taller);
        }
        GrowDown(group, int(Drawn(group).bottom) + taller);
    }
}

BOOL CFitLayout::HoldsUnderCaption(size_t group) const
{
    const int captionBottom = int(m_placed[group].origin.top + m_placed[group].fitting.cy);
    for (const Placed& placed : m_placed) {
        if (placed.container == int(group) && placed.origin.top < captionBottom)
            return TRUE;
    }
    return FALSE;
}

void CFitLayout::FitTexts()
{
    KeepButtonsInLine();
    KeepCaptionsClear();
    for (size_t i = 0; i < m_placed.size(); ++i) {
        const CSize fitting = m_placed[i].fitting;
        const CRect drawn = Drawn(i);
        if (fitting.cx > drawn.Width())
            GrowRight(i, drawn.left + fitting.cx);
        else if (TextEndClearance(i) > drawn.right)
            PushBeside(i);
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
