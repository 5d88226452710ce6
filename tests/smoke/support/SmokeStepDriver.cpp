#include "SmokeStepDriver.h"

#include <cstdio>
#include <cstdlib>

namespace {
const UINT_PTR kStepTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT kStepMs = 500;
const UINT kWatchdogMs = 30000;
// Half a minute of ticks.
const int kMostStays = 60;
} // namespace

BEGIN_MESSAGE_MAP(CSmokeStepDriver, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CSmokeStepDriver::Start()
{
    CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    SetTimer(kStepTimer, kStepMs);
    SetTimer(kWatchdogTimer, kWatchdogMs);
}

void CSmokeStepDriver::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWatchdogTimer) {
        std::fprintf(stderr, "%s smoke test: step %d did not end\n", m_program, m_nStep);
        std::_Exit(2);
    }
    KillTimer(kStepTimer);
    // Every step gets the whole watchdog time: a slow machine slows all
    // steps, and only one that hangs should fail the run.
    SetTimer(kWatchdogTimer, kWatchdogMs);
    m_bStay = FALSE;
    const BOOL more = RunStep(m_nStep++);
    if (m_bStay)
        --m_nStep;
    if (more)
        SetTimer(kStepTimer, kStepMs);
}

BOOL CSmokeStepDriver::StayOnStep()
{
    if (++m_nStays > kMostStays) {
        std::fprintf(stderr, "%s smoke test: step %d waited in vain\n", m_program, m_nStep - 1);
        std::_Exit(2);
    }
    m_bStay = TRUE;
    return TRUE;
}
