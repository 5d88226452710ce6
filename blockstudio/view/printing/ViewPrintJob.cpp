// The print job of the diagram view: counting and numbering the pages,
// and the page loop that hands each page to its printer.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"

#include "fbd_print_ids.h"
#include "gdi/CDC.h"

#include <algorithm>

namespace {
const int kOneHmiPageFamily = 1;

void ShowPrintMessage(UINT textId)
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(textId);
    message.DoModal();
}

int PaperCodeOf(int paperSize)
{
    return paperSize == 1 ? DMPAPER_A3 : paperSize == 2 ? DMPAPER_A5 : DMPAPER_A4;
}

template <typename Each>
void ForEveryPrintedObject(CProgramDiagram& diagram, Each each)
{
    for (CComment& comment : diagram.m_Comments.m_comments)
        each(comment.m_bPrinting, comment.m_bSelected);
    for (CItemBase* block : diagram.m_Items.m_items) {
        if (block)
            each(block->m_bPrinting, block->m_bSelected);
    }
    for (CWire& wire : diagram.m_Wires.m_wires)
        each(wire.m_bPrinting, wire.m_bSelected);
}

// The bars go before the preview starts: a backend may render (and end) the
// whole job before the preview call returns, and the end of the job gives
// the bars back to the main frame.
void HideBarsForPreview(CMainFrame& main)
{
    main.m_bPrintPreview = TRUE;
    CControlBar* const bars[] = {&main.m_wndToolBar131, &main.m_wndToolBar634, &main.m_wndToolBar133,
                                 &main.m_wndToolBar135, &main.m_wndStatusBar};
    for (CControlBar* bar : bars)
        bar->ShowWindow(SW_HIDE);
    main.RecalcLayout();
}
}

PrintPageCounts CTamblePCView::GetPrintPageCounts() const
{
    PrintPageCounts counts;
    counts.diagram = m_bPrintDiagram ? m_nPagesAcross * m_nPagesDown : 0;
    counts.paramList = m_bPrintParamList ? m_PrintedPages.m_nParamListPages : 0;
    counts.hmi = m_bPrintHmi ? m_nHmiPages : 0;
    return counts;
}

// Neither Print nor Print Preview prints the selection.
BOOL CTamblePCView::OnPreparePrinting(CPrintInfo* pInfo)
{
    ClearSelection();
    m_PrintedPages.m_ParamListOrder.clear();
    m_PrintedPages.m_ParamListPageRanges.clear();
    m_PrintedPages.m_nParamListPages = 0;
    const PrinterState printer = GetPrinterState();
    if (printer == PrinterState::None) {
        ShowPrintMessage(IDS_PRINT_NO_PRINTER);
        return FALSE;
    }
    pInfo->m_nOrientation = DMORIENT_LANDSCAPE;
    pInfo->m_nPaperSize = PaperCodeOf(m_nPaperSize);
    m_PrintedPages.BuildParamListOrder();
    m_PrintedPages.PaginateParamList();
    m_PrintedPages.m_nParamListPages = int(m_PrintedPages.m_ParamListPageRanges.size());
    m_Wires.CalcPrintPages(m_Pins, *this);
    if (printer == PrinterState::NoDevice) {
        ShowPrintMessage(IDS_PRINT_NO_DEVICE);
        return FALSE;
    }
    CTamblePCDoc* document = GetDocument();
    const bool hasHmiBlocks = std::any_of(m_Items.m_items.begin(), m_Items.m_items.end(),
                                          [](const CItemBase* block) { return block && block->m_nType == BlockType::Hmi; });
    // A program without HMI screens would print only empty screen frames.
    m_nHmiPages = !hasHmiBlocks ? 0 : document && document->m_nModelFamily == kOneHmiPageFamily ? 1 : 2;
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(UINT(GetPrintPageCounts().Total()));
    return DoPreparePrinting(pInfo);
}

// A job on paper, from the Print command or from a preview's printer
// button, draws vector symbols and LCD characters as text; a preview keeps
// the screen's bitmaps.
void CTamblePCView::OnBeginPrinting(CDC*, CPrintInfo* pInfo)
{
    m_RunningPrintJobs.Begin(*pInfo);
    if (!pInfo->m_bPreview)
        m_bBitmapPrint = 0;
}

void CTamblePCView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const int page = int(pInfo->m_nCurPage);
    const CRect rect = pInfo->m_rectDraw;
    const PrintMargins margins = PrintMarginsFor(m_nPaperSize, rect.bottom);
    const int mx = int(margins.mx);
    const int my = int(margins.my);
    pDC->SetMapMode(MM_TEXT);
    const float s = PrintScaleFor(rect, margins, m_nPageCellWidth, m_nPageCellHeight);
    const PrintPagePlace place = PlacePrintPage(GetPrintPageCounts(), page);
    if (place.kind == PrintPageKind::Diagram) {
        PrintDiagramPage(pDC, place.number, mx, my, s);
        if (!m_bBitmapPrint)
            m_PrintedPages.PrintBlockSymbols(pDC, place.number, 0, 0, 0, 0, float(mx), s);
    }
    PrintTitleBlock(pDC, mx, mx, my, my, rect, s, page);
    CPrintedPages& pages = m_PrintedPages;
    if (place.kind == PrintPageKind::ParamList && place.number <= int(pages.m_ParamListPageRanges.size())) {
        const ParamListPage& range = pages.m_ParamListPageRanges[size_t(place.number - 1)];
        pages.m_nParamPageFirst = range.firstLine;
        pages.m_nParamPageEnd = range.endLine;
        pages.PrintParamListPage(pDC, mx, mx, my, my, rect, s);
    }
    if (place.kind == PrintPageKind::Hmi) {
        Panel().BuildGlyphTable();
        m_PrintedPages.PrintHmiPage(pDC, place.number, mx, mx, my, my, rect, s);
    }
}

// Print Preview shows the pages with their bitmaps; the main frame's bars
// stay hidden until the job ends.
void CTamblePCView::OnFilePrintPreview()
{
    ClearSelection();
    if (GetPrinterState() == PrinterState::None) {
        m_dlgMessage.m_strText.LoadString(IDS_PRINT_NO_PRINTER);
        m_dlgMessage.DoModal();
        return;
    }
    if (CMainFrame* main = GetMainFrame())
        HideBarsForPreview(*main);
    CView::OnFilePrintPreview();
}

// A print from the preview's printer button ends while the preview still
// shows, which shows bitmaps again; the last job's end gives the main
// frame its bars back, which it shows on its next paint, the flag down.
void CTamblePCView::OnEndPrinting(CDC*, CPrintInfo* pInfo)
{
    m_RunningPrintJobs.End(*pInfo);
    m_bBitmapPrint = m_RunningPrintJobs.AnyOnPaper() ? 0 : 1;
    if (m_RunningPrintJobs.Any())
        return;
    if (CMainFrame* main = GetMainFrame()) {
        main->m_bPrintPreview = FALSE;
        main->Invalidate(FALSE);
    }
    ForEveryPrintedObject(*this, [](int& printing, int&) { printing = 0; });
}

void CTamblePCView::PrintDiagramPage(CDC* pDC, int page, int mx, int my, float s)
{
    ForEveryPrintedObject(*this, [](int& printing, int& selected) {
        printing = 1;
        selected = 0;
    });
    m_Comments.DrawAll(pDC, page, 0, -my, -mx, -my, s, *this);
    m_Items.PrintAll(pDC, page, 0, -my, -mx, -my, s, *this);
    const CPinList pins = m_Pins;
    m_Wires.PrintAll(pDC, page, 0, -my, pins, -mx, -my, s, *this);

    const CPoint cell = DiagramPageCell(page, m_nPagesDown);
    if (cell.y < 0 || cell.y >= kDotPageRows)
        return;
    CGdiObject* oldBrush = pDC->SelectStockObject(BLACK_BRUSH);
    const int left = cell.x * m_nPageCellWidth;
    const int top = cell.y * m_nPageCellHeight;
    for (const CPoint& dot : m_PageDots[cell.y]) {
        if (dot.x < left || dot.x >= left + m_nPageCellWidth)
            continue;
        pDC->Ellipse(int(float(dot.x - 3 - left) * s) + mx, int(float(dot.y - 3 - top) * s),
                     int(float(dot.x + 3 - left) * s) + mx, int(float(dot.y + 3 - top) * s));
    }
    pDC->SelectObject(oldBrush);
}
