// The view's one timer handler: every tick of every view timer arrives
// here and goes to the work of its id. Ids without work here are ignored.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CTimer.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"

namespace {

// This has to match the period of TIMER_SIM_TIMERS, or simulated times run fast or slow against
// the clock.
const int kTicksPerTimerTick = 4;        // tenths of a second in 400 ms
const float kStopwatchSecondsPerTick = 0.4f;
const UINT kPollPeriod = 400;
const UINT kFastRepaintPeriod = 800;
const UINT kSlowRepaintPeriod = 4000;

// Only the counts move here; the timer rules compare them with the presets when the block is next
// evaluated. The second count exists for the twin flasher alone, and a block whose running flag is
// clear keeps its count.
void AdvanceTimerBlocks(CItemList& items)
{
    for (int i = 0; i < items.m_nCount; ++i) {
        auto* timer = dynamic_cast<CTimer*>(items.m_items[size_t(i)]);
        if (!timer || timer->m_nType != BlockType::Timer)
            continue;
        if (timer->m_bRunning1)
            timer->m_nTicks1 += kTicksPerTimerTick;
        if (timer->m_nMode == CTimer::kTwinFlashMode && timer->m_bRunning2)
            timer->m_nTicks2 += kTicksPerTimerTick;
    }
}

} // namespace

void CTamblePCView::OnTimer(UINT_PTR nIDEvent)
{
    // Stimulus ids are open-ended, one for each rule from TIMER_STIMULUS_FIRST up, so they are
    // taken out before the switch. The difference is the rule's index; ApplyStimulusRule kills the
    // timer and checks the index.
    if (nIDEvent >= TIMER_STIMULUS_FIRST) {
        m_SimCycle.ApplyStimulusRule(int(nIDEvent - TIMER_STIMULUS_FIRST));
        return;
    }
    switch (nIDEvent) {
    case TIMER_SIM_SCAN:
        if (m_bSimulating)
            m_SimCycle.RunSimulationCycle();
        break;
    case TIMER_SIM_TIMERS:
        AdvanceTimerBlocks(m_Items);
        Invalidate(FALSE);
        break;
    case CLinkedView::TIMER_UPLOAD_STEP:
        RunUploadStep();
        break;
    case TIMER_MONITOR_POLL:
        OnLinkPollTick();
        break;
    case TIMER_RUN_COMMAND: {
        // A view timer repeats until killed, so stopping it first makes the run command go out
        // once.
        KillTimer(TIMER_RUN_COMMAND);
        BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
        BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
        CRelayProtocol::BuildRun(request);
        CRelayProtocol::SendAndCheck(request, RELAY_CMD_RUN, reply);   // result not needed
        break;
    }
    case CLinkedView::TIMER_DOWNLOAD_STEP:
        OnDownloadTick();
        break;
    case TIMER_MONITOR_START:
        // This timer fires once, after the start delay, and sets the three repeating monitor
        // timers going.
        KillTimer(TIMER_MONITOR_START);
        SetTimer(TIMER_MONITOR_POLL, kPollPeriod);
        SetTimer(TIMER_MONITOR_PAINT, kFastRepaintPeriod);
        SetTimer(TIMER_MONITOR_SLOW, kSlowRepaintPeriod);
        break;
    case TIMER_PWM_STOPWATCH1:
    case TIMER_PWM_STOPWATCH2:
        // The id difference picks the stopwatch, so the two ids must stay consecutive and in this
        // order.
        m_afStopwatch[nIDEvent - TIMER_PWM_STOPWATCH1] += kStopwatchSecondsPerTick;
        Invalidate(FALSE);
        break;
    case TIMER_PANEL_BLINK:
        Panel().OnPanelBlink();
        break;
    case TIMER_PANEL_HMI:
        Panel().OnPanelHmiTimer();
        break;
    case TIMER_PANEL_NOTICE:
        Panel().OnPanelNoticeTimer();
        break;
    case TIMER_MONITOR_PAINT:
    case TIMER_MONITOR_SLOW:
        Invalidate(FALSE);
        break;
    default:
        break;
    }
}
