#include "view/monitor/CMyThread.h"

#include "view/CTamblePCView.h"

#include "protocol/RelayFirmwareVersion.h"

namespace {

constexpr double kNewerCycleAbove = 2.5;

} // namespace

CMyThread::CMyThread(CTamblePCView& view) : m_View(view)
{
    m_bAutoDelete = FALSE;
}

BOOL CMyThread::InitInstance()
{
    if (CRelayFirmwareVersion::Above(m_View.m_MonitorInputs.firmwareVersion, kNewerCycleAbove))
        m_View.PollMonitorNew();
    else
        m_View.PollMonitorOld();
    return TRUE;
}

int CMyThread::Run()
{
    return 0;
}
