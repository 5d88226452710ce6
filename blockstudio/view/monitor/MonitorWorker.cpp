// The monitor worker's life: started by a tick of timer 6 when the previous
// one has ended, waited for when monitoring ends or the view goes.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"
#include "models/CModelType.h"

#include "ui/CUiDataLock.h"

#include <cstdlib>

BOOL CTamblePCView::IsMonitorWorkerRunning() const
{
    return m_pMonitorThread && m_pMonitorThread->GetExitCode() == STILL_ACTIVE;
}

void CTamblePCView::TakeMonitorCycleInputs()
{
    m_MonitorInputs.firmwareVersion = m_fFirmwareVersion;
    m_MonitorInputs.firmwareText = float(atof(m_strFirmware.c_str()));
    const CTamblePCDoc* doc = GetDocument();
    const CModelType* model = doc ? doc->m_pModel.get() : nullptr;
    m_MonitorInputs.dataLinks = model ? model->m_nL : 0;
    m_MonitorInputs.shiftRegisters = model ? model->m_nShift : 0;
    m_MonitorInputs.pulseOutputs = model ? model->m_nPWM : 0;
}

void CTamblePCView::StartMonitorWorker()
{
    StopMonitorWorker();
    TakeMonitorCycleInputs();
    auto worker = std::make_unique<CMyThread>(*this);
    if (worker->CreateThread())
        m_pMonitorThread = std::move(worker);
}

// The wait holds no lock: the worker takes the link's lock only inside each
// exchange and the window thread's data between them, so it always gets to
// the end of its cycle.
void CTamblePCView::StopMonitorWorker()
{
    if (!m_pMonitorThread)
        return;
    const CUiDataLock::Suspend suspend;
    m_pMonitorThread->Wait(INFINITE);
    m_pMonitorThread.reset();
}
