#pragma once
// Command indexes of the value polls while monitoring.
#include "protocol/LadderCommandTable.h"

namespace monitorpoll {

inline constexpr int kTimerReadOld = 38;          // "BRT", older layout
inline constexpr int kCounterReadOld = LADDER_CMD_COUNTER_POLL_OLD;
inline constexpr int kCounterReadOldLong = LADDER_CMD_COUNTER_POLL_OLD_LONG;
inline constexpr int kAnalogInputsRead = 43;      // "BRG01"
inline constexpr int kOneValueRead = 133;         // "HR" + family + number + "01"
inline constexpr int kTimerRead = 134;            // "BRT"
inline constexpr int kCounterRead = LADDER_CMD_COUNTER_POLL;
inline constexpr int kPwmRead = LADDER_CMD_PWM_POLL;
inline constexpr int kFourValuesRead = LADDER_CMD_REGISTER_VALUES_READ;

} // namespace monitorpoll
