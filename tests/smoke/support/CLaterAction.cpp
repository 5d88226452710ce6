/*
 * Runs a stored action once, from a timer tick of a window made at the first Arm.
 */
#include "CLaterAction.h"

namespace {
const UINT_PTR kLaterTimer = 1;
const UINT kLaterMs = 100;
} // namespace

BEGIN_MESSAGE_MAP(CLaterAction, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CLaterAction::Arm(std::function<void()> action)
{
    Arm(std::move(action), kLaterMs);
}

void CLaterAction::Arm(std::function<void()> action, UINT delayMs)
{
    m_action = std::move(action);
    if (!m_hWnd)
        CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    SetTimer(kLaterTimer, delayMs);
}

void CLaterAction::OnTimer(UINT_PTR)
{
    KillTimer(kLaterTimer);
    // Taken out of the member before it runs, because the action may call Arm again, as
    // ActOnceShown does, and so store its successor there.
    const std::function<void()> action = std::move(m_action);
    if (action)
        action();
}

void ActOnceShown(CLaterAction& later, std::function<bool()> shown, std::function<void()> act)
{
    later.Arm([&later, shown, act] {
        if (shown())
            act();
        else
            ActOnceShown(later, shown, act);
    });
}
