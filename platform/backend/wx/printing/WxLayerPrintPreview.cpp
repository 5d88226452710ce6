#include "backend/wx/printing/WxLayerPrintPreview.h"

namespace {
// More pages chosen while one is drawn than a user can click in that time.
const int kMostDrawsInARow = 8;
}

bool WxLayerPrintPreview::SetCurrentPage(int page)
{
    if (!wxPrintPreview::SetCurrentPage(page))
        return false;
    wxPreviewCanvas* canvas = GetCanvas();
    if (canvas && UpdatePageRendering())
        canvas->Refresh();
    return true;
}

// The toolkit draws the current page when none is drawn; a page chosen while
// it drew drops that picture, and the chosen one is drawn next.
bool WxLayerPrintPreview::UpdatePageRendering()
{
    if (m_bDrawing)
        return false;
    m_bDrawing = true;
    bool drawn = false;
    for (int draw = 0; draw < kMostDrawsInARow && wxPrintPreview::UpdatePageRendering(); ++draw)
        drawn = true;
    m_bDrawing = false;
    return drawn;
}
