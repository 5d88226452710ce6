// The zoom commands and the Grid Dot command of the diagram view. The front
// panel has its own fixed scale, so zooming is off while it is shown.
#include "view/CTamblePCView.h"

#include "ui/CCmdUI.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CWinApp.h"

void CTamblePCView::OnZoomIn()
{
    if (m_fZoom >= kZoomInBelow || m_bKeyPadMode)
        return;
    m_fZoom *= kZoomInFactor;
    RelayoutAfterZoom();
}

void CTamblePCView::OnZoomOut()
{
    if (m_fZoom <= kZoomOutAbove || m_bKeyPadMode)
        return;
    m_fZoom *= kZoomOutFactor;
    RelayoutAfterZoom();
}

void CTamblePCView::OnZoomBack()
{
    if (m_bKeyPadMode)
        return;
    m_fZoom = kDefaultZoom;
    Invalidate(TRUE);
}

// The frame's scroll bars follow the sheet's new size.
void CTamblePCView::RelayoutAfterZoom()
{
    if (CFrameWnd* mainFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
        mainFrame->Invalidate(TRUE);
        mainFrame->RecalcLayout();
    }
    Invalidate(TRUE);
}

void CTamblePCView::OnGridDot()
{
    m_bGridDot = !m_bGridDot;
}

void CTamblePCView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_fZoom < kZoomInBelow && !m_bKeyPadMode);
}

void CTamblePCView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_fZoom > kZoomOutAbove && !m_bKeyPadMode);
}

void CTamblePCView::OnUpdateZoomBack(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bKeyPadMode);
    pCmdUI->SetCheck(0);
}

void CTamblePCView::OnUpdateGridDot(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bGridDot ? 1 : 0);
}
