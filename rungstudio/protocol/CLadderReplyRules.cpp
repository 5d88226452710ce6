/*
 * Works out a reply's length from its first bytes and judges whether the reply answers its
 * request. Layouts hands the transaction the length to read first, the longest possible length and
 * a decide callback, which runs ReplyLayout on the bytes already read to settle the final length.
 * The helpers turn the request's letters, the firmware and the reply's type and mode bytes into
 * indexes of the ladder's length table. Check is a separate step that looks at the reply and
 * returns a verdict.
 */
#include "protocol/CLadderReplyRules.h"

#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"
#include "protocol/RelayFrame.h"

#include <algorithm>
#include <cstring>

namespace {

enum : int {
    LETTERS_POS = 5,
    KIND_POS = 7,            // third letter of "FR" replies
    PWM_FORM_POS = 10,       // '2': the short PWM record
    COUNTER_MODE_POS = 11,   // '8': the long counter record (newer firmware)
    COUNTER_MODE_POS_OLD = 16,
    CLOCK_MODE_POS_OLD = 10, // '3': the date clock's long record (older firmware)
    REGISTER_TYPE_POS = 10,  // "DR": record type and mode
    REGISTER_MODE_POS = 12,
};

constexpr double kNewerFirmwareAbove = 2.5;

BOOL LettersAre(const BYTE* frame, const char* letters)
{
    return std::memcmp(frame + LETTERS_POS, letters, std::strlen(letters)) == 0;
}

BOOL EchoesRequest(const BYTE* request, const BYTE* reply)
{
    return reply[LETTERS_POS] == request[LETTERS_POS] && reply[LETTERS_POS + 1] == request[LETTERS_POS + 1];
}

// The polls whose replies tell their layout by where their ETX stands.
struct PollLayouts {
    // Both fields are indexes into the reply length table, not lengths.
    int nShort;
    int nLong;
};

// Only a monitoring exchange has poll layouts. The request's letters and the firmware choose the
// pair, whatever command index the caller holds; "BRP" has a pair with newer firmware only. On
// FALSE layouts is left untouched.
BOOL FindPollLayouts(const CRelayReplyRules::Exchange& exchange, PollLayouts& layouts)
{
    if (!exchange.bMonitoring)
        return FALSE;
    if (LettersAre(exchange.pRequest, "BRC")) {
        layouts = exchange.bNewerFirmware
            ? PollLayouts { LADDER_CMD_COUNTER_POLL, LADDER_CMD_COUNTER_POLL_LONG }
            : PollLayouts { LADDER_CMD_COUNTER_POLL_OLD, LADDER_CMD_COUNTER_POLL_OLD_LONG };
        return TRUE;
    }
    if (exchange.bNewerFirmware && LettersAre(exchange.pRequest, "BRP")) {
        layouts = { LADDER_CMD_PWM_POLL, LADDER_CMD_PWM_POLL_LONG };
        return TRUE;
    }
    return FALSE;
}

BOOL IsCounterRead(int index)
{
    return index == LADDER_CMD_COUNTER_READ || index == LADDER_CMD_COUNTER_READ_OLD;
}

// The record layouts of an "FR" reply: the PWM record's short form, the
// counter record's long form.
void SelectRecordLayout(const CRelayReplyRules::Exchange& exchange, int& index, const BYTE* reply)
{
    if (index == LADDER_CMD_PWM_READ && reply[KIND_POS] == 'P' && reply[PWM_FORM_POS] == '2')
        index = LADDER_CMD_PWM_READ_SHORT;
    // Both mode positions, 11 and 16, lie inside the first read of a counter record (28 bytes
    // newer, 26 older), so the byte is there before the full length is known.
    const int modePos = exchange.bNewerFirmware ? COUNTER_MODE_POS : COUNTER_MODE_POS_OLD;
    if (IsCounterRead(index) && reply[KIND_POS] == 'C' && reply[modePos] == '8')
        index = LADDER_CMD_COUNTER_READ_LONG;
    // The long clock layout has the same index as the older counter read, so the index alone does
    // not tell these records apart. The switch raises the length from 24 to 26 bytes.
    if (index == LADDER_CMD_CLOCK_ELEMENT_READ_OLD && reply[KIND_POS] == 'R' && reply[CLOCK_MODE_POS_OLD] == '3')
        index = LADDER_CMD_CLOCK_ELEMENT_READ_OLD_LONG;
}

// The layout of a register record by its type and mode; an unknown type
// keeps the index. FALSE for an empty record.
BOOL SelectRegisterLayout(int& index, const BYTE* reply)
{
    const BYTE type = reply[REGISTER_TYPE_POS];
    const BYTE kind = reply[REGISTER_TYPE_POS + 1];
    const BYTE mode = reply[REGISTER_MODE_POS];
    // Has to come before the test for type '0' alone, which would take an empty record for a
    // simple register.
    if (type == '0' && kind == '0')
        return FALSE;
    if (type == '0')
        index = LADDER_CMD_REGISTER_SIMPLE;
    else if (type != '1')
        return TRUE;
    else if (kind == 'T')
        index = mode == '7' ? LADDER_CMD_REGISTER_TIMER_7 : LADDER_CMD_REGISTER_TIMER;
    else if (kind == 'C')
        index = mode == '7' ? LADDER_CMD_REGISTER_COUNTER_7
            : mode == '8'   ? LADDER_CMD_REGISTER_COUNTER_8
                            : LADDER_CMD_REGISTER_COUNTER;
    else if (kind == 'R')
        index = LADDER_CMD_REGISTER_RTC;
    else if (kind == 'G')
        index = LADDER_CMD_REGISTER_COMPARE;
    return TRUE;
}

} // namespace

const CLadderReplyRules& CLadderReplyRules::Instance()
{
    static const CLadderReplyRules rules;
    return rules;
}

BOOL CLadderReplyRules::IsNewerFirmware(float firmware) const
{
    return CRelayFirmwareVersion::Above(firmware, kNewerFirmwareAbove);
}

CReplyLayouts CLadderReplyRules::Layouts(const Exchange& exchange, int commandIndex) const
{
    CReplyLayouts layouts;
    layouts.shortLength = FirstReadLength(exchange, commandIndex);
    layouts.longLength = LongestLength(exchange, commandIndex);
    // The callback holds copies of the exchange and the index because it can run after Layouts has
    // returned. It reads the request again through pRequest, so that frame must still be in place
    // then.
    layouts.decide = [this, exchange, commandIndex, shortLength = layouts.shortLength](const BYTE* head) {
        // A reply that does not answer the request fails as it stands.
        if (head[1] != RELAY_ACCEPTED_MARK || !EchoesRequest(exchange.pRequest, head))
            return shortLength;
        return CRelayCommandTable::ReplyLength(ReplyLayout(exchange, commandIndex, head));
    };
    return layouts;
}

int CLadderReplyRules::FirstReadLength(const Exchange& exchange, int commandIndex) const
{
    PollLayouts polls {};
    if (FindPollLayouts(exchange, polls))
        return g_anLadderReplyLength[polls.nShort];
    // The PWM read's own index stands for the long layout of 121 bytes. Reading the short one
    // first, 26 bytes, avoids waiting for bytes that a short reply does not have.
    if (commandIndex == LADDER_CMD_PWM_READ)
        return g_anLadderReplyLength[LADDER_CMD_PWM_READ_SHORT];
    if (LettersAre(exchange.pRequest, "DR"))
        return g_anLadderReplyLength[LADDER_CMD_REGISTER_SIMPLE];
    return CRelayCommandTable::ReplyLength(commandIndex);
}

int CLadderReplyRules::LongestLength(const Exchange& exchange, int commandIndex) const
{
    int longest = CRelayCommandTable::ReplyLength(commandIndex);
    PollLayouts polls {};
    if (FindPollLayouts(exchange, polls))
        longest = std::max(longest, g_anLadderReplyLength[polls.nLong]);
    if (IsCounterRead(commandIndex))
        longest = std::max(longest, g_anLadderReplyLength[LADDER_CMD_COUNTER_READ_LONG]);
    if (commandIndex == LADDER_CMD_CLOCK_ELEMENT_READ_OLD)
        longest = std::max(longest, g_anLadderReplyLength[LADDER_CMD_CLOCK_ELEMENT_READ_OLD_LONG]);
    // Relies on the register layouts being consecutive indexes, 8 to 15; the counter of mode 8 is
    // the longest with 41 bytes.
    if (LettersAre(exchange.pRequest, "DR"))
        for (int index = LADDER_CMD_REGISTER_SIMPLE; index <= LADDER_CMD_REGISTER_COMPARE; ++index)
            longest = std::max(longest, g_anLadderReplyLength[index]);
    return longest;
}

int CLadderReplyRules::ReplyLayout(const Exchange& exchange, int commandIndex, const BYTE* head) const
{
    PollLayouts polls {};
    // The byte tested is the last one of the first read. A newer counter poll is 19 bytes long in
    // its short form, so an ETX at byte 18 ends it there; anything else means the 23-byte form.
    if (FindPollLayouts(exchange, polls))
        return head[g_anLadderReplyLength[polls.nShort] - 1] == RELAY_ETX ? polls.nShort : polls.nLong;
    int index = commandIndex;
    if (LettersAre(head, "FR"))
        SelectRecordLayout(exchange, index, head);
    if (LettersAre(head, "DR") && !SelectRegisterLayout(index, head))
        index = LADDER_CMD_REGISTER_SIMPLE;
    return index;
}

CRelayReplyRules::Verdict CLadderReplyRules::Check(const Exchange& exchange, const BYTE* reply) const
{
    if (!EchoesRequest(exchange.pRequest, reply))
        return Verdict::Failed;
    // The index only serves the call and is dropped. What counts is the FALSE of an empty record,
    // reported before a checksum verdict is chosen.
    int index = LADDER_CMD_REGISTER_SIMPLE;
    if (LettersAre(reply, "DR") && !SelectRegisterLayout(index, reply))
        return Verdict::EmptySlot;
    PollLayouts polls {};
    return FindPollLayouts(exchange, polls) ? Verdict::ChecksumOrSkip : Verdict::Checksum;
}
