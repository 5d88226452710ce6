/*
 * Joins a window to a document and turns paint and print requests into calls of overridable
 * drawing hooks. OnCreate registers the view with the document passed at creation, and the
 * destructor removes it again. OnPaint prepares the context and draws; a print job starts in
 * RunPrintJob, is driven page by page from the backend, and by default ends in the same OnDraw.
 */
#include "ui/docview/CView.h"
#include "ui/docview/CCreateContext.h"
#include "ui/docview/CDocument.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/CPaintDC.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CCreateContext* context = static_cast<const CCreateContext*>(lpCreateStruct->lpCreateParams);
    // A window made without a creation context is still valid; it just gets no document here,
    // which the destructor and OnCmdMsg allow for.
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* frame = GetParentFrame();
    // The frame must let go of the active view now, since PostNcDestroy deletes this object and
    // the frame would keep a dangling pointer.
    if (frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // The object ends with its window, so views must be created with new, and nothing may touch a
    // member after this.
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITIALUPDATE) {
        OnInitialUpdate();
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    if (bActivate && pActivateView == this)
        SetFocus();
}

// A view that does not say how many pages it has prints one.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // Painting passes no CPrintInfo and skips this. While the last page is still 0xFFFF, page 1
    // sets the flag to true and page 2 to false, and PrintPage then stops before drawing.
    if (pInfo && pInfo->GetMaxPage() == 0xFFFF)
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

BOOL CView::DoPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

PrinterState CView::GetPrinterState()
{
    CUiBackend* backend = AfxGetBackend();
    return backend ? backend->GetPrinterState() : PrinterState::None;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

void CView::BeginPrintJob(CDC* pDC, CPrintInfo* pInfo)
{
    OnBeginPrinting(pDC, pInfo);
}

BOOL CView::PrintPage(CDC* pDC, CPrintInfo* pInfo, UINT nPage)
{
    // The page number must be stored before OnPrepareDC, which decides from it whether the job
    // goes on.
    pInfo->m_nCurPage = nPage;
    OnPrepareDC(pDC, pInfo);
    if (!pInfo->m_bContinuePrinting)
        return FALSE;
    OnPrint(pDC, pInfo);
    return TRUE;
}

void CView::EndPrintJob(CDC* pDC, CPrintInfo* pInfo)
{
    OnEndPrinting(pDC, pInfo);
}

BOOL CView::RunPrintJob(BOOL bPreview)
{
    CPrintInfo info;
    info.m_bPreview = bPreview;
    // A view can refuse here, before the backend starts a job.
    if (!OnPreparePrinting(&info))
        return FALSE;
    CUiBackend* backend = AfxGetBackend();
    return backend && backend->RunPrintJob(this, info);
}

void CView::OnFilePrint()
{
    RunPrintJob(FALSE);
}

void CView::OnFilePrintPreview()
{
    DoPrintPreview();
}

BOOL CView::DoPrintPreview()
{
    return RunPrintJob(TRUE);
}
