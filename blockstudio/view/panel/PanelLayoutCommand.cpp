// The front panel is laid out again whenever it is shown, the diagram
// starts or stops running, or the relay model changes.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"

#include "gdi/ScreenCaps.h"

#include <algorithm>

namespace {
// The kind of terminal list that tests only the expansion modules fitted.
const int kExpansionInputKind = 1;
} // namespace

void CBlockRelayPanel::LayoutPanel()
{
    const CTamblePCDoc* document = m_host.GetDocument();
    CPanelLayout::Setting setting;
    setting.canvas = CSize(m_nPanelCx, m_nPanelCy);
    setting.screenWidth = ScreenDeviceCaps(HORZRES);
    setting.modelCode = document ? document->m_nModuleCode : 0;
    setting.running = m_program.m_bSimulating || m_program.m_bMonitoring;
    m_PanelLayout.Layout(setting);
}

int CBlockRelayPanel::PanelKeyHitTest(int x, int y) const
{
    return m_PanelLayout.KeyAt(x, y);
}

int CBlockRelayPanel::PanelTerminalHitTest(const std::deque<CRect>& rects, POINT point, int kind)
{
    int count = int(rects.size());
    if (kind == kExpansionInputKind) {
        const int modules = m_program.m_nPanelSetup[SETUP_EXTENSION_UNITS];
        count = modules >= 1 && modules <= 3 ? std::min(count, 4 * modules) : 0;
    }
    for (int i = 0; i < count; ++i) {
        if (rects[size_t(i)].PtInRect(point))
            return i;
    }
    return -1;
}
