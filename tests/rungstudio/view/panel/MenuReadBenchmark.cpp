// How long OK on the analog settings line takes at firmware 2.0 against a
// relay paced as a 19200 baud wire, beside the wire time of the bytes
// exchanged (disabled: run it by name with --gtest_also_run_disabled_tests).
// Goal: within 10% of the wire time.
#include "rungstudio/view/transfer/TransferFixture.h"

#include "view/panel/CLadderRelayPanel.h"

#include <chrono>
#include <cstdio>

namespace {

class MenuReadBenchmark : public TransferFixture {};

TEST_F(MenuReadBenchmark, DISABLED_AnalogPageAtFirmwareTwo)
{
    RelayIs(false, true, "20", "200");
    CLadderRelayPanel panel(*m_view);
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 0;
    m_view->m_nPanelEdit = 0;
    panel.RefreshLcdPage();
    m_view->m_nLcdCursor = 16 * 10;
    m_relay.SetWirePace(kBaud);
    const int framesBefore = m_relay.RequestCount();
    const long bytesBefore = m_relay.BytesExchanged();
    const auto start = std::chrono::steady_clock::now();
    panel.PanelKeyOk();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    m_relay.SetWirePace(0);
    const long bytes = m_relay.BytesExchanged() - bytesBefore;
    const double wireSeconds = double(bytes) * 10.0 / kBaud;
    std::printf("analog page: %d frames, %ld bytes, %.3f s; wire time %.3f s; %.1f%% over (goal: within 10%%)\n",
                m_relay.RequestCount() - framesBefore, bytes, seconds, wireSeconds,
                (seconds / wireSeconds - 1.0) * 100.0);
    EXPECT_EQ(m_view->m_nPanelPage, 11);
}

} // namespace
