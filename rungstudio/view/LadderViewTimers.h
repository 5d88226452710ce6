#pragma once
// Ids and periods of the ladder view's timers that its commands start and
// stop.
#include "core/Types.h"

enum LadderViewTimer : UINT_PTR {
    kLadderScanTimer = 1,
    kLadderTimerAdvanceTimer = 2,
    kLadderLinkPollTimer = 6,
    kLadderPanelBlinkTimer = 10,
    kLadderMonitorStartTimer = 15,
};

inline constexpr UINT kLadderRunTimerPeriod = 400;
inline constexpr UINT kLadderPanelBlinkPeriod = 400;
inline constexpr UINT kLadderLinkPollPeriod = 400;
inline constexpr UINT kLadderMonitorStartPeriod = 1000;
