/*
 * Checks how a relay firmware version is built from digits, a float or text, and how it compares
 * with decimal thresholds. Versions are read back as whole hundredths, so 3.1 is 310. The tests
 * share no state and can run in any order.
 */
#include "protocol/RelayFirmwareVersion.h"

#include <gtest/gtest.h>

// Versions read from the relay compare with every threshold exactly as the
// relay's digits say, also when the version is kept as a float.
TEST(RelayFirmwareVersion, ComparesExactlyAtTheThresholds)
{
    // 3.1 must be above 3.099, so rounding the threshold to hundredths first (310 against 310)
    // would fail that row. The float rows catch binary error both ways: 2.6f lies just below 2.6
    // and 3.21f just above 3.21, yet both must count as equal.
    const struct {
        CRelayFirmwareVersion version;
        double dThreshold;
        BOOL bAbove;
        BOOL bAtLeast;
    } cases[] = {
        {CRelayFirmwareVersion::FromDigits(2, 0), 2.0, FALSE, TRUE},
        {CRelayFirmwareVersion::FromDigits(2, 5), 2.5, FALSE, TRUE},
        {CRelayFirmwareVersion::FromDigits(2, 5), 2.6, FALSE, FALSE},
        {CRelayFirmwareVersion::FromDigits(2, 6), 2.6, FALSE, TRUE},
        {CRelayFirmwareVersion::FromDigits(3, 0), 3.0, FALSE, TRUE},
        {CRelayFirmwareVersion::FromDigits(3, 0, 9), 3.09, FALSE, TRUE},
        {CRelayFirmwareVersion::FromDigits(3, 1), 3.099, TRUE, TRUE},
        {CRelayFirmwareVersion::FromDigits(3, 1), 3.1, FALSE, TRUE},
        {CRelayFirmwareVersion::FromDigits(3, 2), 3.21, FALSE, FALSE},
        {CRelayFirmwareVersion::FromDigits(3, 2, 1), 3.2, TRUE, TRUE},
        {CRelayFirmwareVersion::FromDigits(3, 2, 1), 3.21, FALSE, TRUE},
        {CRelayFirmwareVersion::FromDigits(3, 4), 3.4, FALSE, TRUE},
        {CRelayFirmwareVersion::FromFloat(2.6f), 2.6, FALSE, TRUE},
        {CRelayFirmwareVersion::FromFloat(3.1f), 3.1, FALSE, TRUE},
        {CRelayFirmwareVersion::FromFloat(3.21f), 3.21, FALSE, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.version.GetHundredths() << " against " << c.dThreshold);
        EXPECT_EQ(c.version.IsAbove(c.dThreshold), c.bAbove);
        EXPECT_EQ(c.version.IsAtLeast(c.dThreshold), c.bAtLeast);
    }
}

TEST(RelayFirmwareVersion, FloatHelpersForAVersionKeptAsAFloat)
{
    const float fVersion = CRelayFirmwareVersion::FromDigits(3, 1).ToFloat();
    EXPECT_FLOAT_EQ(fVersion, 3.1f);
    EXPECT_TRUE(CRelayFirmwareVersion::AtLeast(fVersion, 3.1));
    EXPECT_FALSE(CRelayFirmwareVersion::Above(fVersion, 3.1));
    EXPECT_TRUE(CRelayFirmwareVersion::Above(2.6f, 2.5));
    EXPECT_FALSE(CRelayFirmwareVersion::Above(2.5f, 2.5));
    // A version that nothing has set stands at 3.00; the reply tests rely on the same value.
    EXPECT_EQ(CRelayFirmwareVersion().GetHundredths(), 300);
}

TEST(RelayFirmwareVersion, ReadsVersionTexts)
{
    const struct {
        const char* szText;
        BOOL bRead;
        int nHundredths;
    } cases[] = {
        {"3.1", TRUE, 310}, {"1.65", TRUE, 165}, {"2", TRUE, 200}, {"3.21", TRUE, 321},
        {"", FALSE, 0},     {"a.1", FALSE, 0},   {"3.123", FALSE, 0}, {"3.1x", FALSE, 0},
    };
    for (const auto& c : cases) {
        // The -1 shows that a refused text leaves the output alone. A single decimal counts as
        // tenths, so "3.1" gives 310, while a third decimal or a trailing letter refuses the whole
        // text.
        CRelayFirmwareVersion version = CRelayFirmwareVersion::FromHundredths(-1);
        EXPECT_EQ(CRelayFirmwareVersion::FromText(c.szText, version), c.bRead) << c.szText;
        EXPECT_EQ(version.GetHundredths(), c.bRead ? c.nHundredths : -1) << c.szText;
    }
}
