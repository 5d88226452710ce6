/*
 * Holds the frame lengths of the block diagram editor's exchanges and gives the rest of the
 * program one place to look up lengths and builder indexes. The static length functions go through
 * InUse, which picks the table passed to Use or, before that call, the built-in one, and then ask
 * that table's own bounds-checked lookup. The choice is a single pointer shared by the whole
 * program, so changing it in the middle of an exchange would mix two numberings.
 */
#include "protocol/RelayCommandTable.h"

#include "core/Types.h"

namespace {

// Sizes both length arrays and is the limit for the bounds check, so the highest valid index is
// 140. An array given too few values would still compile, with zeros at its end.
constexpr int kBlockDiagramCommandCount = 141;

// Ten entries to a line, the first index of the line in its comment.
constexpr int kRequestLength[kBlockDiagramCommandCount] = {
     10,  12,   9,  10,  10,  10,  10,  14,  13,  13,  // 0-9
     13,  13,  13,  13,  13,  13,  13,  13,  13,  13,  // 10-19
     13,  13,  13,  24,  30,  35,  33,  33,  41,  33,  // 20-29
     31,  16,  16,  16,  16,  65,  23, 106,  13,  13,  // 30-39
     13,  13,  13,  13,  27,  13,  13,  13,  13,  13,  // 40-49
     14,  18,  18,  19,  19,  30,  23,  25,  23,  10,  // 50-59
     16,  11,  17,  13,  12,  76,  13,  21,  10,  12,  // 60-69
     10,  13,  51,  28,  17,  13,  34,  38,  39,  47,  // 70-79
     36,  40,  43,  61,  59,  77,  29,  25,  82, 128,  // 80-89
     30,  25,  76,  18,  36,  11,  11,  14,  14,  14,  // 90-99
     14,  14,  14,  14,  14,  14,  14,  14,  14,  14,  // 100-109
     13,  13,  13,  13,  23,  16,  13,  13,  13,  13,  // 110-119
     13,  13,  13,  16,  16,  16,  13,  13,  13,  14,  // 120-129
     40,  39,  14,  36,  14,  23,  11,  20,  11,  14,  // 130-139
     13,  // 140
};

// Read at the same index as the request lengths: the clock read, 42, sends 13 bytes and expects
// 24. Block reads also take their record lengths here, so index 139 (24 bytes) and index 108 (77
// bytes) must agree with RECORD_HEAD_LENGTH and LONGEST_RECORD in the block layout code.
constexpr int kReplyLength[kBlockDiagramCommandCount] = {
     14,  10,  15,  16,  10,  10,  10,  11,  24,  31,  // 0-9
     33,  33,  33,  41,  33,  31,  16,  16,  16,  16,  // 10-19
     65,  23, 106,  13,  13,  13,  13,  13,  13,  13,  // 20-29
     13,  13,  13,  13,  13,  13,  13,  13,  15,  15,  // 30-39
     16,  20,  24,  42,  13,  35,  11,  25,  18,  22,  // 40-49
     10,  13,  13,  13,  13,  13,  13,  13,  13,  16,  // 50-59
     10,  16,  10,  22,  76,  10,  21,  13,  12,  10,  // 60-69
     12,  14,  12,  14,  13,  17,  14,  14,  14,  14,  // 70-79
     14,  14,  14,  14,  14,  14,  14,  13,  13,  13,  // 80-89
     13,  13,  12,  11,  11,  36,  18,  28,  38,  38,  // 90-99
     39,  47,  36,  40,  43,  43,  61,  59,  77,  29,  // 100-109
     17,  17,  17,  82,  16,  23,  25,  25, 128,  75,  // 110-119
     73,  41,  12,  22,  40, 106,  18,  19,  23,  75,  // 120-129
     16,  14,  39,  14,  36,  11,  23,  13,  14,  24,  // 130-139
     23,  // 140
};

// The values are matched to the members of RelayBuilderIndexes by position alone. Two swapped
// entries would compile and close frames with the wrong index, and one left off the end would
// become 0, the index of RELAY_CMD_READ_ID.
constexpr RelayBuilderIndexes kBlockDiagramBuilders = {
    RELAY_CMD_READ_ID,      RELAY_CMD_WRITE_ID,      RELAY_CMD_READ_MODE,      RELAY_CMD_CLEAR,
    RELAY_CMD_STOP,         RELAY_CMD_RUN,           RELAY_CMD_PASSWORD,       RELAY_CMD_CLOCK_READ,
    RELAY_CMD_CLOCK_WRITE,  RELAY_CMD_SYSTEM_READ,   RELAY_CMD_SYSTEM_WRITE,   RELAY_CMD_ANALOG_READ,
    RELAY_CMD_X_READ,       RELAY_CMD_X_WRITE,       RELAY_CMD_SYSTEM_WRITE_M, RELAY_CMD_SYSTEM_READ_M,
    RELAY_CMD_SYSTEM_WRITE_N, RELAY_CMD_SYSTEM_READ_N, RELAY_CMD_SYSTEM_WRITE_VALUES,
    RELAY_CMD_SYSTEM_READ_ARG,
};

// Edit mode 1, function block diagram; "IR" to the current station.
constexpr RelayFrameChoices kBlockDiagramChoices = {'1', -1};

// Null means that no program has chosen a table yet; InUse then falls back to the built-in one.
const CRelayCommandTable* g_pTableInUse = nullptr;

} // namespace

// The length arrays are kept by pointer and must outlive the table, while the builders and choices
// are copied.
CRelayCommandTable::CRelayCommandTable(const int* requestLengths, const int* replyLengths, int count,
                                       const RelayBuilderIndexes& builders, const RelayFrameChoices& choices)
    : m_pnRequestLength(requestLengths)
    , m_pnReplyLength(replyLengths)
    , m_nCount(count)
    , m_Builders(builders)
    , m_Choices(choices)
{
}

const CRelayCommandTable& CRelayCommandTable::BlockDiagram()
{
    // Built on the first call, so it is ready even when another file's static initialiser asks for
    // a length.
    static const CRelayCommandTable table(kRequestLength, kReplyLength, kBlockDiagramCommandCount,
                                          kBlockDiagramBuilders, kBlockDiagramChoices);
    return table;
}

void CRelayCommandTable::Use(const CRelayCommandTable& table)
{
    // Only the address is kept, so the table must live as long as frames are exchanged; a
    // temporary would leave the pointer dangling.
    g_pTableInUse = &table;
}

const CRelayCommandTable& CRelayCommandTable::InUse()
{
    return g_pTableInUse ? *g_pTableInUse : BlockDiagram();
}

int CRelayCommandTable::RequestLength(int commandIndex)
{
    return InUse().RequestLengthOf(commandIndex);
}

int CRelayCommandTable::ReplyLength(int commandIndex)
{
    return InUse().ReplyLengthOf(commandIndex);
}

int CRelayCommandTable::RequestLengthOf(int commandIndex) const
{
    // An index of -1 or 141 gives 0 here instead of reading outside the array, so a caller has to
    // take 0 as no such command.
    return IsInTable(commandIndex) ? m_pnRequestLength[commandIndex] : 0;
}

int CRelayCommandTable::ReplyLengthOf(int commandIndex) const
{
    return IsInTable(commandIndex) ? m_pnReplyLength[commandIndex] : 0;
}
