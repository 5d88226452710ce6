#pragma once
// The life both editors' monitor workers share: a thread that runs one poll
// cycle and ends. The view owns the object (its thread never deletes it),
// asks without waiting whether the last one has ended before it starts the
// next, and waits for it, letting go of the window thread's data so the
// worker can store what it read and finish.
#include "ui/CWinThread.h"

class CMonitorThread : public CWinThread {
public:
    // No message loop: the thread ends after its one cycle.
    int Run() override;

    // Whether a worker exists and its thread still runs.
    static BOOL IsActive(const CMonitorThread* worker);
    // Waits for the thread's end without holding the window thread's data.
    void WaitForEnd();

protected:
    CMonitorThread();
};
