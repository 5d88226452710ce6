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
    CRect rect;   // the dialog's client coordinates
};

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
    const CRect& own = placed[index].rect;
    int room = INT_MAX;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (i != index && Beside(own, placed[i].rect))
            room = std::min(room, int(placed[i].rect.left - own.left));
    }
    return room;
}

// Moves what lies beside the control `shift` further right, with whatever
// lies inside a moved group, and widens the groups around the control.
void PushBesideRight(std::vector<Placed>& placed, size_t index, int shift)
{
    const CRect own = placed[index].rect;
    std::vector<BOOL> moved(placed.size(), FALSE);
    for (size_t i = 0; i < placed.size(); ++i)
        moved[i] = i != index && Beside(own, placed[i].rect);
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t group = 0; !moved[i] && i != index && group < placed.size(); ++group)
            moved[i] = moved[group] && Encloses(placed[group].rect, placed[i].rect);
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        if (moved[i])
            placed[i].rect.OffsetRect(shift, 0);
        else if (i != index && Encloses(placed[i].rect, own))
            placed[i].rect.right += shift;
    }
}

void FitControl(std::vector<Placed>& placed, size_t index, const CSize& fitting)
{
    CRect& rect = placed[index].rect;
    if (fitting.cx > rect.Width()) {
        const int room = RoomBeside(placed, index);
        if (fitting.cx > room)
            PushBesideRight(placed, index, int(fitting.cx) - room);
        rect.right = rect.left + fitting.cx;
    }
    if (fitting.cy > rect.Height())
        rect.bottom = rect.top + fitting.cy;
}

// How far the shown controls reach to the right and down.
CSize Reach(const std::vector<Placed>& placed)
{
    CSize reach(0, 0);
    for (const Placed& one : placed) {
        if (one.control->GetStyle() & WS_VISIBLE)
            reach = CSize(std::max(reach.cx, one.rect.right), std::max(reach.cy, one.rect.bottom));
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
    for (CWnd* control : dialog.GetChildren())
        placed.push_back({control, control->m_hWnd->rect});
    const std::vector<Placed> before = placed;
    for (size_t i = 0; i < placed.size(); ++i)
        FitControl(placed, i, backend->GetFittingSize(placed[i].control->m_hWnd));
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
