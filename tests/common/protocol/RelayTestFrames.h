#pragma once
// Frames for the protocol tests, written as text. The checksum is worked out
// here on its own terms (printf of the byte sum) so that the code under test
// is checked against an independent statement of the rule.
#include "protocol/CRelayProtocol.h"
#include "core/Types.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

inline std::string WithTrailer(const std::string& frameWithoutTrailer)
{
    unsigned sum = 0;
    for (unsigned char ch : frameWithoutTrailer)
        sum += ch;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum & 0xFFu);
    return frameWithoutTrailer + digits + "\x03";
}

// An accepted reply from station 07 of brand 'T': STX '#' "07" 'T' + body.
inline std::string AcceptedReply(const std::string& body)
{
    return WithTrailer("\x02#07T" + body);
}

inline const BYTE* Bytes(const std::string& text)
{
    return reinterpret_cast<const BYTE*>(text.data());
}

inline int Length(const std::string& text)
{
    return int(text.size());
}

// Restores the two values every frame carries after each test.
class RelayFrameGlobals : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_nSavedStation = g_nStationNumber;
        m_strSavedBrand = g_strBrandCode;
    }
    void TearDown() override
    {
        g_nStationNumber = m_nSavedStation;
        g_strBrandCode = m_strSavedBrand;
    }

private:
    int m_nSavedStation = 0;
    CString m_strSavedBrand;
};
