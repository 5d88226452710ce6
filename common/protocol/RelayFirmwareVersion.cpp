/*
 * Turns the forms a firmware version arrives in (separate digits, float, text) into whole
 * hundredths and compares it with decimal thresholds. The factories all end in FromHundredths, and
 * both comparisons bring version and threshold to whole thousandths first, so the test itself is
 * between integers.
 */
#include "protocol/RelayFirmwareVersion.h"

#include <cctype>
#include <cmath>

namespace {

long ThresholdThousandths(double threshold)
{
    // Rounded, not truncated: a product such as 3.099 * 1000.0 may land just under 3099 and would
    // lose a unit.
    return std::lround(threshold * 1000.0);
}

} // namespace

CRelayFirmwareVersion CRelayFirmwareVersion::FromHundredths(int hundredths)
{
    CRelayFirmwareVersion version;
    version.m_nHundredths = hundredths;
    return version;
}

CRelayFirmwareVersion CRelayFirmwareVersion::FromDigits(int major, int tenths, int hundredths)
{
    return FromHundredths(major * 100 + tenths * 10 + hundredths);
}

CRelayFirmwareVersion CRelayFirmwareVersion::FromFloat(float version)
{
    // Float 3.1 times 100 is just under 310; truncation would make it 309.
    return FromHundredths(int(std::lround(double(version) * 100.0)));
}

BOOL CRelayFirmwareVersion::FromText(const CString& text, CRelayFirmwareVersion& version)
{
    const std::string& s = text.str();
    size_t pos = 0;
    int whole = 0;
    // Three whole digits at most; a fourth stays unread and fails the end-of-text test below.
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && pos < 3)
        whole = whole * 10 + (s[pos++] - '0');
    if (pos == 0)
        return FALSE;
    int fraction = 0;
    int decimals = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && decimals < 2) {
            fraction = fraction * 10 + (s[pos++] - '0');
            ++decimals;
        }
    }
    if (pos != s.size())
        return FALSE;
    // A single decimal means tenths: "3.1" gives fraction 1, made 10, hence 310.
    if (decimals == 1)
        fraction *= 10;
    version = FromHundredths(whole * 100 + fraction);
    return TRUE;
}

float CRelayFirmwareVersion::ToFloat() const
{
    return float(m_nHundredths) / 100.0f;
}

BOOL CRelayFirmwareVersion::IsAbove(double threshold) const
{
    return ThousandthsOf() > ThresholdThousandths(threshold);
}

BOOL CRelayFirmwareVersion::IsAtLeast(double threshold) const
{
    return ThousandthsOf() >= ThresholdThousandths(threshold);
}

BOOL CRelayFirmwareVersion::Above(float version, double threshold)
{
    return FromFloat(version).IsAbove(threshold);
}

BOOL CRelayFirmwareVersion::AtLeast(float version, double threshold)
{
    return FromFloat(version).IsAtLeast(threshold);
}
