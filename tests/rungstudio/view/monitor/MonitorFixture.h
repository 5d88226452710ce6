#pragma once
// A ladder view linked to the test relay in ladder mode, running, on a
// pseudo-terminal. The test's thread plays the window thread: it holds the
// data it shares with the monitor worker, and lets go of it only while it
// waits for the worker. The end of monitoring a failure posts is counted.
#include "rungstudio/view/transfer/TransferFixture.h"

#include "view/LadderViewTimers.h"
#include "view/link/CLadderLinkPrompts.h"

#include "ui/CUiDataLock.h"

#include "rungstudio_ids.h"
#include "rungstudio_monitor_ids.h"

#include <optional>

class CountingLadderPrompts : public CLadderLinkPrompts {
public:
    void PostEndMonitoring() override
    {
        m_nEndPosts += g_bMonitorStopPosted ? 0 : 1;
        CLadderLinkPrompts::PostEndMonitoring();
    }
    int m_nEndPosts = 0;
};

// The monitor's steps on a fixture of the transfer tests: the plain linked
// view, or the relay that holds the program the write put in.
template <class Linked>
class MonitorFixtureOn : public Linked {
protected:
    static constexpr UINT_PTR kPollTimer = CLinkedView::TIMER_LINK_POLL;
    static constexpr UINT_PTR kReadTimer = CLinkedView::TIMER_UPLOAD_STEP;

    void SetUp() override
    {
        Linked::SetUp();
        m_windowThread.emplace();
        g_LinkPort.SetPrompts(&m_prompts);
        g_bMonitorStopPosted = 0;
        g_bMonitorCommError = 0;
        this->RelayIs(true, true, "31", "310");
    }
    void TearDown() override
    {
        this->m_relay.ReleaseReplies();
        // A test that closed the program has no view left.
        if (this->m_view) {
            WaitForWorker();
            this->m_view->StopMonitorWorker();
            this->m_view->m_bMonitoring = FALSE;
        }
        m_windowThread.reset();
        Linked::TearDown();
    }

    void Monitor() { this->m_view->SendMessage(WM_COMMAND, ID_LADDER_MONITOR, 0); }
    // Monitoring started without the read first, its first poll armed.
    void StartMonitoring()
    {
        this->m_declined.insert(this->Text(IDS_LADDER_READ_FIRST));
        Monitor();
        ASSERT_TRUE(this->m_view->m_bMonitoring);
        this->m_backend.FireTimer(this->m_view, kLadderMonitorStartTimer);
    }
    // The live states the relay reports from now on.
    void RelayReports(std::set<std::string> on)
    {
        this->m_memory = this->m_relay.Memory();
        this->m_memory.m_Live.m_OnOperands = std::move(on);
        this->m_relay.UseMemory(this->m_memory);
    }
    // A tick of timer 6 and the cycle it started, waited for.
    void RunCycle()
    {
        this->m_backend.FireTimer(this->m_view, kPollTimer);
        WaitForWorker();
    }
    // Waits as the window thread does: without the shared data.
    void WaitForWorker()
    {
        const CUiDataLock::Suspend letWorkerStore;
        if (this->m_view->m_pMonitorThread)
            this->m_view->m_pMonitorThread->Wait(INFINITE);
    }
    bool WaitForRelayRequests(size_t count)
    {
        const CUiDataLock::Suspend letWorkerStore;
        return this->m_relay.WaitForRequests(count);
    }
    int Count(const std::string& command) const { return this->m_relay.RequestCount(command); }

    CountingLadderPrompts m_prompts;

private:
    std::optional<CUiDataLock::Hold> m_windowThread;
};

using MonitorFixture = MonitorFixtureOn<TransferFixture>;
