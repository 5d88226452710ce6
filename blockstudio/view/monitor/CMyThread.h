#pragma once
// The monitor worker: runs one poll cycle of the view it was made for on a
// thread of its own, then ends. The view owns the object (it is never
// deleted by its thread) and asks, without waiting, whether it has ended.
#include "ui/CWinThread.h"

class CTamblePCView;

class CMyThread : public CWinThread {
public:
    explicit CMyThread(CTamblePCView& view);

    // The cycle of the relay's firmware generation (above 2.5 the newer);
    // the thread then ends with exit code 0.
    BOOL InitInstance() override;
    // No message loop: the thread ends after its one cycle.
    int Run() override;

private:
    CTamblePCView& m_View;
};
