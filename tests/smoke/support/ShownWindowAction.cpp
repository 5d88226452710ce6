#include "ShownWindowAction.h"

#include "backend/wx/WxAutomation.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

const int kSliceMs = 10;
// A window a loaded machine shows late, or an effect it shows late.
const std::chrono::seconds kWaitLimit(20);
// An action the program took none of goes again after this long.
const std::chrono::milliseconds kRetryAfter(1500);
const int kMostTries = 5;

// The wait in progress, for the watchdog's message.
const char* g_waitingFor = nullptr;
Clock::time_point g_waitStart;

// A wait may run within another (an action's dialog acted on while the
// action waits): the outer one is named again once the inner one ends.
class WaitInProgress {
public:
    explicit WaitInProgress(const char* what) : m_outer(g_waitingFor), m_outerStart(g_waitStart)
    {
        g_waitingFor = what;
        g_waitStart = Clock::now();
    }
    ~WaitInProgress()
    {
        g_waitingFor = m_outer;
        g_waitStart = m_outerStart;
    }

private:
    const char* m_outer;
    Clock::time_point m_outerStart;
};

// Waits until `done` holds or `limit` has passed; whether it came to hold.
bool WaitWhileWorking(const std::function<bool()>& done, Clock::duration limit, const char* what)
{
    const WaitInProgress inProgress(what);
    const Clock::time_point end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() >= end)
            return false;
        WxProcessEventsFor(kSliceMs);
    }
    return true;
}

bool TopLevelReady(CWnd* window)
{
    CWnd* topLevel = window ? window->GetTopLevelParent() : nullptr;
    if (!topLevel)
        topLevel = window;
    return topLevel && WxIsShownOnScreen(topLevel);
}

} // namespace

ActionTarget WindowTarget(std::function<CWnd*()> find, const char* what)
{
    auto first = std::make_shared<CWnd*>(nullptr);
    return ActionTarget{
        [find, first] {
            *first = find();
            return TopLevelReady(*first);
        },
        [find, first] { return *first && find() == *first && (*first)->m_hWnd; },
        what};
}

ActionTarget WindowTarget(CWnd& window, const char* what)
{
    CWnd* target = &window;
    return WindowTarget([target] { return target; }, what);
}

BOOL ActOnShownWindow(const ActionTarget& target, const std::function<BOOL()>& act,
                      const std::function<bool()>& changed)
{
    if (!WaitWhileWorking(target.ready, kWaitLimit, "the target shown with the focus")) {
        std::fprintf(stderr, "smoke action: %s was not shown with the focus in time\n", target.what);
        return FALSE;
    }
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (tries > 0)
            std::fprintf(stderr, "smoke action: %s took none of the input in %lld ms; sent again\n", target.what,
                         static_cast<long long>(kRetryAfter.count()));
        const long takenBefore = WxInputTaken();
        const auto taken = [takenBefore] { return WxInputTaken() != takenBefore; };
        const auto effect = [&] { return changed ? changed() : taken(); };
        if (!act()) {
            std::fprintf(stderr, "smoke action: the input for %s could not be sent%s\n", target.what,
                         WxCanSimulateInput() ? "" : ": this display cannot simulate input");
            return FALSE;
        }
        const auto ended = [&] { return effect() || !target.stays(); };
        if (WaitWhileWorking(ended, kRetryAfter, "the action's effect"))
            return TRUE;
        // The program took the input: its effect may come late, but it
        // must not get the input twice.
        if (taken() && changed) {
            if (WaitWhileWorking(ended, kWaitLimit, "the late effect of taken input"))
                return TRUE;
            std::fprintf(stderr, "smoke action: %s took the input with no effect in time\n", target.what);
            return FALSE;
        }
        if (!WaitWhileWorking(target.ready, kWaitLimit, "the target shown again for another try"))
            break;
    }
    std::fprintf(stderr, "smoke action: %s stayed as it was\n", target.what);
    return FALSE;
}

std::function<bool()> WholeClickTaken()
{
    const long takenBefore = WxInputTaken();
    return [takenBefore] { return WxInputTaken() >= takenBefore + 2; };
}

bool WaitForProgram(const std::function<bool()>& ready)
{
    return WaitWhileWorking(ready, kWaitLimit, "the program");
}

bool WaitForProgram(const std::function<bool()>& ready, std::chrono::milliseconds limit)
{
    return WaitWhileWorking(ready, limit, "the program");
}

std::string CurrentActionWait()
{
    if (!g_waitingFor)
        return "nothing";
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - g_waitStart);
    return std::string(g_waitingFor) + " for " + std::to_string(waited.count()) + " ms";
}

std::string WhyInputFailed()
{
    return WxCanSimulateInput() ? "input went without effect (the smoke action lines on the standard error say which)"
                                : "input cannot be simulated on this display";
}
