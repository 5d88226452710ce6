// The ladder view as a window of its document.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"

IMPLEMENT_DYNCREATE(CQM5LADDERView, CScrollView)

BEGIN_MESSAGE_MAP(CQM5LADDERView, CScrollView)
END_MESSAGE_MAP()

CQM5LADDERView* g_pCurrentView = nullptr;
CQM5LADDERView* g_pMonitorView = nullptr;

CQM5LADDERView::CQM5LADDERView()
{
    // The newest view takes over both pointers from any earlier one.
    g_pCurrentView = this;
    g_pMonitorView = this;
}

CQM5LADDERView::~CQM5LADDERView()
{
    // Cleared only if still this view's, so ending an older view leaves a newer one registered.
    if (g_pCurrentView == this)
        g_pCurrentView = nullptr;
    if (g_pMonitorView == this)
        g_pMonitorView = nullptr;
}

CQM5LADDERDoc* CQM5LADDERView::GetDocument() const
{
    // Null when there is no document or it is of another type.
    return dynamic_cast<CQM5LADDERDoc*>(m_pDocument);
}

// CView declares OnDraw pure virtual, so even an empty override is needed to create the view.
void CQM5LADDERView::OnDraw(CDC*)
{
}

void CQM5LADDERView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
}
