#pragma once
// How the ladder editor's link speaks to the user: the ladder's message and
// confirmation dialogs, and WM_USER+1 to the main window, posted once, to
// leave monitoring after a failed exchange.
#include "link/CLinkPrompts.h"

#include <atomic>

// Set when the leave-monitoring message has been posted; the Monitor
// command clears it whenever it runs. The monitor worker sets these two
// flags and the window thread reads them.
extern std::atomic<int> g_bMonitorStopPosted;
// Set when a failed exchange ended monitoring or dropped the link; the
// Monitor command says so when it stops, and clears it.
extern std::atomic<int> g_bMonitorCommError;

class CLadderLinkPrompts : public CLinkPrompts {
public:
    enum : UINT { WM_LADDER_END_MONITORING = WM_USER + 1 };

    void ShowMessage(const CString& text) override;
    BOOL Confirm(const CString& text) override;
    void PostEndMonitoring() override;
};
