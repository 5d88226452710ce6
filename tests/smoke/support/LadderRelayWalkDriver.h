#pragma once
// A RungStudio walk against the test relay, in phases, one a tick of the
// step driver: a phase that waits for the program comes again on the next
// tick, a bounded number of times over the walk. The walk ends with
// monitoring stopped, the link closed, the program left unlinked and
// unsaved and the main window closed, which ends the run.
#include "CLaterAction.h"
#include "SmokeStepDriver.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "link/CLinkPort.h"
#include "rungstudio_ids.h"

#include <cstdio>
#include <functional>
#include <utility>

class CLadderRelayWalkDriver : public CSmokeStepDriver {
public:
    // `walk` names the walk in the watchdog's message and a wait's in vain.
    explicit CLadderRelayWalkDriver(const char* walk) : CSmokeStepDriver(walk), m_walk(walk) {}

protected:
    // Phase `phase` (from 0) on the program's view, nullptr while none is
    // open; FALSE ends the walk.
    virtual BOOL RunPhase(int phase, CMainFrame& main, CQM5LADDERView* view) = 0;
    // Closes what the walk may have left open (a dialog) before it ends.
    virtual void BeforeFinish() {}

    // The phase comes again on the next tick; FALSE (which ends the walk)
    // once the waits are used up.
    BOOL Wait()
    {
        if (++m_nWaits > kMostWaits) {
            std::fprintf(stderr, "%s smoke test: phase %d waited in vain\n", m_walk, m_nPhase);
            return FALSE;
        }
        m_bStay = TRUE;
        return TRUE;
    }

    // A click whose command opens a modal dialog runs on a timer of its
    // own: the step's tick does not come again while it is being handled.
    void ClickOnItsOwnTimer(std::function<void()> click) { m_later.Arm(std::move(click), 1); }

private:
    static constexpr int kMostWaits = 60;   // half a minute of ticks

    BOOL RunStep(int) final
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        CQM5LADDERView* view = main->GetActiveLadderView();
        m_bStay = FALSE;
        if (!RunPhase(m_nPhase, *main, view)) {
            Finish(*main);
            return FALSE;
        }
        if (!m_bStay)
            ++m_nPhase;
        return TRUE;
    }
    void Finish(CMainFrame& main)
    {
        BeforeFinish();
        CQM5LADDERView* view = main.GetActiveLadderView();
        if (view && view->m_bMonitoring)
            view->SendMessage(WM_COMMAND, ID_LADDER_MONITOR, 0);
        g_LinkPort.Close();
        if (m_later.GetSafeHwnd())
            m_later.DestroyWindow();
        DestroyWindow();
        if (view) {
            view->m_bLinked = FALSE;
            view->GetDocument()->SetModifiedFlag(FALSE);
        }
        main.PostMessage(WM_CLOSE);
    }

    CLaterAction m_later;
    const char* m_walk;
    int m_nPhase = 0;
    int m_nWaits = 0;
    BOOL m_bStay = FALSE;
};
