/*
 * Waiting threads sleep on a condition variable until one mutex-guarded flag is set; the
 * manual-reset mode decides whether a signal wakes all waiters or one, and whether a successful
 * wait clears the flag.
 */
#include "ui/CEvent.h"

#include <chrono>

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset)
    : m_bSignalled(bInitiallyOwn != FALSE), m_bManualReset(bManualReset != FALSE)
{
}

BOOL CEvent::SetEvent()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_bSignalled = true;
    }
    if (m_bManualReset)
        m_signalled.notify_all();
    else
        m_signalled.notify_one();
    return TRUE;
}

BOOL CEvent::ResetEvent()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_bSignalled = false;
    return TRUE;
}

BOOL CEvent::Lock(DWORD timeoutMs)
{
    std::unique_lock<std::mutex> hold(m_mutex);
    const auto signalled = [this] { return m_bSignalled; };
    if (timeoutMs == INFINITE)
        m_signalled.wait(hold, signalled);
    else if (!m_signalled.wait_for(hold, std::chrono::milliseconds(timeoutMs), signalled))
        return FALSE;
    // The mutex is still held here, so no second waiter can pass on the same signal.
    if (!m_bManualReset)
        m_bSignalled = false;
    return TRUE;
}
