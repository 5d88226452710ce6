#include "view/monitor/CMyThread.h"

#include "view/CTamblePCView.h"

#include "protocol/RelayFirmwareVersion.h"

#include "ui/CUiDataLock.h"

namespace {

constexpr double kNewerCycleAbove = 2.5;

} // namespace

CMyThread::CMyThread(CTamblePCView& view) : m_View(view)
{
}

// The cycle holds the window thread's data while it stores what the relay
// said; every exchange lets it go while the relay is waited for.
BOOL CMyThread::InitInstance()
{
    const CUiDataLock::Hold hold;
    if (CRelayFirmwareVersion::Above(m_View.m_PollCycle.m_MonitorInputs.firmwareVersion, kNewerCycleAbove))
        m_View.m_PollCycle.PollMonitorNew();
    else
        m_View.m_PollCycle.PollMonitorOld();
    return TRUE;
}
