#pragma once
// The relay's command table. Every kind of exchange has a command index; the
// table gives the length of its request frame and of the reply it expects.
// Several indexes share their letters where the reply layout differs (block,
// coil and register reads), and some are reply layouts only, which the
// transaction switches to after looking at a reply.
//
// Each editor numbers its exchanges its own way: the program sets its table
// at start-up (CRelayCommandTable::Use), and the frame builders and the
// transaction take the lengths and the builders' indexes from it. Until then
// the block diagram editor's table is in use.
#include "core/Types.h"

// The block diagram editor's command indexes.
enum RelayCommandIndex : int {
    RELAY_CMD_READ_ID = 0,
    RELAY_CMD_WRITE_ID = 1,
    RELAY_CMD_READ_MODE = 3,
    RELAY_CMD_CLEAR = 4,
    RELAY_CMD_STOP = 5,
    RELAY_CMD_RUN = 6,
    RELAY_CMD_PASSWORD = 7,
    RELAY_CMD_BLOCK_READ2 = 8,
    RELAY_CMD_CLOCK_READ = 42,
    RELAY_CMD_CLOCK_WRITE = 44,
    RELAY_CMD_SYSTEM_READ = 59,
    RELAY_CMD_SYSTEM_WRITE = 60,
    RELAY_CMD_ANALOG_READ = 61,
    RELAY_CMD_ANALOG_WRITE = 62,
    RELAY_CMD_X_READ = 68,
    RELAY_CMD_X_WRITE = 69,
    RELAY_CMD_SYSTEM_WRITE_M = 93,
    RELAY_CMD_SYSTEM_WRITE_N = 94,
    RELAY_CMD_SYSTEM_READ_N = 95,
    RELAY_CMD_SYSTEM_READ_M = 96,
    RELAY_CMD_BLOCK_READ3 = 97,
    RELAY_CMD_PARAM_READ_AQ = 115,
    RELAY_CMD_SYSTEM_WRITE_VALUES = 135,
    RELAY_CMD_SYSTEM_READ_ARG = 136,
    RELAY_CMD_SYSTEM_READ_VERSION = 138,

    // The download for newer firmware: block records ("DW"), operand
    // records ("OW"), analog outputs, registers and LCD characters.
    RELAY_CMD_END_WRITE = 4,             // "EW", the lengths of "CL"
    RELAY_CMD_RECORD_LOGIC = 73,
    RELAY_CMD_COIL_WRITE = 74,
    RELAY_CMD_RECORD_TIMER = 76,
    RELAY_CMD_RECORD_TWO_TIMERS = 77,    // a timer of the two-time mode
    RELAY_CMD_RECORD_COUNTER = 78,
    RELAY_CMD_RECORD_GATE_COUNTER = 79,  // a counter of the gate-time mode
    RELAY_CMD_RECORD_CLOCK = 80,
    RELAY_CMD_RECORD_COMPARE = 81,
    RELAY_CMD_RECORD_ADD_MUL = 82,       // AS and MD
    RELAY_CMD_RECORD_PID = 83,
    RELAY_CMD_RECORD_MUX = 84,
    RELAY_CMD_RECORD_RAMP = 85,
    RELAY_CMD_RECORD_REGISTER = 86,
    RELAY_CMD_DATA_LINK_WRITE = 87,
    RELAY_CMD_TEXT_SCREEN_WRITE = 88,
    RELAY_CMD_PWM_TABLE_WRITE = 89,      // a PWM output of the setting-table mode
    RELAY_CMD_PWM_WRITE = 90,
    RELAY_CMD_SHIFT_WRITE = 91,
    RELAY_CMD_CHARACTER_WRITE = 92,
    RELAY_CMD_ANALOG_OUTPUT_WRITE = 114,
    RELAY_CMD_REGISTER_WRITE = 130,
    RELAY_CMD_RECORD_MODBUS = 131,
    RELAY_CMD_RECORD_TRUTH_TABLE = 133,
};

// The command index each shared frame builder closes its frame with.
struct RelayBuilderIndexes {
    int nReadId;
    int nWriteId;
    int nReadMode;
    int nClear;
    int nStop;
    int nRun;
    int nPassword;
    int nClockRead;
    int nClockWrite;
    int nSystemRead;
    int nSystemWrite;
    int nAnalogRead;
    int nXRead;
    int nXWrite;
    int nSystemWriteM;
    int nSystemReadM;
    int nSystemWriteN;
    int nSystemReadN;
    int nSystemWriteValues;
    int nSystemReadArg;
};

// What else a program's frames carry of their own.
struct RelayFrameChoices {
    // The relay's edit mode the system write sends.
    char chEditModeDigit;
    // The station number the read of the relay's own number is addressed
    // to; -1: the current station.
    int nReadIdStation;
};

class CRelayCommandTable {
public:
    // requestLengths and replyLengths: count entries each, by command
    // index; the table keeps the pointers (constant data of the program).
    CRelayCommandTable(const int* requestLengths, const int* replyLengths, int count,
                       const RelayBuilderIndexes& builders, const RelayFrameChoices& choices);

    // The table of the running program; set once at start-up, before any
    // exchange.
    static void Use(const CRelayCommandTable& table);
    static const CRelayCommandTable& InUse();
    // The block diagram editor's table, in use until another is set.
    static const CRelayCommandTable& BlockDiagram();

    // Lengths in bytes, STX to ETX, in the table in use; 0 for an index
    // outside it.
    static int RequestLength(int commandIndex);
    static int ReplyLength(int commandIndex);

    int Count() const { return m_nCount; }
    int RequestLengthOf(int commandIndex) const;
    int ReplyLengthOf(int commandIndex) const;
    const RelayBuilderIndexes& Builders() const { return m_Builders; }
    const RelayFrameChoices& Choices() const { return m_Choices; }

private:
    BOOL IsInTable(int commandIndex) const { return commandIndex >= 0 && commandIndex < m_nCount; }

    const int* m_pnRequestLength;
    const int* m_pnReplyLength;
    int m_nCount;
    RelayBuilderIndexes m_Builders;
    RelayFrameChoices m_Choices;
};
