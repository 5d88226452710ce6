// How long OK on the analog settings line takes at firmware 2.0 against a
// relay paced as a 19200 baud wire, beside the wire time of the bytes
// exchanged (disabled: run it by name with --gtest_also_run_disabled_tests).
// Goal: within 10% of the wire time. The same frames are then sent bare
// over the link, which shows what the pseudo-terminal and the test relay's
// thread add on this machine before the panel does anything.
#include "rungstudio/view/transfer/TransferFixture.h"

#include "view/panel/CLadderRelayPanel.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class MenuReadBenchmark : public TransferFixture {
protected:
    // The frames sent again straight through the link, each reply read
    // whole: seconds taken.
    double SendBare(const std::vector<std::string>& frames, int replyLength)
    {
        std::vector<BYTE> reply(size_t(replyLength), 0);
        const auto start = Clock::now();
        for (const std::string& frame : frames) {
            const LONG result = g_LinkPort.CommandSend(reinterpret_cast<const BYTE*>(frame.data()), int(frame.size()),
                                                       reply.data(), replyLength);
            EXPECT_EQ(result, CSerial::LINK_OK);
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    // The main menu with the cursor on the analog settings line.
    void ShowAnalogLine(CLadderRelayPanel& panel)
    {
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = 0;
        m_view->m_nPanelEdit = 0;
        panel.RefreshLcdPage();
        m_view->m_nLcdCursor = 16 * 10;
    }
};

TEST_F(MenuReadBenchmark, DISABLED_AnalogPageAtFirmwareTwo)
{
    RelayIs(false, true, "20", "200");
    CLadderRelayPanel panel(*m_view);
    // One unpaced run first: the relay's thread makes its memory arena on
    // its first answer, which no later exchange pays again.
    ShowAnalogLine(panel);
    panel.PanelKeyOk();
    ShowAnalogLine(panel);
    m_relay.SetWirePace(kBaud);
    const size_t framesBefore = m_relay.Requests().size();
    const long bytesBefore = m_relay.BytesExchanged();
    const auto start = Clock::now();
    panel.PanelKeyOk();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long bytes = m_relay.BytesExchanged() - bytesBefore;
    const std::vector<std::string> all = m_relay.Requests();
    const std::vector<std::string> frames(all.begin() + long(framesBefore), all.end());
    long requestBytes = 0;
    for (const std::string& frame : frames)
        requestBytes += long(frame.size());
    const double bareSeconds = SendBare(frames, int((bytes - requestBytes) / long(frames.size())));
    m_relay.SetWirePace(0);
    const double wireSeconds = double(bytes) * 10.0 / kBaud;
    std::printf("analog page: %zu frames, %ld bytes, %.3f s; wire time %.3f s; %.1f%% over (goal: within 10%%); "
                "the same frames sent bare over the link: %.3f s, %.1f%% over\n",
                frames.size(), bytes, seconds, wireSeconds, (seconds / wireSeconds - 1.0) * 100.0, bareSeconds,
                (bareSeconds / wireSeconds - 1.0) * 100.0);
    EXPECT_EQ(m_view->m_nPanelPage, 11);
}

} // namespace
