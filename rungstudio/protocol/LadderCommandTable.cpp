/*
 * Holds the request and reply lengths of the ladder's exchanges and joins them with the indexes
 * the shared frame builders use into one command table. Both arrays are read with the same
 * LadderCommandIndex value, so an entry inserted in the middle shifts the ones after it away from
 * their names. A missing entry at the end would still compile and leave a length of 0.
 */
#include "protocol/LadderCommandTable.h"

// Ten entries to a line, the indexes of the line in its comment.
const int g_anLadderRequestLength[kLadderCommandCount] = {
     10,  12,   9,  10,  10,  10,  10,  14,  13,  13,  // 0-9
     13,  13,  13,  13,  13,  13,  13,  13,  13,  13,  // 10-19
     13,  13,  13,  24,  30,  35,  33,  33,  41,  33,  // 20-29
     31,  16,  16,  16,  16,  65,  23, 106,  13,  13,  // 30-39
     13,  13,  13,  13,  27,  13,  13,  13,  13,  13,  // 40-49
     14,  18,  18,  19,  19,  30,  23,  25,  23,  10,  // 50-59
     16,  11,  17,  13,  12,  76,  13,  21,  10,  12,  // 60-69
     10,  13,  67,  29,  28,  37,  31,  27,  26,  78,  // 70-79
    121,  20,  12,  13,  13,  13,  13,  13,  13,  13,  // 80-89
     13,  13,  18,  11,  36,  11,  13,  13,  14,  14,  // 90-99
     14,  14,  12,  13,  13,  13,  13,  13,  11,  13,  // 100-109
     13,  51,  24,  26,  37,  24,  62,  26,  20,  38,  // 110-119
     56,  49,  70,  13,  13,  13,  13,  76,  16,  21,  // 120-129
     16,  44,  13,  16,  13,  13,  13,  13,  13,  16,  // 130-139
     40,  31,  14,  23,  11,  11,  93,  12,  // 140-147
};

// Total frame lengths in bytes: index 84, the "FRC" read, sends 13 and expects 28, and its long
// layout at index 85 expects 37.
const int g_anLadderReplyLength[kLadderCommandCount] = {
     14,  10,  15,  16,  10,  10,  10,  11,  24,  31,  // 0-9
     33,  33,  33,  41,  33,  31,  16,  16,  16,  16,  // 10-19
     65,  23, 106,  13,  13,  13,  13,  13,  13,  13,  // 20-29
     13,  13,  13,  13,  13,  13,  13,  13,  15,  15,  // 30-39
     16,  20,  24,  42,  13,  35,  12,  41,  18,  22,  // 40-49
     10,  13,  13,  13,  13,  13,  13,  13,  13,  16,  // 50-59
     10,  16,  10,  24,  76,  12,  21,  13,  12,  10,  // 60-69
     12,  14,  12,  13,  13,  13,  13,  13,  13,  13,  // 70-79
     13,  13,  67,  29,  28,  37,  31,  27,  27,  78,  // 80-89
    121,  20,  11,  18,  11,  36,  26,  20,  38,  56,  // 90-99
     49,  70,  51,  24,  26,  24,  24,  62,  16, 103,  // 100-109
     20,  12,  13,  13,  13,  13,  13,  13,  13,  14,  // 110-119
     14,  14,  14,  11,  25,  11,  73,  10, 128,  14,  // 120-129
     44,  16,  26,  22,  18,  19,  23,  24,  22,  40,  // 130-139
     16,  14,  31,  11,  23,  14,  12,  93,  // 140-147
};

namespace {

// The values are matched by position, and two swapped names would still compile. The order is not
// uniform: the X pair has read before write, the M and N pairs write before read.
constexpr RelayBuilderIndexes kLadderBuilders = {
    LADDER_CMD_READ_ID,      LADDER_CMD_WRITE_ID,      LADDER_CMD_READ_MODE,      LADDER_CMD_CLEAR,
    LADDER_CMD_STOP,         LADDER_CMD_RUN,           LADDER_CMD_PASSWORD,       LADDER_CMD_CLOCK_READ,
    LADDER_CMD_CLOCK_WRITE,  LADDER_CMD_SYSTEM_READ,   LADDER_CMD_SYSTEM_WRITE,   LADDER_CMD_ANALOG_READ,
    LADDER_CMD_X_READ,       LADDER_CMD_X_WRITE,       LADDER_CMD_SYSTEM_WRITE_M, LADDER_CMD_SYSTEM_READ_M,
    LADDER_CMD_SYSTEM_WRITE_N, LADDER_CMD_SYSTEM_READ_N, LADDER_CMD_SYSTEM_WRITE_VALUES,
    LADDER_CMD_SYSTEM_READ_U,
};

// The edit mode is the character '0', not the number 0; the 1 is the station "IR" is addressed to.
constexpr RelayFrameChoices kLadderChoices = {'0', 1};

} // namespace

const CRelayCommandTable& LadderCommandTable()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // The arrays and constants it takes have constant initializers and are ready even for a call
    // during static initialization.
    static const CRelayCommandTable table(g_anLadderRequestLength, g_anLadderReplyLength, kLadderCommandCount,
                                          kLadderBuilders, kLadderChoices);
    return table;
}
