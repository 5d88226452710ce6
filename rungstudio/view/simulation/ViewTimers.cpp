// The view's timers while the program runs on the PC: one scan, the timer
// advance, the element time bases, the panel's own timers and the actions
// of the stimulus rules.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "link/CLinkedView.h"

namespace {

enum ViewTimer : UINT_PTR {
    kScanTimer = 1,
    kTimerAdvanceTimer = 2,
    kCounterGateTimer = 5,
    kPwmTimer1 = 14,
    kPwmTimer2 = 19,
    kFirstStimulusTimer = 1000,
};

const float kCounterGateStep = 0.5f;   // seconds per gate tick
const float kPwmStep = 0.4f;           // seconds per PWM tick
const int kPanelRunDisplay = 1;
const int kFirstStatusScreen = 32;     // screens from 32 on are status pages
const int kLastStatusPage = 13;
const int kStatusScreenBase = 45;

} // namespace

void CQM5LADDERView::OnTimer(UINT_PTR nIDEvent)
{
    // Editing an element freezes the run, every timer alike.
    if (m_bElementDialogOpen || PanelOnTimer(nIDEvent) || OnMonitorTimer(nIDEvent))
        return;
    if (nIDEvent >= kFirstStimulusTimer) {
        RunStimulusAction(int(nIDEvent - kFirstStimulusTimer));
        return;
    }
    switch (nIDEvent) {
    case kScanTimer:
        RunScanTick();
        break;
    case kTimerAdvanceTimer:
        AdvanceTimers();
        break;
    case kCounterGateTimer:
        m_fCounterGateTime += kCounterGateStep;
        m_bCounterGateRunning = 1;
        Invalidate();
        break;
    case kPwmTimer1:
    case kPwmTimer2:
        m_fPwmElapsed[nIDEvent == kPwmTimer1 ? 0 : 1] += kPwmStep;
        Invalidate();
        break;
    case CLinkedView::TIMER_LINK_POLL:
        OnLinkPollTick();
        UpdateLinkWordsOnline();
        break;
    case CLinkedView::TIMER_UPLOAD_STEP:
    case CLinkedView::TIMER_DOWNLOAD_STEP:
        OnProgramTransferTick(nIDEvent);
        break;
    }
}

void CQM5LADDERView::RunScanTick()
{
    if (m_bPanelMode && m_nPanelMode == kPanelRunDisplay && m_nPanelEdit != 1 && m_nPanelEdit != 2)
        ChooseHmiMessage();
    BeginScan();
    ScanProgram();
    if (m_pStatusPanelDlg && m_pStatusPanelDlg->GetSafeHwnd())
        m_pStatusPanelDlg->RefreshBits();
    RefreshRunToolWindows();
    if (m_bPanelMode && m_nPanelMode != kPanelRunDisplay)
        m_pPanel->BlinkLcdGlyphs();
    for (const FiredStimulusRule& rule : FindFiredStimulusRules())
        ArmStimulusTimer(rule);
    EndFirstScan();
    Invalidate();
}

// The panel shows the highest HMI screen whose coil is on, and the status
// screen again once none is.
void CQM5LADDERView::ChooseHmiMessage()
{
    int count = 0;
    int highest = 0;
    int lowest = 0;
    int highestNew = 0;
    for (int n = 1; n <= kHmiScreenCount; ++n) {
        if (!m_HState[n - 1])
            continue;
        ++count;
        highest = n;
        lowest = lowest ? lowest : n;
        if (!m_HPrevState[n - 1])
            highestNew = n;
    }
    const int previousCount = m_nActiveHmiCount;
    m_nActiveHmiCount = count;
    m_nHmiHighest = highest;
    m_nHmiLowest = lowest;
    m_nHmiHighestPlain = highestNew;
    if (count != previousCount && count != 0) {
        m_pPanel->SelectHmiMessage(highest, 1);
    } else if (count != previousCount) {
        if (m_nHmiScreen < kFirstStatusScreen) {
            m_nHmiScreen = kFirstStatusScreen;
            m_nStatusPage = kLastStatusPage;
        } else {
            m_nStatusPage = kStatusScreenBase - m_nHmiScreen;
        }
        ShowStatusScreen();
    } else if (count != 0) {
        const bool hmiShown = m_nHmiScreen < kFirstStatusScreen;
        m_pPanel->SelectHmiMessage(hmiShown && m_nHmiScreen > highest ? highest : m_nHmiScreen, 1);
    }
    Invalidate();
}

void CQM5LADDERView::ArmStimulusTimer(const FiredStimulusRule& rule)
{
    const UINT_PTR id = kFirstStimulusTimer + UINT_PTR(rule.nRule);
    SetTimer(id, UINT(rule.nDelay), nullptr);
    m_PendingStimulusTimers.insert(id);
}

// A stimulus action runs once: its timer goes whether or not its rule
// still exists.
void CQM5LADDERView::RunStimulusAction(int rule)
{
    const UINT_PTR id = kFirstStimulusTimer + UINT_PTR(rule);
    KillTimer(id);
    m_PendingStimulusTimers.erase(id);
    const CQM5LADDERDoc* document = GetDocument();
    ApplyStimulusRule(rule, document ? document->m_nModelCode : 0);
}
