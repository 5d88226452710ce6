#pragma once
// A relay's firmware version held exactly, in hundredths, so that a version
// compares with the thresholds (2.5, 2.6, 3.1, 3.21 ...) as the relay means
// them. A float 3.1 is 3.0999999, which a plain "at least 3.1" would refuse.
#include "core/CString.h"
#include "core/Types.h"

class CRelayFirmwareVersion {
public:
    // 3.0: the version assumed until a relay has answered.
    CRelayFirmwareVersion() = default;

    static CRelayFirmwareVersion FromHundredths(int hundredths);
    // major.tenths[hundredths], as the relay's replies give the digits.
    static CRelayFirmwareVersion FromDigits(int major, int tenths, int hundredths = 0);
    // The nearest hundredth of a version kept as a float.
    static CRelayFirmwareVersion FromFloat(float version);
    // A version text of digits with at most two decimals ("3.1", "1.65");
    // FALSE, and the version unchanged, for anything else.
    static BOOL FromText(const CString& text, CRelayFirmwareVersion& version);

    int GetHundredths() const { return m_nHundredths; }
    float ToFloat() const;

    // Thresholds are decimal literals of at most three decimals (3.099 too).
    BOOL IsAbove(double threshold) const;
    BOOL IsAtLeast(double threshold) const;

    // The same tests on a version kept as a float.
    static BOOL Above(float version, double threshold);
    static BOOL AtLeast(float version, double threshold);

    bool operator==(const CRelayFirmwareVersion& other) const
    {
        return m_nHundredths == other.m_nHundredths;
    }

private:
    long ThousandthsOf() const { return long(m_nHundredths) * 10; }
    int m_nHundredths = 300;
};
