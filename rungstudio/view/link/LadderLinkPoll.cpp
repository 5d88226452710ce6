// The online poll's tick.
#include "view/CQM5LADDERView.h"

#include "link/CLinkPort.h"
#include "link/CLinkedView.h"

// The relay has no status poll of its own: a view that does not monitor
// has no cycle to start, and the poll ends.
void CQM5LADDERView::OnLinkPollTick()
{
    g_pMonitorView = this;
    g_LinkPort.SetLinkedView(&m_LinkedView);
    if (!m_bMonitoring)
        KillTimer(CLinkedView::TIMER_LINK_POLL);
}
