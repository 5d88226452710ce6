#pragma once
// Ids and periods of the ladder view's timers that its commands start and
// stop.
#include "core/Types.h"

enum LadderViewTimer : UINT_PTR {
    kLadderScanTimer = 1,
    kLadderTimerAdvanceTimer = 2,
    kLadderLinkPollTimer = 6,
    kLadderPanelKeyTimer = 7,
    kLadderPanelNoticeTimer = 8,
    kLadderPanelBlinkTimer = 10,
    kLadderRunAfterReadTimer = 13,
    kLadderMonitorStartTimer = 15,
    kLadderPanelEditorNoticeTimer = 16,
    kLadderPanelDuplicateTimer = 17,
    kLadderPanelRestoreTimer = 18,
    kLadderMonitorRefreshTimer = 100,
    kLadderMonitorValuesTimer = 101,
};

inline constexpr UINT kLadderRunTimerPeriod = 400;
inline constexpr UINT kLadderPanelBlinkPeriod = 400;
// The slower blink of a panel that a run has just sent back to its menu.
inline constexpr UINT kLadderPanelRunBlinkPeriod = 700;
inline constexpr UINT kLadderLinkPollPeriod = 400;
inline constexpr UINT kLadderMonitorStartPeriod = 1000;
// While monitoring: the tick that starts the next poll cycle once the last
// has ended, and the repaint of the live values.
inline constexpr UINT kLadderMonitorPollPeriod = 100;
inline constexpr UINT kLadderMonitorRefreshPeriod = 800;
