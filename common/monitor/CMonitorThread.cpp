#include "monitor/CMonitorThread.h"

#include "ui/CUiDataLock.h"

CMonitorThread::CMonitorThread()
{
    m_bAutoDelete = FALSE;
}

int CMonitorThread::Run()
{
    return 0;
}

BOOL CMonitorThread::IsActive(const CMonitorThread* worker)
{
    return worker && worker->GetExitCode() == STILL_ACTIVE;
}

// The worker takes the link's lock only inside each exchange and the window
// thread's data between them, so with the data let go it always gets to the
// end of its cycle.
void CMonitorThread::WaitForEnd()
{
    const CUiDataLock::Suspend suspend;
    Wait(INFINITE);
}
