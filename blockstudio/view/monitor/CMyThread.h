#pragma once
// The monitor worker: runs one poll cycle of the view it was made for on a
// thread of its own, then ends.
#include "monitor/CMonitorThread.h"

class CTamblePCView;

class CMyThread : public CMonitorThread {
public:
    explicit CMyThread(CTamblePCView& view);

    // The cycle of the relay's firmware generation (above 2.5 the newer);
    // the thread then ends with exit code 0.
    BOOL InitInstance() override;

private:
    CTamblePCView& m_View;
};
