/*
 * Runs Act on each 500 ms tick with a step number that rises by itself, until Act returns FALSE.
 * Wait takes the rise back so the same step comes again, and clicks run from a second timer.
 */
#include "CTickingUserSteps.h"

#include "CMessageBoxAnswer.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
const UINT_PTR kTickTimer = 1;
const UINT_PTR kClickTimer = 2;
const UINT kTickMs = 500;
} // namespace

BEGIN_MESSAGE_MAP(CTickingUserSteps, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CTickingUserSteps::Start()
{
    CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    SetTimer(kTickTimer, kTickMs);
}

void CTickingUserSteps::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kClickTimer) {
        // What the click starts runs inside it, to its end.
        KillTimer(kClickTimer);
        // Moved out first, so a step running inside the click can set a new m_click without
        // destroying the one running.
        const std::function<void()> click = std::move(m_click);
        click();
        return;
    }
    if (m_bDone)
        return;
    LookForUnexpectedMessage();
    NoteWalkStep(m_walk, m_nStep);
    if (!Act(m_nStep++)) {
        m_bDone = TRUE;
        KillTimer(kTickTimer);
    }
}

BOOL CTickingUserSteps::Wait()
{
    // Waits add up over all steps: the 61st gives up. m_nStep is already one past the waiting
    // step.
    if (++m_nWaits > kMostWaits) {
        BeforeGivingUp();
        std::fprintf(stderr, "%s smoke test: step %d waited in vain\n", m_walk, m_nStep - 1);
        std::_Exit(2);
    }
    --m_nStep;
    return TRUE;
}

void CTickingUserSteps::ClickOnItsOwnTimer(std::function<void()> click)
{
    m_click = std::move(click);
    SetTimer(kClickTimer, 1);
}
