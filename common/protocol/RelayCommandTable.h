#pragma once
// The relay's command table. Every kind of exchange has a command index; the
// table gives the length of its request frame and of the reply it expects.
// Several indexes share their letters where the reply layout differs (block,
// coil and register reads), and some are reply layouts only, which the
// transaction switches to after looking at a reply.

// The indexes the frame builders close their frames with.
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
};

class CRelayCommandTable {
public:
    static constexpr int kCommandCount = 141;

    // Lengths in bytes, STX to ETX; 0 for an index outside the table.
    static int RequestLength(int commandIndex);
    static int ReplyLength(int commandIndex);
};
