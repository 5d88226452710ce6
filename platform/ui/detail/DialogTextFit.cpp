#include "ui/detail/DialogTextFit.h"
#include "ui/CWnd.h"
#include "ui/detail/UiBackend.h"
#include "ui/detail/WindowState.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {
struct Placed {
    CWnd* control;
    CRect rect;       // the dialog's client coordinates
    CSize fitting;    // the least size that shows its text
    int drawnHeight;  // a combo box is drawn without its list
};

// Where the control is drawn: its rectangle, a combo box's without its list.
CRect Drawn(const Placed& placed)
{
    CRect drawn = placed.rect;
    drawn.bottom = drawn.top + placed.drawnHeight;
    return drawn;
}

BOOL Encloses(const CRect& outer, const CRect& inner)
{
    return outer != inner && outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top
        && outer.bottom >= inner.bottom;
}

BOOL SharesRows(const CRect& a, const CRect& b)
{
    return a.top < b.bottom && b.top < a.bottom;
}

// A control on the same rows to the right, not one around it.
BOOL Beside(const CRect& own, const CRect& other)
{
    return other.left > own.left && SharesRows(own, other) && !Encloses(other, own);
}

// How wide the control may grow before it reaches a control beside it.
int RoomBeside(const std::vector<Placed>& placed, size_t index)
{
    const CRect own = Drawn(placed[index]);
    int room = INT_MAX;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (i != index && Beside(own, Drawn(placed[i])))
            room = std::min(room, int(placed[i].rect.left - own.left));
    }
    return room;
}

// Moves what lies beside the control `shift` further right, with whatever
// lies inside a moved group.
void PushBesideRight(std::vector<Placed>& placed, size_t index, int shift)
{
    const CRect own = Drawn(placed[index]);
    std::vector<BOOL> moved(placed.size(), FALSE);
    for (size_t i = 0; i < placed.size(); ++i)
        moved[i] = i != index && Beside(own, Drawn(placed[i]));
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t group = 0; !moved[i] && i != index && group < placed.size(); ++group)
            moved[i] = moved[group] && Encloses(Drawn(placed[group]), Drawn(placed[i]));
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        if (moved[i])
            placed[i].rect.OffsetRect(shift, 0);
    }
}

// A group around the control: the controls inside it and how far it
// reaches beyond the furthest of them.
struct GroupAround {
    size_t group;
    std::vector<size_t> inside;
    int margin;
};

std::vector<GroupAround> GroupsAround(const std::vector<Placed>& placed, size_t index)
{
    const CRect own = Drawn(placed[index]);
    std::vector<GroupAround> groups;
    for (size_t group = 0; group < placed.size(); ++group) {
        const CRect around = Drawn(placed[group]);
        if (group == index || !Encloses(around, own))
            continue;
        GroupAround found{group, {}, 0};
        int inner = own.right;
        for (size_t i = 0; i < placed.size(); ++i) {
            if (i != group && Encloses(around, Drawn(placed[i]))) {
                found.inside.push_back(i);
                inner = std::max(inner, int(placed[i].rect.right));
            }
        }
        found.margin = std::max(0, int(around.right) - inner);
        groups.push_back(found);
    }
    return groups;
}

// The groups keep their margin beyond the controls inside them.
void WidenGroups(std::vector<Placed>& placed, const std::vector<GroupAround>& groups)
{
    for (const GroupAround& around : groups) {
        int inner = 0;
        for (size_t i : around.inside)
            inner = std::max(inner, int(placed[i].rect.right));
        placed[around.group].rect.right = std::max(int(placed[around.group].rect.right), inner + around.margin);
    }
}

void FitControl(std::vector<Placed>& placed, size_t index)
{
    const CSize fitting = placed[index].fitting;
    CRect& rect = placed[index].rect;
    if (fitting.cx > rect.Width()) {
        const std::vector<GroupAround> groups = GroupsAround(placed, index);
        const int room = RoomBeside(placed, index);
        if (fitting.cx > room)
            PushBesideRight(placed, index, int(fitting.cx) - room);
        rect.right = rect.left + fitting.cx;
        WidenGroups(placed, groups);
    }
    if (fitting.cy > rect.Height()) {
        rect.bottom = rect.top + fitting.cy;
        placed[index].drawnHeight = fitting.cy;
    }
}

// How far the shown controls reach to the right and down.
CSize Reach(const std::vector<Placed>& placed)
{
    CSize reach(0, 0);
    for (const Placed& one : placed) {
        if (one.control->GetStyle() & WS_VISIBLE)
            reach = CSize(std::max(reach.cx, one.rect.right), std::max(reach.cy, Drawn(one).bottom));
    }
    return reach;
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

BOOL FitDialogToTexts(CWnd& dialog)
{
    CUiBackend* backend = AfxGetBackend();
    if (!backend)
        return FALSE;
    std::vector<Placed> placed;
    for (CWnd* control : dialog.GetChildren()) {
        const CRect& rect = control->m_hWnd->rect;
        const CSize fitting = backend->GetFittingSize(control->m_hWnd);
        const BOOL combo = control->m_hWnd->className == "COMBOBOX" && fitting.cy > 0;
        placed.push_back({control, rect, fitting, int(combo ? fitting.cy : rect.Height())});
    }
    const std::vector<Placed> before = placed;
    for (size_t i = 0; i < placed.size(); ++i)
        FitControl(placed, i);
    for (size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].rect != before[i].rect)
            placed[i].control->MoveWindow(&placed[i].rect, FALSE);
    }
    CRect client;
    dialog.GetClientRect(&client);
    const CSize reachBefore = Reach(before), reachAfter = Reach(placed);
    const CSize holding(Holding(client.Width(), reachBefore.cx, reachAfter.cx),
                        Holding(client.Height(), reachBefore.cy, reachAfter.cy));
    if (holding == client.Size())
        return FALSE;
    CRect window;
    dialog.GetWindowRect(&window);
    dialog.SetWindowPos(nullptr, 0, 0, window.Width() + holding.cx - client.Width(),
                        window.Height() + holding.cy - client.Height(), SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}
