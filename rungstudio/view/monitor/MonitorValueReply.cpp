/*
 * Sends one poll request, sorts its outcome into failed, skipped or read, and picks numbers out of
 * the reply by byte position. The field readers take the bytes as they stand, so callers turn to
 * them after PollRead::Read and pass positions inside the frame buffer.
 */
#include "view/monitor/MonitorValueReply.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFrame.h"

#include <cstdio>
#include <cstring>

namespace {

// SendAndCheck's results besides a failure (0).
constexpr int kSkippedPoll = 11;
constexpr int kSignedDigits = 5;
constexpr int kEtxSearchLength = 20;

} // namespace

PollRead ExchangePoll(const char* letters, int commandIndex, BYTE* reply)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildRequest(request, letters, commandIndex);
    std::memset(reply, 0, RELAY_FRAME_BUFFER_SIZE);
    const int result = CRelayProtocol::SendAndCheck(request, commandIndex, reply);
    if (result == 0)
        return PollRead::Failed;
    return result == kSkippedPoll ? PollRead::Skipped : PollRead::Read;
}

void PollLetters(char* out, const char* head, int number, const char* tail)
{
    // The mask keeps the number at two digits, so the request's length never varies with it.
    std::sprintf(out, "%s%.2X%s", head, number & 0xFF, tail);
}

int ReplyDigits(const BYTE* reply, int first, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (reply[first + i] - '0');
    return value;
}

int ReplyGroup(const BYTE* reply, int first, int count)
{
    int i = 0;
    while (i < count && reply[first + i] == ' ')
        ++i;
    // Four characters "  42" leave i at 2, and the last two digits give 42; an all-blank group
    // gives 0.
    return ReplyDigits(reply, first + i, count - i);
}

int ReplySigned(const BYTE* reply, int first)
{
    const int magnitude = ReplyDigits(reply, first + 1, kSignedDigits);
    // "-00125" gives -125; any sign character other than '-' counts as positive.
    return reply[first] == '-' ? -magnitude : magnitude;
}

bool ReplyEndsAt(const BYTE* reply, int etxPos)
{
    return reply[etxPos] == RELAY_ETX;
}

int FirstReplyEtx(const BYTE* reply)
{
    for (int i = 0; i < kEtxSearchLength; ++i)
        if (reply[i] == RELAY_ETX)
            return i;
    return -1;
}
