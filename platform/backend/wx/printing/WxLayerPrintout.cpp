#include "backend/wx/printing/WxLayerPrintout.h"
#include "backend/wx/printing/WxSheetMargins.h"
#include "gdi/CDC.h"
#include "gdi/CImageDC.h"
#include "ui/Afx.h"
#include "ui/docview/CView.h"

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
const int kMillimetresPerInch = 254;
const double kPointsPerInch = 72;
const UINT kUnknownLastPage = 0xFFFF;
const UINT kMostPages = 1000;
const char kPagesNotInJob[] = "The pages to print must lie between 1 and %u, the last page of this document.";

std::unique_ptr<wxGCDC> GraphicsDCOf(wxDC* dc)
{
    if (auto* printer = dynamic_cast<wxPrinterDC*>(dc))
        return std::make_unique<wxGCDC>(*printer);
    if (auto* memory = dynamic_cast<wxMemoryDC*>(dc))
        return std::make_unique<wxGCDC>(*memory);
    return nullptr;
}

// The toolkit leaves a printer page's origin where its page setup's margins
// put it, which in landscape is not the printable area's corner; the page
// is placed from the paper's corner. With no clip set, the clip's extents
// are the paper, which the page's surface is; they are taken only where
// they are the page's size, the far edges rounded up to the surface's whole
// units.
void MoveOriginToPaperCorner(cairo_t* cr, int width, int height)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    double unitX = 1, unitY = 1;
    cairo_device_to_user_distance(cr, &unitX, &unitY);
    const bool isPage = std::abs(right - left - width) <= std::abs(unitX) + 1
                        && std::abs(bottom - top - height) <= std::abs(unitY) + 1;
    if (isPage)
        cairo_translate(cr, left, top);
}

// How far past the printable area a page's ink is let run, in the device's
// pixels, before the margins are painted white over it.
const double kBleedPixels = 2;

struct PageBox {
    double left, top, right, bottom;
};

void AddBox(cairo_t* cr, const PageBox& box)
{
    cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
}

// The box with its edges moved to the nearest lines between the device's
// pixels, so that no pixel is partly inside it and partly outside.
PageBox OnDevicePixels(cairo_t* cr, PageBox box)
{
    cairo_user_to_device(cr, &box.left, &box.top);
    cairo_user_to_device(cr, &box.right, &box.bottom);
    for (double* side : {&box.left, &box.top, &box.right, &box.bottom})
        *side = std::round(*side);
    cairo_device_to_user(cr, &box.left, &box.top);
    cairo_device_to_user(cr, &box.right, &box.bottom);
    return {std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
            std::max(box.top, box.bottom)};
}

PageBox Grown(cairo_t* cr, const PageBox& box, double pixels)
{
    double x = pixels, y = pixels;
    cairo_device_to_user_distance(cr, &x, &y);
    x = std::abs(x);
    y = std::abs(y);
    return {box.left - x, box.top - y, box.right + x, box.bottom + y};
}

// One white fill covers the margins beside the area and past where the
// page's ink was cut: the area's edge is then the one edge of the page, a
// fill's edge over paper the page left white.
void PaintMarginsWhite(cairo_t* cr, const PageBox& area)
{
    cairo_new_path(cr);
    AddBox(cr, Grown(cr, area, 2 * kBleedPixels));
    AddBox(cr, area);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}
} // namespace

WxLayerPrintout::WxLayerPrintout(CView* view, const CPrintInfo& info, const wxString& title,
                                 const wxPrintData& printData)
    : wxPrintout(title), m_pView(view), m_hView(view->m_hWnd), m_info(info), m_printData(printData)
{
}

// A preview's job ends with the preview window, which owns its printouts.
WxLayerPrintout::~WxLayerPrintout()
{
    EndJob();
}

CView* WxLayerPrintout::LiveView() const
{
    return IsWindow(m_hView) && CWnd::FromHandlePermanent(m_hView) == m_pView ? m_pView : nullptr;
}

bool WxLayerPrintout::OnPaper() const
{
    return dynamic_cast<wxPrinterDC*>(GetDC()) != nullptr;
}

// The toolkit asks for the pages once before its print dialog, while the
// job's paper is not settled: the view's own count stands then. This comes
// once the paper is settled (after the print dialog, whichever paper and
// orientation it ended with; before a preview's first page), with the page
// size of that paper: the view's job starts here and may count its pages
// again for the toolkit's next asking. A preview's printer button prints
// through one printout as often as it is pressed, each print a job.
void WxLayerPrintout::OnPreparePrinting()
{
    m_area = AreaOfSheet();
    m_info.m_rectDraw = CRect(0, 0, m_area.width, m_area.height);
    m_bEnded = FALSE;
    if (!LiveView())
        return;
    m_pProbe = std::make_unique<CImageDC>(1, 1);
    SetPrinterCaps(*m_pProbe);
    BeginJob(*m_pProbe);
    if (m_info.GetMaxPage() == kUnknownLastPage)
        m_info.SetMaxPage(LastPage());
    TakeAskedPages();
}

// A print's sheet has the margins of the page setup its print dialog
// handed over; a preview shows its paper with the margins the toolkit
// gives that paper.
WxLayerPrintout::PrintableArea WxLayerPrintout::AreaOfSheet()
{
    int pageWidth = 0, pageHeight = 0, ppiX = 0, ppiY = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    GetPPIPrinter(&ppiX, &ppiY);
    const WxSheetMargins margins = OnPaper() ? JobSheetMargins(m_printData) : PaperSheetMargins(m_printData);
    const double pixelsX = ppiX / kPointsPerInch, pixelsY = ppiY / kPointsPerInch;
    PrintableArea area;
    area.left = margins.left * pixelsX;
    area.top = margins.top * pixelsY;
    area.width = std::max(0, int(pageWidth - (margins.left + margins.right) * pixelsX));
    area.height = std::max(0, int(pageHeight - (margins.top + margins.bottom) * pixelsY));
    return area;
}

void WxLayerPrintout::SetPrinterCaps(CDC& dc) const
{
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    dc.SetPrinting(TRUE);
    dc.SetDeviceCaps(HORZRES, m_area.width);
    dc.SetDeviceCaps(VERTRES, m_area.height);
    dc.SetDeviceCaps(LOGPIXELSX, ppiX);
    dc.SetDeviceCaps(LOGPIXELSY, ppiY);
    if (ppiX > 0 && ppiY > 0) {
        dc.SetDeviceCaps(HORZSIZE, m_area.width * kMillimetresPerInch / (10 * ppiX));
        dc.SetDeviceCaps(VERTSIZE, m_area.height * kMillimetresPerInch / (10 * ppiY));
    }
}

// A job that cannot print every page asked for prints none: a print cut
// short would look whole. Counted whole, it has a count of pages either
// way.
void WxLayerPrintout::TakeAskedPages()
{
    m_askedPages = OnPaper() ? WxPrintJobPages(m_printData) : WxPrintJobPages();
    m_askedPages.CountWholeJob();
    const UINT pages = m_info.GetMaxPage() - m_info.GetMinPage() + 1;
    if (m_askedPages.Fits(int(pages)))
        return;
    m_askedPages.CancelJob();
    m_bEnded = TRUE;
    CString message;
    message.Format(kPagesNotInJob, pages);
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}

void WxLayerPrintout::BeginJob(CDC& dc)
{
    if (m_bBegun)
        return;
    m_bBegun = TRUE;
    m_pView->BeginPrintJob(&dc, &m_info);
}

UINT WxLayerPrintout::LastPage()
{
    CPrintInfo probe = m_info;
    UINT page = m_info.GetMinPage();
    for (; page < m_info.GetMinPage() + kMostPages; ++page) {
        probe.m_nCurPage = page;
        probe.m_bContinuePrinting = TRUE;
        m_pView->OnPrepareDC(m_pProbe.get(), &probe);
        if (!probe.m_bContinuePrinting)
            break;
    }
    return std::max(m_info.GetMinPage(), page - 1);
}

void WxLayerPrintout::GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage)
{
    *minPage = int(m_info.GetMinPage());
    *maxPage = int(m_info.GetMaxPage());
    *fromPage = int(m_info.GetFromPage());
    *toPage = int(std::min(m_info.GetToPage(), m_info.GetMaxPage()));
}

bool WxLayerPrintout::HasPage(int page)
{
    return LiveView() && page >= int(m_info.GetMinPage()) && page <= int(m_info.GetMaxPage()) && !m_bEnded;
}

// The view draws in printer pixels from the printable area's corner, within
// that area; the preview's page picture is smaller, so its context is
// scaled down to it.
bool WxLayerPrintout::OnPrintPage(int page)
{
    CView* view = LiveView();
    std::unique_ptr<wxGCDC> graphics = view ? GraphicsDCOf(GetDC()) : nullptr;
    wxGraphicsContext* context = graphics ? graphics->GetGraphicsContext() : nullptr;
    cairo_t* cr = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    if (!cr)
        return false;
    int pageWidth = 0, pageHeight = 0, dcWidth = 0, dcHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    GetDC()->GetSize(&dcWidth, &dcHeight);
    cairo_save(cr);
    MoveOriginToPaperCorner(cr, dcWidth, dcHeight);
    if (pageWidth > 0 && pageHeight > 0)
        cairo_scale(cr, double(dcWidth) / pageWidth, double(dcHeight) / pageHeight);
    cairo_translate(cr, m_area.left, m_area.top);
    // Nothing of the page is inked outside the printable area. A view
    // draws its neighbouring pages' parts into the margins, and whites out
    // what it must not show inside the area with fills that run a little
    // past the edge. Cut right at the edge, each fill would be smoothed
    // there on its own and the white ones would cover the others only in
    // part: a line of grey specks along the edge. So the page is cut a
    // little past the edge, which lies on the device's pixels, and the
    // margins are painted white over it in one fill. The view's own
    // clipping is taken within this one.
    const PageBox area = OnDevicePixels(cr, {0, 0, double(m_area.width), double(m_area.height)});
    cairo_save(cr);
    AddBox(cr, Grown(cr, area, kBleedPixels));
    cairo_clip(cr);
    CDC dc;
    dc.Attach(cr, m_area.width, m_area.height);
    SetPrinterCaps(dc);
    m_info.m_rectDraw = CRect(0, 0, m_area.width, m_area.height);
    BeginJob(dc);
    const bool printed = view->PrintPage(&dc, &m_info, UINT(page));
    m_bEnded = m_bEnded || !printed;
    dc.Detach();
    cairo_restore(cr);
    PaintMarginsWhite(cr, area);
    cairo_restore(cr);
    return true;
}

// The toolkit ends a preview's job after every page it renders; the view's
// job lasts as long as the preview shows (the view hides the frame's bars
// meanwhile), so only a printing job ends here. A job on paper has the
// pages its user asked for put back into its settings.
void WxLayerPrintout::OnEndPrinting()
{
    m_askedPages.PutBack();
    m_askedPages = WxPrintJobPages();
    if (!m_info.m_bPreview)
        EndJob();
}

void WxLayerPrintout::EndJob()
{
    CView* view = LiveView();
    if (!m_bBegun || !view)
        return;
    CImageDC dc(1, 1);
    SetPrinterCaps(dc);
    view->EndPrintJob(&dc, &m_info);
    m_bBegun = FALSE;
}
