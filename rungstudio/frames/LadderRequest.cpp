/*
 * Writes the outer parts of a ladder request into a caller's buffer: StartLadderRequest returns
 * the position where the numbers and data go, and FinishLadderRequest must come last, since its
 * checksum closes a frame whose fields are already in place.
 */
#include "frames/LadderRequest.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include <cstring>

int StartLadderRequest(BYTE* frame, const char* letters)
{
    CRelayProtocol::WriteFrameHeader(frame);
    const int length = int(std::strlen(letters));
    std::memcpy(frame + RELAY_HEADER_LENGTH, letters, size_t(length));
    return RELAY_HEADER_LENGTH + length;
}

void PutHexNumber(BYTE* frame, int pos, int value)
{
    frame[pos] = BYTE(CRelayProtocol::NibbleToHex((value >> 4) & 0x0F));
    frame[pos + 1] = BYTE(CRelayProtocol::NibbleToHex(value & 0x0F));
}

// Hundreds are dropped without a sign: 107 goes out as "07".
void PutDecimalNumber(BYTE* frame, int pos, int value)
{
    frame[pos] = BYTE('0' + value / 10 % 10);
    frame[pos + 1] = BYTE('0' + value % 10);
}

void FinishLadderRequest(BYTE* frame, int commandIndex)
{
    CRelayProtocol::FinishFrame(frame, LadderRequestLength(commandIndex));
}

int LadderRequestLength(int commandIndex)
{
    return LadderCommandTable().RequestLengthOf(commandIndex);
}

int LadderReplyLength(int commandIndex)
{
    return LadderCommandTable().ReplyLengthOf(commandIndex);
}
