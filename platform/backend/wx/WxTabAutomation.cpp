#include "backend/wx/WxTabAutomation.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxScreenPixels.h"
#include "backend/wx/WxText.h"
#include "ui/CWnd.h"

#include <wx/ctrlsub.h>
#include <wx/notebook.h>

namespace {

wxWindow* NativeOf(CWnd* window)
{
    CWxBackend* backend = CWxBackend::Get();
    return backend && window && window->m_hWnd ? backend->FindWindow(window->m_hWnd) : nullptr;
}

} // namespace

int WxShownTab(CWnd* tabs)
{
    auto* notebook = dynamic_cast<wxNotebook*>(NativeOf(tabs));
    return notebook ? notebook->GetSelection() : -1;
}

int WxTabAt(CWnd* tabs, CPoint point)
{
    auto* notebook = dynamic_cast<wxNotebook*>(NativeOf(tabs));
    return notebook ? notebook->HitTest(wxPoint(point.x, point.y)) : -1;
}

std::vector<CString> WxShownItems(CWnd* control)
{
    std::vector<CString> items;
    wxWindow* native = NativeOf(control);
    if (auto* notebook = dynamic_cast<wxNotebook*>(native)) {
        for (size_t page = 0; page < notebook->GetPageCount(); ++page)
            items.push_back(FromWx(notebook->GetPageText(page)));
    } else if (auto* list = dynamic_cast<wxItemContainerImmutable*>(native)) {
        for (unsigned item = 0; item < list->GetCount(); ++item)
            items.push_back(FromWx(list->GetString(item)));
    }
    return items;
}

unsigned long long WxScreenDigest(CWnd* window)
{
    unsigned long long digest = kPixelDigestStart;
    const bool read = VisitScreenPixels(NativeOf(window), [&digest](unsigned long pixel) {
        digest = FoldPixel(digest, pixel);
    });
    return read ? digest : 0;
}
