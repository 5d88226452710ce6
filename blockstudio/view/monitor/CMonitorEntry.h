#pragma once
// Entering online monitoring: the relay must hold a diagram program; two
// menus are locked; the user may read the relay's program into this one
// first; the relay's display settings are taken, the relay is set running
// and the view's monitoring timers armed. Every failed exchange ends the
// entry (it has reported itself); an entry that ends after the menus were
// locked unlocks them and restarts the timers it stopped.
#include "protocol/RelayFrame.h"

#include "core/Types.h"

class CTamblePCView;

class CMonitorEntry {
public:
    explicit CMonitorEntry(CTamblePCView& view) : m_View(view) {}

    void Run();

private:
    BOOL EnterWithMenusLocked();
    BOOL AskReadFirst() const;
    BOOL ReadDisplaySettings();
    BOOL StartRelay();
    void StartMonitoring();
    void RestartStoppedTimers();

    CTamblePCView& m_View;
    BYTE m_Mode[RELAY_FRAME_BUFFER_SIZE] = {};     // the "SR" reply
    BYTE m_Status[RELAY_FRAME_BUFFER_SIZE] = {};   // the "MR" reply
};
