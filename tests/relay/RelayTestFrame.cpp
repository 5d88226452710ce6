/*
 * Builds and checks frames for the tests: Finish closes what BuildRequest puts together, and
 * HasGoodChecksum works out the same sum again.
 */
#include "RelayTestFrame.h"

#include <cstdio>

namespace RelayTestFrame {

std::string Checksum(const std::string& body)
{
    unsigned sum = 0;
    for (const char ch : body)
        sum += static_cast<unsigned char>(ch);
    char digits[3];
    // Only the low byte counts: a sum of 0x1A5 gives "A5".
    std::snprintf(digits, sizeof digits, "%02X", sum & 0xFFu);
    return digits;
}

std::string Finish(const std::string& body)
{
    return body + Checksum(body) + ETX;
}

std::string StationDigits(int station)
{
    return { char('0' + station / 10 % 10), char('0' + station % 10) };
}

std::string BuildRequest(int station, char brand, const std::string& command)
{
    return Finish(std::string { STX, '?' } + StationDigits(station) + brand + command);
}

bool HasGoodChecksum(const std::string& frame)
{
    const size_t length = frame.size();
    // Four bytes are one of body, two digits and ETX.
    return length >= 4 && frame[length - 1] == ETX
        && frame.compare(length - 3, 2, Checksum(frame.substr(0, length - 3))) == 0;
}

} // namespace RelayTestFrame
