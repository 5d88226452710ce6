#include "SmokeStepDriver.h"

#include "CMessageBoxAnswer.h"
#include "ShownWindowAction.h"
#include "SmokeWalkNotes.h"

#include "backend/wx/WxAutomation.h"
#include "ui/detail/MessageQueue.h"

#include <cstdio>
#include <cstdlib>

namespace {
const UINT_PTR kStepTimer = 1;
const UINT_PTR kWatchdogTimer = 2;
const UINT kStepMs = 500;
// A step comes once the messages the steps before it posted were handled
// (a loaded machine may take longer than a tick for them), or after this
// many short waits for them: a program may post messages of its own all
// the time.
const UINT kSettleMs = 20;
const int kMostSettles = 100;
const UINT kWatchdogMs = 30000;
// A step whose program keeps taking its input is slow, not hung: a loaded
// machine gets this many more watchdog periods for it.
const int kMostExtensions = 3;
// Half a minute of ticks for one step.
const int kMostStays = 60;
} // namespace

// The sanitizers' stack printer, when the program has one: a step that hangs
// shows where the program waits.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

BEGIN_MESSAGE_MAP(CSmokeStepDriver, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CSmokeStepDriver::Start()
{
    CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    SetTimer(kStepTimer, kStepMs);
    ArmWatchdog();
}

void CSmokeStepDriver::ArmWatchdog()
{
    m_nInputAtArm = WxInputTaken();
    SetTimer(kWatchdogTimer, kWatchdogMs);
}

void CSmokeStepDriver::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWatchdogTimer) {
        OnWatchdog();
        return;
    }
    KillTimer(kStepTimer);
    if (CMessageQueue::HasPostedMessages() && ++m_nSettles <= kMostSettles) {
        SetTimer(kStepTimer, kSettleMs);
        return;
    }
    if (m_nSettles > kMostSettles)
        std::fprintf(stderr, "%s smoke test: step %d comes with posted messages unhandled\n", m_program, m_nStep);
    m_nSettles = 0;
    // Every step gets the whole watchdog time: a slow machine slows all
    // steps, and only one that hangs should fail the run.
    m_nExtensions = 0;
    ArmWatchdog();
    m_bStay = FALSE;
    LookForUnexpectedMessage();
    if (m_awaited) {
        if (!m_awaited()) {
            StayOnStep();
            SetTimer(kStepTimer, kStepMs);
            return;
        }
        m_awaited = nullptr;
        m_nStays = 0;
    }
    const int step = m_nStep++;
    NoteWalkStep(m_program, step);
    const BOOL more = RunStep(step);
    if (m_bStay)
        --m_nStep;
    else
        m_nStays = 0;
    if (more)
        SetTimer(kStepTimer, kStepMs);
}

void CSmokeStepDriver::OnWatchdog()
{
    if (WxInputTaken() != m_nInputAtArm && ++m_nExtensions <= kMostExtensions) {
        ArmWatchdog();
        return;
    }
    const CString box = WxMessageBoxText();
    std::fprintf(stderr, "%s smoke test: step %d did not end (waiting for %s%s%s%s)\n", m_program, m_nStep - 1,
                 CurrentActionWait().c_str(), m_nSettles ? ", with posted messages unhandled" : "",
                 WxIsMessageBoxOpen() ? ", with the message box open: " : "", box.c_str());
    if (__sanitizer_print_stack_trace)
        __sanitizer_print_stack_trace();
    std::_Exit(2);
}

BOOL CSmokeStepDriver::EndByEnter(SmokeWalkNotes& notes, std::function<BOOL()> ended)
{
    notes.Note(WxPressKey(VK_RETURN));
    AwaitBeforeNextStep([&notes, ended = std::move(ended)] {
        if (ended())
            return TRUE;
        notes.Note(WxPressKey(VK_RETURN));
        return FALSE;
    });
    return TRUE;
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
