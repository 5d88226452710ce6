/*
 * Enlarges dialogs whose texts need more room than their controls give, leaving the measuring and
 * placing to CFitLayout. The dialog functions share one sequence, FitTextsThen, and differ in how
 * the layout is applied at its end. The returned DialogFit holds sizes from before and after, and
 * GrowAroundPage carries a page's growth over to the dialog around it.
 */
#include "ui/detail/DialogTextFit.h"
#include "ui/CWnd.h"
#include "ui/detail/FitLayout.h"
#include "ui/detail/UiBackend.h"
#include "ui/detail/WindowState.h"

#include <algorithm>
#include <vector>

namespace {
BOOL Encloses(const CRect& outer, const CRect& inner)
{
    return outer != inner && outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top
        && outer.bottom >= inner.bottom;
}

// The sibling the page lies over: its row of tabs or its frame.
CWnd* ControlUnderPage(CWnd& page, CWnd& dialog)
{
    CWnd* under = nullptr;
    for (CWnd* sibling : dialog.GetChildren()) {
        const CRect& rect = sibling->m_hWnd->rect;
        // Several siblings may enclose the page, such as a tab row inside a larger frame; the
        // smallest is the nearest. Of 400 by 300 and 500 by 400 the first wins, 120000 against
        // 200000.
        if (sibling != &page && Encloses(rect, page.m_hWnd->rect)
            && (!under || rect.Width() * rect.Height() < under->m_hWnd->rect.Width() * under->m_hWnd->rect.Height()))
            under = sibling;
    }
    return under;
}

// Fits the dialog's controls to their texts and places them as `apply`
// says, telling how far they reached before and after.
template <typename ApplyFit>
DialogFit FitTextsThen(CWnd& dialog, int templateTextLine, ApplyFit apply)
{
    DialogFit fit;
    // Texts cannot be measured without a backend, so the default result is returned and no control
    // moves.
    if (!AfxGetBackend())
        return fit;
    CFitLayout layout(dialog, templateTextLine);
    CRect client;
    dialog.GetClientRect(&client);
    fit.clientBefore = client.Size();
    // Has to be read before FitTexts, and ReachAfter after it; apply comes last and decides the
    // final places.
    fit.reachBefore = layout.ReachBefore();
    layout.FitTexts();
    fit.reachAfter = layout.ReachAfter();
    fit.grew = apply(layout);
    return fit;
}
} // namespace

DialogFit FitDialogToTexts(CWnd& dialog, int templateTextLine)
{
    return FitTextsThen(dialog, templateTextLine, [](CFitLayout& layout) { return layout.Apply(); });
}

DialogFit FitDialogToTextsAgain(CWnd& dialog, CSize margin)
{
    return FitTextsThen(dialog, 0, [margin](CFitLayout& layout) { return layout.ApplyKeeping(margin); });
}

BOOL TextOutgrowsControl(CWnd& control)
{
    CUiBackend* backend = AfxGetBackend();
    return backend && CFitLayout::Outgrows(control, backend->GetFittingSize(control.m_hWnd));
}

DialogFit RefitDialogToTexts(CWnd& dialog, CSize margin)
{
    const BOOL page = (dialog.GetStyle() & WS_CHILD) != 0;
    return FitTextsThen(dialog, 0, [&](CFitLayout& layout) {
        // A dialog with WS_CHILD is a page inside another one, so it gets no margin of its own.
        return layout.Apply(page ? CSize(0, 0) : margin, !page);
    });
}

void GrowAroundPage(CWnd& page, CSize growth)
{
    CWnd* dialog = page.GetParent();
    CWnd* under = dialog ? ControlUnderPage(page, *dialog) : nullptr;
    if (!under || !AfxGetBackend() || (growth.cx <= 0 && growth.cy <= 0))
        return;
    // The other pages laid over it, shown or not, grow with it, so that
    // each tab's page fills the same place.
    std::vector<CWnd*> pages{&page};
    // Pages are recognised by sharing this page's rectangle, so they are gathered before the
    // layout moves anything.
    for (CWnd* sibling : dialog->GetChildren()) {
        if (sibling != &page && sibling->m_hWnd->rect == page.m_hWnd->rect && (sibling->GetStyle() & WS_CHILD)
            && sibling->m_hWnd->className == page.m_hWnd->className)
            pages.push_back(sibling);
    }
    CFitLayout layout(*dialog);
    layout.Grow(*under, growth);
    layout.Apply();
    for (CWnd* laid : pages) {
        // Read after Apply, so a shift made by the layout is kept. Only the right and bottom edges
        // move, and negative growth counts as none: 20,-5 widens by 20 and leaves the height.
        CRect placed = laid->m_hWnd->rect;
        placed.right += std::max(0, int(growth.cx));
        placed.bottom += std::max(0, int(growth.cy));
        laid->MoveWindow(&placed, TRUE);
    }
}
