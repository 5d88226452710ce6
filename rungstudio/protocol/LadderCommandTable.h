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

    // The program's frames (rungstudio/frames): row blocks of four grid
    // rows, element records, registers and user glyphs.
    LADDER_CMD_ANALOG_IN_WRITE = 62,     // "AW"; "AR" is LADDER_CMD_ANALOG_READ
    LADDER_CMD_GLYPH_READ = 64,          // "UR"
    LADDER_CMD_GLYPH_WRITE = 65,         // "UW"
    LADDER_CMD_ROW_BLOCK_WRITE = 72,     // "LW", 4-cell rows
    LADDER_CMD_TIMER_WRITE = 73,         // "FWT"
    LADDER_CMD_COUNTER_WRITE = 74,       // "FWC"
    LADDER_CMD_COUNTER_WRITE_LONG = 75,  // "FWC", mode 8
    LADDER_CMD_COMPARE_WRITE = 76,       // "FWG"
    LADDER_CMD_CLOCK_ELEMENT_WRITE = 77, // "FWR"
    LADDER_CMD_HMI_WRITE = 79,           // "FWH"
    LADDER_CMD_PWM_WRITE = 80,           // "FWP", stepped form
    LADDER_CMD_DATA_LINK_WRITE = 81,     // "FWL"
    LADDER_CMD_ROW_BLOCK_READ = 82,      // "LR", 4-cell rows
    LADDER_CMD_TIMER_READ = 83,          // "FRT"
    LADDER_CMD_COMPARE_READ = 86,        // "FRG"
    LADDER_CMD_CLOCK_ELEMENT_READ = 87,  // "FRR"
    LADDER_CMD_HMI_READ = 89,            // "FRH"
    LADDER_CMD_DATA_LINK_READ = 91,      // "FRL"
    LADDER_CMD_SHIFT_READ = 97,          // "FRS01"
    LADDER_CMD_ADD_MUL_READ = 98,        // "GRAS", "GRMD"
    LADDER_CMD_PID_READ = 99,            // "GRPI"
    LADDER_CMD_MUX_READ = 100,           // "GRMX"
    LADDER_CMD_RAMP_READ = 101,          // "GRAR"
    LADDER_CMD_ROW_BLOCK_READ_OLD = 102, // "LR", older firmware
    LADDER_CMD_ROW_BLOCK_WRITE_OLD = 111,// "LW", older firmware
    // Older firmware's element frames; some writes share the newer indexes.
    LADDER_CMD_CLOCK_ELEMENT_WRITE_LONG = 78, // "FWR", mode 3
    LADDER_CMD_TIMER_READ_OLD = 103,     // "FRT"
    LADDER_CMD_COMPARE_READ_OLD = 105,   // "FRG"
    LADDER_CMD_CLOCK_ELEMENT_READ_OLD = 106, // "FRR"
    LADDER_CMD_HMI_READ_OLD = 107,       // "FRH"
    LADDER_CMD_PWM_READ_OLD = 109,       // "FRP01"
    LADDER_CMD_DATA_LINK_READ_OLD = 110, // "FRL"
    LADDER_CMD_TIMER_WRITE_OLD = 112,    // "FWT"
    LADDER_CMD_COUNTER_WRITE_OLD = 113,  // "FWC"
    LADDER_CMD_COMPARE_WRITE_OLD = 115,  // "FWG"
    LADDER_CMD_GLYPH_WRITE_OLD = 127,    // "UW"
    // A clock of mode 3 answers "FRR" in the 26-byte layout of the older
    // counter read.
    LADDER_CMD_CLOCK_ELEMENT_READ_OLD_LONG = LADDER_CMD_COUNTER_READ_OLD,
    LADDER_CMD_PWM_WRITE_SHORT = 117,    // "FWP", short form
    LADDER_CMD_SHIFT_WRITE = 118,        // "FWS01"
    LADDER_CMD_ADD_MUL_WRITE = 119,      // "GWAS", "GWMD"
    LADDER_CMD_PID_WRITE = 120,          // "GWPI"
    LADDER_CMD_MUX_WRITE = 121,          // "GWMX"
    LADDER_CMD_RAMP_WRITE = 122,         // "GWAR"
    LADDER_CMD_REGISTER_BLOCK_READ = 128,// "PRDR", 16 data registers
    LADDER_CMD_REGISTER_WRITE = 129,     // "GWDR"
    LADDER_CMD_ANALOG_OUT_READ = 130,    // "PRAQ"
    LADDER_CMD_ANALOG_OUT_WRITE = 131,   // "PWAQ"
    LADDER_CMD_REGISTER_VALUES_READ = 139,  // "HRDR"
    LADDER_CMD_REGISTER_VALUES_WRITE = 140, // "HWDR"
    LADDER_CMD_MODBUS_WRITE = 141,       // "GWMU"
    LADDER_CMD_MODBUS_READ = 142,        // "GRMU"
    LADDER_CMD_ROW_BLOCK_WRITE_6 = 146,  // "lW", 6-cell rows
    LADDER_CMD_ROW_BLOCK_READ_6 = 147,   // "lR", 6-cell rows
};

// The table with the ladder editor's builder indexes, edit mode 0 (ladder)
// and "IR" addressed to station 01, which any relay answers.
const CRelayCommandTable& LadderCommandTable();
