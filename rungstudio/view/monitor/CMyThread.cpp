#include "view/monitor/CMyThread.h"

#include "view/CQM5LADDERView.h"
#include "view/link/CLadderLinkPrompts.h"

#include "ui/CUiDataLock.h"

CMyThread::CMyThread(CQM5LADDERView& view) : m_View(view)
{
}

// The cycle holds the window thread's data while it stores what the relay
// said; every exchange lets it go while the relay is waited for.
BOOL CMyThread::InitInstance()
{
    const CUiDataLock::Hold hold;
    if (g_bMonitorStopPosted)
        return TRUE;
    // The values are read even when the states stopped at a failure (their
    // own first failed exchange ends them too), but not once the end of
    // monitoring has been posted.
    m_View.PollMonitor();
    if (!g_bMonitorStopPosted)
        m_View.PollCycleValues();
    return TRUE;
}
