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

CPaintDC::CPaintDC(CWnd* pWnd) : CClientDC(pWnd), m_ps{}
{
    if (pWnd && pWnd->m_hWnd) {
        pWnd->GetClientRect(&m_ps.rcPaint);
        m_ps.fErase = TRUE;
        pWnd->m_hWnd->needsPaint = FALSE;
    }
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
