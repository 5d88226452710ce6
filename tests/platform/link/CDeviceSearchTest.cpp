// The device search and the address change, against devices on the loopback.
#include "link/CSerial.h"
#include "relay/CTestNetDevice.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

namespace {

// The two addresses cover both sides of the formatting: letters that must come out in lower case,
// and small bytes that need a leading zero.
const CTestNetDevice::Bytes MAC_A { 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E };
const CTestNetDevice::Bytes MAC_B { 0xF0, 0x00, 0x00, 0x00, 0x00, 0x01 };
constexpr DWORD WINDOW_MS = 150;

class DeviceSearch : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_device.Start("127.0.0.1"));
        ASSERT_TRUE(m_search.SetTarget("127.0.0.1", WORD(m_device.Port())));
        // Port 0 leaves the choice of a free local port to the system, so the test does not depend
        // on a fixed one.
        m_search.SetLocalPort(0);
        m_search.SetAnswerWindow(WINDOW_MS);
    }

    CTestNetDevice m_device;
    CDeviceSearch m_search;
};

TEST_F(DeviceSearch, ListsValidAnswersAndIgnoresShortOrForeignOnes)
{
    CTestNetDevice::Bytes shortAnswer = CTestNetDevice::SearchAnswer(MAC_B);
    shortAnswer.resize(29);
    CTestNetDevice::Bytes otherQuery = CTestNetDevice::SearchAnswer(MAC_B);
    // 0xF6 in this byte marks a query, as the request checked at the end shows, so this packet
    // must not be listed as an answer.
    otherQuery[3] = 0xF6;
    ASSERT_TRUE(m_device.AddAnswer(CTestNetDevice::SearchAnswer(MAC_A)));
    ASSERT_TRUE(m_device.AddAnswer(shortAnswer));
    ASSERT_TRUE(m_device.AddAnswer(otherQuery));
    ASSERT_TRUE(m_device.AddAnswer(CTestNetDevice::SearchAnswer(MAC_B), "127.0.0.1", false));  // not the search port
    // The same MAC as in the rejected answers, but from a second address: only this one may
    // appear, and its sender address becomes m_strIp.
    ASSERT_TRUE(m_device.AddAnswer(CTestNetDevice::SearchAnswer(MAC_B), "127.0.0.2"));

    // The list starts with an old entry to show that Search replaces the contents instead of
    // appending.
    std::vector<CNetDeviceRecord> devices(1);
    devices[0].m_strMac = "left-over";
    EXPECT_EQ(m_search.Search(devices), 2);

    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].m_strMac, "00-1a-2b-3c-4d-5e");
    EXPECT_EQ(devices[0].m_strIp, "127.0.0.1");
    EXPECT_TRUE(devices[0].m_strName.IsEmpty());
    EXPECT_EQ(ntohs(devices[0].m_addr.sin_port), m_device.Port());
    EXPECT_EQ(devices[1].m_strMac, "f0-00-00-00-00-01");
    EXPECT_EQ(devices[1].m_strIp, "127.0.0.2");
    ASSERT_EQ(m_device.Received().size(), 1u);
    EXPECT_EQ(m_device.Received()[0], (CTestNetDevice::Bytes { 0, 0, 0, 0xF6 }));
}

TEST_F(DeviceSearch, NoAnswerGivesAnEmptyListWithinTheWindow)
{
    std::vector<CNetDeviceRecord> devices(2);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_search.Search(devices), 0);
    // The bound is far above the 150 ms window, which leaves room for a slow machine but still
    // catches a search that hangs.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_TRUE(devices.empty());
}

TEST_F(DeviceSearch, ARelayTakesANewAddressByItsMac)
{
    m_device.SetMac(MAC_A);
    CSerial link;
    // The link's own search takes over the fixture's target, port and answer window, so
    // setIPAddress talks to the loopback device.
    link.GetDeviceSearch() = m_search;

    EXPECT_EQ(link.setIPAddress("00-1a-2b-3c-4d-5e", "192.168.1.50"), 1);
    EXPECT_EQ(m_device.TakenAddress(), "192.168.1.50");
    EXPECT_EQ(link.setIPAddress("10.0.0.9", "00:1A:2B:3C:4D:5E"), 1);  // either order
    EXPECT_EQ(m_device.TakenAddress(), "10.0.0.9");

    EXPECT_EQ(link.setIPAddress("00-1a-2b-3c-4d-5f", "10.0.0.8"), 0);  // another relay: no one confirms
    // Counted after the unconfirmed attempt, so that the comparison below covers only the two
    // malformed calls.
    const size_t sent = m_device.Received().size();
    EXPECT_EQ(link.setIPAddress("00-1a-2b-3c-4d", "10.0.0.7"), 0);     // malformed: nothing sent
    EXPECT_EQ(link.setIPAddress("00-1a-2b-3c-4d-5e", "10.0.0"), 0);
    EXPECT_EQ(m_device.Received().size(), sent);
    EXPECT_EQ(m_device.TakenAddress(), "10.0.0.9");
}

// The fifth text has 17 characters like a valid MAC but no separators, so length alone must not be
// enough. ParseMac takes either separator and either case, while FormatMac writes dashes and lower
// case.
TEST(CDeviceSearchText, MacTexts)
{
    struct Case {
        const char* text;
        bool valid;
        const char* formatted;
    } const cases[] = {
        { "00-1a-2b-3c-4d-5e", true, "00-1a-2b-3c-4d-5e" },
        { "00:1A:2B:3C:4D:5E", true, "00-1a-2b-3c-4d-5e" },
        { "00-1a-2b-3c-4d-5", false, "" },
        { "00-1a-2b-3c-4d-5g", false, "" },
        { "001a2b3c4d5e00000", false, "" },
        { "", false, "" },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        BYTE mac[6] = {};
        EXPECT_EQ(bool(CDeviceSearch::ParseMac(test.text, mac)), test.valid);
        if (test.valid) {
            EXPECT_EQ(CDeviceSearch::FormatMac(mac), test.formatted);
        }
    }
    // A null text must be refused before the output pointer, null here too, is used.
    EXPECT_FALSE(CDeviceSearch::ParseMac(nullptr, nullptr));
    CDeviceSearch search;
    EXPECT_FALSE(search.SetTarget("not an address"));
    EXPECT_FALSE(search.SetTarget(nullptr));
}

}  // namespace
