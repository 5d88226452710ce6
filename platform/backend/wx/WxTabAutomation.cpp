#include "backend/wx/WxTabAutomation.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxScreenPixels.h"
#include "backend/wx/WxText.h"
#include "ui/CWnd.h"

#include <wx/ctrlsub.h>
#include <wx/notebook.h>

#include <algorithm>

namespace {

// The frame a control draws around its ground (two pixels where it shows
// the focus).
const int kFrame = 2;
// A pixel this much darker than the ground is ink.
const int kInkContrast = 60;

wxWindow* NativeOf(CWnd* window)
{
    CWxBackend* backend = CWxBackend::Get();
    return backend && window && window->m_hWnd ? backend->FindWindow(window->m_hWnd) : nullptr;
}

int Brightness(unsigned long pixel)
{
    return int(((pixel >> 16) & 0xFF) * 299 + ((pixel >> 8) & 0xFF) * 587 + (pixel & 0xFF) * 114) / 1000;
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

BOOL WxInkColumns(CWnd* window, int& first, int& last)
{
    wxWindow* native = NativeOf(window);
    if (!native)
        return FALSE;
    const wxSize size = native->GetClientSize();
    std::vector<unsigned long> pixels;
    pixels.reserve(size_t(std::max(0, size.x * size.y)));
    if (!VisitScreenPixels(native, [&pixels](unsigned long pixel) { pixels.push_back(pixel); })
        || pixels.size() != size_t(size.x) * size_t(size.y) || size.x <= 2 * kFrame || size.y <= 2 * kFrame)
        return FALSE;
    // The ground just inside the frame at the left, halfway down.
    const int ground = Brightness(pixels[size_t(size.y / 2 * size.x + kFrame)]);
    first = size.x;
    last = -1;
    // The rows of the text's middle, clear of the frame's rounded corners.
    for (int y = size.y / 4; y < size.y - size.y / 4; ++y) {
        for (int x = kFrame; x < size.x - kFrame; ++x) {
            if (Brightness(pixels[size_t(y * size.x + x)]) > ground - kInkContrast)
                continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return last >= 0;
}
