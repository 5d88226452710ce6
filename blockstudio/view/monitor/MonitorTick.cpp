// The tick of timer 6 while a relay is linked: the link's poll and, while
// monitoring, the user-interface side of the poll cycle. The worker writes
// the relay's states into the blocks and tables; this tick spreads them to
// split points and wires, starts the next worker once the last one has
// ended, and shows the result. On the panel's clock page the clock runs.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "view/simulation/SimulationLookup.h"

#include "blocks/CItemBase.h"
#include "diagram/CWire.h"
#include "link/CLinkPort.h"

namespace {

const int kClockMenu = 9;
const int kClockMarkCell = 12;
const int kClockPageMark = 333;

// The state the relay reported for the wire's source block.
int MonitoredWireState(CTamblePCView& view, const CWire& wire)
{
    const CItemBase* source = WireShowsSourceState(view, wire) ? FindItem(view, wire.m_strSource) : nullptr;
    return source ? int(source->m_nValue) : 0;
}

} // namespace

void CTamblePCView::OnLinkPollTick()
{
    // A tick that comes while an earlier one still waits (for the relay, or
    // for the user to close its message) is let go: ticks never nest, and a
    // message the relay's refusals give is shown once at a time.
    if (m_bPollTickRunning)
        return;
    m_bPollTickRunning = 1;
    RunLinkPollTick();
    m_bPollTickRunning = 0;
}

void CTamblePCView::RunLinkPollTick()
{
    const bool linked = m_bLinked != 0;
    // A relay that stopped answering ends the tick; the link is closed.
    if (linked && !PollLink())
        return;
    const bool monitoring = linked && m_bMonitoring;
    if (monitoring && !m_bReading && !RunMonitorTick())
        return;
    if (m_bKeyPadMode && Panel().m_Panel.DisplayMode() == 2 && Panel().m_Panel.MenuState() == kClockMenu
        && Panel().m_Panel.LcdCell(kClockMarkCell) == kClockPageMark) {
        // The clock runs on its page.
        Panel().ShowClockScreen();
        Invalidate(FALSE);
        return;
    }
    if (!monitoring)
        return;
    RefreshIoStatus();
    Invalidate(FALSE);
}

BOOL CTamblePCView::RunMonitorTick()
{
    m_SimCycle.CopyConnectorValues();
    for (CWire& wire : m_Wires.m_wires)
        wire.m_bSignal = MonitoredWireState(*this, wire);
    if (m_bKeyPadMode)
        Panel().RefreshStatusDisplay();
    // No worker on a link that has gone.
    if (m_PollCycle.IsMonitorWorkerRunning() || !g_LinkPort.IsOpen())
        return FALSE;
    m_PollCycle.StartMonitorWorker();
    m_SimCycle.CopyDataLinks();
    if (m_pStatusPanel->GetSafeHwnd())
        m_pStatusPanel->RefreshBits();
    return TRUE;
}
