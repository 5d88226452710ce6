#pragma once
// An event that threads wait on: signalled by SetEvent, cleared by
// ResetEvent. An auto-reset event lets exactly one waiter through per
// signal and clears itself, so it serves as a lock that Lock takes and
// Unlock (a signal) gives back.
#include "core/Types.h"

#include <condition_variable>
#include <mutex>

class CEvent {
public:
    explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE);
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    BOOL SetEvent();
    BOOL ResetEvent();
    // Waits until signalled (at most timeoutMs; INFINITE waits for good);
    // FALSE when the time ran out.
    BOOL Lock(DWORD timeoutMs = INFINITE);
    BOOL Unlock() { return SetEvent(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_signalled;
    bool m_bSignalled;
    const bool m_bManualReset;
};
