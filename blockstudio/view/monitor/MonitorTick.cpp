// The tick of timer 6 while a relay is linked: the link's poll and, while
// monitoring, the user-interface side of the poll cycle. The worker writes
// the relay's states into the blocks and tables; this tick spreads them to
// split points and wires, starts the next worker once the last one has
// ended, and shows the result.
#include "view/CTamblePCView.h"

#include "view/simulation/SimulationLookup.h"

#include "blocks/CItemBase.h"
#include "diagram/CWire.h"

namespace {

// A wire shows its source block's state, except for analog and 1 kHz
// sources and outputs other than a block's first.
int MonitoredWireState(CTamblePCView& view, const CWire& wire)
{
    if (wire.m_strSource.Find("Ai") >= 0 || wire.m_strSource.Find("HS-I") >= 0)
        return 0;
    const CPin* pin = FindPinByNumber(view, wire.m_nSourcePin);
    if (pin && pin->m_nDirection == 1 && pin->m_strLabel != "0")
        return 0;
    const CItemBase* source = view.m_Items.FindByName(wire.m_strSource);
    return source ? int(source->m_nValue) : 0;
}

} // namespace

void CTamblePCView::OnLinkPollTick()
{
    if (!PollLink())
        return;
    if (m_bMonitoring && !m_bReading && !RunMonitorTick())
        return;
    if (!m_bMonitoring)
        return;
    RefreshIoStatus();
    Invalidate(FALSE);
}

BOOL CTamblePCView::RunMonitorTick()
{
    CopyConnectorValues();
    for (CWire& wire : m_Wires.m_wires)
        wire.m_bSignal = MonitoredWireState(*this, wire);
    if (IsMonitorWorkerRunning())
        return FALSE;
    StartMonitorWorker();
    CopyDataLinks();
    if (m_pStatusPanel->GetSafeHwnd())
        m_pStatusPanel->RefreshBits();
    return TRUE;
}
