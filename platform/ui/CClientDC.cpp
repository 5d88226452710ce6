#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/CWnd.h"
#include "ui/detail/UiBackend.h"

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    CUiBackend* backend = AfxGetBackend();
    cairo_t* cr = backend && pWnd ? backend->BeginDrawing(pWnd) : nullptr;
    if (cr) {
        CRect client;
        pWnd->GetClientRect(&client);
        Attach(cr, client.Width(), client.Height());
    }
}

CClientDC::~CClientDC()
{
    cairo_t* cr = Detach();
    if (cr)
        AfxGetBackend()->EndDrawing(m_pWnd, cr);
}

// Only what was invalidated is painted: the rest of the window keeps its
// pixels. A paint request with nothing invalidated paints the whole client.
CPaintDC::CPaintDC(CWnd* pWnd) : CClientDC(pWnd), m_ps{}
{
    if (!pWnd || !pWnd->m_hWnd)
        return;
    WindowState& state = *pWnd->m_hWnd;
    if (state.updateRect.IsRectEmpty())
        pWnd->GetClientRect(&state.updateRect);
    m_ps.rcPaint = state.updateRect;
    m_ps.fErase = TRUE;
    IntersectClipRect(&m_ps.rcPaint);
    state.needsPaint = FALSE;
    state.updateRect.SetRectEmpty();
}

CDC* CWnd::GetDC()
{
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* pDC)
{
    delete pDC;
    return 1;
}
