#pragma once
// The relay's frame rules, written out separately for the test relay and the
// tests so that they check the product's frames rather than repeat its code:
// STX, '?' (request) or '#'/'%' (reply), two station digits, the brand
// character, the command letters and data, two hexadecimal checksum digits
// (the low byte of the sum of every byte before them) and ETX.
#include <string>

namespace RelayTestFrame {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;

// The two upper-case hexadecimal digits of the checksum over body.
std::string Checksum(const std::string& body);
// body followed by its checksum and ETX.
std::string Finish(const std::string& body);
// Two decimal digits, "07" for 7.
std::string StationDigits(int station);
// A finished request: STX '?' station brand command.
std::string BuildRequest(int station, char brand, const std::string& command);
// True when frame ends in ETX after the right checksum digits.
bool HasGoodChecksum(const std::string& frame);

} // namespace RelayTestFrame
