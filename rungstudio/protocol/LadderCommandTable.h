#pragma once
// The ladder editor's command table: 148 kinds of exchange, each with the
// total length of its request and of the reply it expects. Some indexes
// are reply layouts only, which the transaction switches to when a reply
// shows a longer or shorter layout of the same command.
#include "protocol/RelayCommandTable.h"

constexpr int kLadderCommandCount = 148;

extern const int g_anLadderRequestLength[kLadderCommandCount];
extern const int g_anLadderReplyLength[kLadderCommandCount];

// The indexes the ladder editor's exchanges name.
enum LadderCommandIndex : int {
    LADDER_CMD_READ_ID = 0,
    LADDER_CMD_WRITE_ID = 1,
    LADDER_CMD_READ_MODE = 3,
    LADDER_CMD_CLEAR = 4,
    LADDER_CMD_END_WRITE = 4,          // "EW", the lengths of "CL"
    LADDER_CMD_STOP = 5,
    LADDER_CMD_RUN = 6,
    LADDER_CMD_PASSWORD = 7,
    LADDER_CMD_REGISTER_SIMPLE = 8,    // "DR" layouts 8-15
    LADDER_CMD_REGISTER_TIMER = 9,
    LADDER_CMD_REGISTER_TIMER_7 = 10,
    LADDER_CMD_REGISTER_COUNTER = 11,
    LADDER_CMD_REGISTER_COUNTER_7 = 12,
    LADDER_CMD_REGISTER_COUNTER_8 = 13,
    LADDER_CMD_REGISTER_RTC = 14,
    LADDER_CMD_REGISTER_COMPARE = 15,
    LADDER_CMD_COUNTER_POLL_OLD = 40,
    LADDER_CMD_COUNTER_POLL_OLD_LONG = 41,
    LADDER_CMD_CLOCK_READ = 42,
    LADDER_CMD_CLOCK_WRITE = 44,
    LADDER_CMD_SYSTEM_READ = 59,
    LADDER_CMD_SYSTEM_WRITE = 60,
    LADDER_CMD_ANALOG_READ = 61,
    LADDER_CMD_X_READ = 68,
    LADDER_CMD_X_WRITE = 69,
    LADDER_CMD_ERROR_READ = 70,
    LADDER_CMD_COUNTER_READ = 84,
    LADDER_CMD_COUNTER_READ_LONG = 85,
    LADDER_CMD_PWM_READ = 90,
    LADDER_CMD_SYSTEM_WRITE_M = 92,
    LADDER_CMD_SYSTEM_READ_M = 93,
    LADDER_CMD_SYSTEM_WRITE_N = 94,
    LADDER_CMD_SYSTEM_READ_N = 95,
    LADDER_CMD_PWM_READ_SHORT = 96,
    LADDER_CMD_COUNTER_READ_OLD = 104,
    LADDER_CMD_COUNTER_POLL = 135,
    LADDER_CMD_COUNTER_POLL_LONG = 136,
    LADDER_CMD_PWM_POLL_LONG = 137,
    LADDER_CMD_PWM_POLL = 138,
    LADDER_CMD_SYSTEM_WRITE_VALUES = 143,
    LADDER_CMD_SYSTEM_READ_U = 144,
    LADDER_CMD_SYSTEM_READ_VERSION = 145,
};

// The table with the ladder editor's builder indexes, edit mode 0 (ladder)
// and "IR" addressed to station 01, which any relay answers.
const CRelayCommandTable& LadderCommandTable();
