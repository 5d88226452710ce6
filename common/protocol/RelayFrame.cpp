/*
 * Puts the common parts on relay frames: the header in front, two checksum digits and ETX at the
 * end. BuildRequest shows the order needed, header, letters, then FinishFrame, because the
 * checksum is summed from bytes already in the buffer. ChecksumMatches repeats that sum over a
 * received frame.
 */
#include "protocol/CRelayProtocol.h"

#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"

std::atomic<int> g_nStationNumber{0};
CString g_strBrandCode(CRelayProtocol::kDefaultBrandCharacter);

namespace {

BYTE FrameSum(const BYTE* frame, int count)
{
    // Kept in a BYTE, so the sum wraps modulo 256: 0xF0 + 0x20 gives 0x10.
    BYTE sum = 0;
    for (int i = 0; i < count; ++i)
        sum = BYTE(sum + frame[i]);
    return sum;
}

} // namespace

char CRelayProtocol::NibbleToHex(int value)
{
    const int lowByte = value & 0xFF;
    // 55 is 'A' - 10, so 10 becomes 'A' and 15 becomes 'F'.
    return char(lowByte < 10 ? '0' + lowByte : lowByte + 55);
}

void CRelayProtocol::FinishFrame(BYTE* frame, int length)
{
    if (length < RELAY_TRAILER_LENGTH)
        return;
    // The trailer stays out of the sum: in a 10-byte frame bytes 0-6 are summed, the digits go to
    // 7-8 and ETX to 9.
    const BYTE sum = FrameSum(frame, length - RELAY_TRAILER_LENGTH);
    frame[length - 3] = BYTE(NibbleToHex(sum >> 4));
    frame[length - 2] = BYTE(NibbleToHex(sum & 0x0F));
    frame[length - 1] = RELAY_ETX;
}

BOOL CRelayProtocol::ChecksumMatches(const BYTE* frame, int length)
{
    if (length < RELAY_TRAILER_LENGTH)
        return FALSE;
    const BYTE sum = FrameSum(frame, length - RELAY_TRAILER_LENGTH);
    return frame[length - 3] == BYTE(NibbleToHex(sum >> 4)) &&
           frame[length - 2] == BYTE(NibbleToHex(sum & 0x0F));
}

char CRelayProtocol::BrandCharacter()
{
    return g_strBrandCode.IsEmpty() ? kDefaultBrandCharacter : g_strBrandCode.GetAt(0);
}

void CRelayProtocol::WriteFrameHeader(BYTE* frame)
{
    frame[0] = RELAY_STX;
    frame[1] = RELAY_REQUEST_MARK;
    // Read once, so both digits come from the same number even if it changes meanwhile.
    const int station = g_nStationNumber;
    frame[2] = BYTE(NibbleToHex(station / 10));
    frame[3] = BYTE(NibbleToHex(station % 10));
    frame[4] = BYTE(BrandCharacter());
}

void CRelayProtocol::BuildRequest(BYTE* frame, const char* letters, int commandIndex)
{
    WriteFrameHeader(frame);
    int pos = RELAY_HEADER_LENGTH;
    for (const char* ch = letters; *ch; ++ch)
        frame[pos++] = BYTE(*ch);
    FinishFrame(frame, CRelayCommandTable::RequestLength(commandIndex));
}
