#pragma once
// A user's steps, one a tick of a timer that keeps running, for walks whose
// clicks run a command's modal dialogs and exchanges inside them: the later
// steps come on the ticks inside those loops. A step that waits for the
// program comes again on the next tick, a bounded number of times over the
// whole walk; a click that starts such a command runs on a timer of its
// own, as a tick does not come again while it is being handled.
#include "ui/CWnd.h"

#include <functional>

class CTickingUserSteps : public CWnd {
public:
    // `walk` names the walk in the message of a wait in vain.
    explicit CTickingUserSteps(const char* walk) : m_walk(walk) {}

    void Start();
    BOOL IsDone() const { return m_bDone; }
    void OnTimer(UINT_PTR nIDEvent);

protected:
    // Step `step`, from 0; FALSE when there is nothing more to do.
    virtual BOOL Act(int step) = 0;
    // Called once before a wait in vain ends the test program.
    virtual void BeforeGivingUp() {}

    // The step comes again on the next tick; the program not coming to what
    // the step waits for ends the test program.
    BOOL Wait();
    void ClickOnItsOwnTimer(std::function<void()> click);

private:
    static constexpr int kMostWaits = 60;   // half a minute of ticks

    const char* m_walk;
    std::function<void()> m_click;
    int m_nStep = 0;
    int m_nWaits = 0;
    BOOL m_bDone = FALSE;

    DECLARE_MESSAGE_MAP()
};
