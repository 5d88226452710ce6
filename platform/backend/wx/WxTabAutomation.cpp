#include "backend/wx/WxTabAutomation.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxScreenPixels.h"
#include "backend/wx/WxText.h"
#include "ui/CWnd.h"

#include <wx/ctrlsub.h>
#include <wx/grid.h>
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

BOOL WxGridCellInk(CWnd* grid, int row, int col, CRect& cell, CRect& ink)
{
    auto* native = dynamic_cast<wxGrid*>(NativeOf(grid));
    const int frozenRows = native ? native->GetNumberFrozenRows() : 0;
    const int frozenCols = native ? native->GetNumberFrozenCols() : 0;
    if (!native || row < frozenRows || col < frozenCols || row >= native->GetNumberRows()
        || col >= native->GetNumberCols())
        return FALSE;
    // The cells past the frozen rows and columns scroll in the grid's main
    // window, which begins where the frozen ones end.
    wxWindow* rows = native->GetGridWindow();
    const wxRect logical = native->CellToRect(row, col);
    int x = 0, y = 0;
    native->CalcScrolledPosition(logical.x, logical.y, &x, &y);
    for (int frozen = 0; frozen < frozenCols; ++frozen)
        x -= native->GetColSize(frozen);
    for (int frozen = 0; frozen < frozenRows; ++frozen)
        y -= native->GetRowSize(frozen);
    const wxSize size = rows->GetClientSize();
    // The grid lines are the last column and row of the cell's rectangle.
    cell = CRect(x, y, x + logical.width - 1, y + logical.height - 1);
    // A cell wider than the window shows only up to the window's edge.
    cell.right = std::min(cell.right, LONG(size.x));
    if (cell.left < 0 || cell.top < 0 || cell.left >= cell.right || cell.bottom > size.y)
        return FALSE;
    std::vector<unsigned long> pixels;
    pixels.reserve(size_t(size.x) * size_t(size.y));
    if (!VisitScreenPixels(rows, [&pixels](unsigned long pixel) { pixels.push_back(pixel); })
        || pixels.size() != size_t(size.x) * size_t(size.y))
        return FALSE;
    const int ground = Brightness(pixels[size_t(cell.top * size.x + cell.left)]);
    ink = CRect(cell.right, cell.bottom, cell.left, cell.top);
    for (int py = cell.top; py < cell.bottom; ++py) {
        for (int px = cell.left; px < cell.right; ++px) {
            if (Brightness(pixels[size_t(py * size.x + px)]) > ground - kInkContrast)
                continue;
            ink.left = std::min(ink.left, LONG(px));
            ink.top = std::min(ink.top, LONG(py));
            ink.right = std::max(ink.right, LONG(px + 1));
            ink.bottom = std::max(ink.bottom, LONG(py + 1));
        }
    }
    return ink.left < ink.right;
}
