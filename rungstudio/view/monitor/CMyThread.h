#pragma once
// The ladder view's monitor worker: one poll cycle of the view on a thread
// of its own, then it ends.
#include "monitor/CMonitorThread.h"

class CQM5LADDERView;

class CMyThread : public CMonitorThread {
public:
    explicit CMyThread(CQM5LADDERView& view);

    // The cycle; nothing once the end of monitoring has been posted.
    BOOL InitInstance() override;

private:
    CQM5LADDERView& m_View;
};
