// The relay's error texts are read by the monitor worker's exchanges while
// the window thread may load them anew: a reader sees whole texts only.
#include "MonitorFixture.h"

#include "protocol/CRelayProtocol.h"

#include <atomic>
#include <thread>

using ErrorTexts = MonitorFixture;

TEST_F(ErrorTexts, AreReadWholeWhileTheWindowThreadLoadsThemAgain)
{
    const RelayTextIds ids = CRelayProtocol::Texts();
    CRelayProtocol::RefreshErrorTexts();
    const CString expected = CRelayProtocol::ErrorTextForCode('7');
    ASSERT_FALSE(expected.IsEmpty());
    std::atomic<bool> loading { true };
    std::atomic<int> torn { 0 };
    std::thread worker([&] {
        while (loading)
            if (CRelayProtocol::ErrorTextForCode('7') != expected)
                ++torn;
    });
    for (int round = 0; round < 200; ++round) {
        CRelayProtocol::UseTexts(ids);
        CRelayProtocol::RefreshErrorTexts();
    }
    loading = false;
    worker.join();
    EXPECT_EQ(torn, 0);
}
