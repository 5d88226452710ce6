// The front panel is laid out again whenever it is shown, the diagram
// starts or stops running, or the relay model changes.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"

#include "gdi/ScreenCaps.h"

void CTamblePCView::LayoutPanel()
{
    const CTamblePCDoc* document = GetDocument();
    CPanelLayout::Setting setting;
    setting.canvas = CSize(m_nPanelCx, m_nPanelCy);
    setting.screenWidth = ScreenDeviceCaps(HORZRES);
    setting.modelCode = document ? document->m_nModuleCode : 0;
    setting.running = m_bSimulating || m_bMonitoring;
    m_PanelLayout.Layout(setting);
}

int CTamblePCView::PanelKeyHitTest(int x, int y) const
{
    return m_PanelLayout.KeyAt(x, y);
}
