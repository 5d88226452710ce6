// The monitor worker's life: started by a tick of timer 6 when the previous
// one has ended, waited for when monitoring ends or the view goes.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"
#include "models/CModelType.h"

#include <cstdlib>

BOOL CMonitorPollCycle::IsMonitorWorkerRunning() const
{
    return CMonitorThread::IsActive(m_pMonitorThread.get());
}

void CMonitorPollCycle::TakeMonitorCycleInputs()
{
    m_MonitorInputs.firmwareVersion = m_View.m_fFirmwareVersion;
    m_MonitorInputs.firmwareText = float(atof(m_View.m_strFirmware.c_str()));
    const CTamblePCDoc* doc = m_View.GetDocument();
    const CModelType* model = doc ? doc->m_pModel.get() : nullptr;
    m_MonitorInputs.dataLinks = model ? model->m_nL : 0;
    m_MonitorInputs.shiftRegisters = model ? model->m_nShift : 0;
    m_MonitorInputs.pulseOutputs = model ? model->m_nPWM : 0;
}

void CMonitorPollCycle::StartMonitorWorker()
{
    StopMonitorWorker();
    TakeMonitorCycleInputs();
    auto worker = std::make_unique<CMyThread>(m_View);
    if (worker->CreateThread())
        m_pMonitorThread = std::move(worker);
}

void CMonitorPollCycle::StopMonitorWorker()
{
    if (!m_pMonitorThread)
        return;
    m_pMonitorThread->WaitForEnd();
    m_pMonitorThread.reset();
}
