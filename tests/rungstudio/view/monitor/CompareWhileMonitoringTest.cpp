// Compare with relay while a poll cycle runs: the window thread's compare
// and the worker's cycle take the link in turns, exchange by exchange; each
// request reaches the relay whole, each side sees its own replies, and both
// get to their end with what they would have found alone.
#include "MonitorFixture.h"

#include "rungstudio/view/transfer/RelayProgramFixture.h"

#include "dialogs/find/CHitListDlg.h"

#include "rungstudio_edit_ids.h"

#include <string>
#include <vector>

namespace {

using Frames = std::vector<std::string>;

// The family reads of a newer relay with PWM outputs and data links.
bool IsStateRead(const std::string& payload)
{
    return payload.size() == 5 && payload.compare(0, 2, "CR") == 0 && payload.compare(3, 2, "FF") == 0;
}

} // namespace

class CompareWhileMonitoring : public MonitorFixtureOn<RelayProgramFixture> {
protected:
    void Compare() { m_view->SendMessage(WM_COMMAND, ID_LADDER_COMPARE, 0); }
    size_t ListedHits() const { return m_view->m_pHitListDlg->m_Hits.size(); }
};

TEST_F(CompareWhileMonitoring, BothRunToTheirEndExchangeByExchange)
{
    ClearedRelay("32", "320");
    WriteFixture();
    RelayReports({"I01", "Q01"});
    StartMonitoring();
    const size_t before = m_relay.Requests().size();

    // The cycle's "MR" is answered while this thread holds the data, so the
    // worker waits for it between its first and second exchange: the
    // compare then starts with the cycle in the middle.
    m_relay.HoldReplies();
    m_backend.FireTimer(m_view, kPollTimer);
    ASSERT_TRUE(WaitForRelayRequests(before + 1));
    m_relay.ReleaseReplies();
    Compare();
    WaitForWorker();

    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
    ASSERT_TRUE(m_view->m_pHitListDlg->IsWindowVisible());
    EXPECT_EQ(ListedHits(), 0u);
    EXPECT_EQ(m_view->m_IState[0], 1);
    EXPECT_EQ(m_view->m_QState[0], 1);
    EXPECT_EQ(m_view->m_MState[0], 0);

    // The first request was the cycle's; its state reads follow in order
    // among the compare's, which are those of a compare alone.
    const Frames both = Payloads(before);
    ASSERT_FALSE(both.empty());
    EXPECT_EQ(both.front(), "MR");
    Frames cycle = {both.front()};
    Frames compare;
    for (size_t k = 1; k < both.size(); ++k)
        (IsStateRead(both[k]) ? cycle : compare).push_back(both[k]);
    EXPECT_EQ(cycle, Frames({"MR", "CRIFF", "CRQFF", "CRMFF", "CRNFF", "CRHFF", "CRTFF", "CRCFF", "CRGFF",
                               "CRRFF", "CRSFF", "CRPFF", "CRXFF", "CRZFF", "CRYFF", "CRLFF"}));

    Monitor();
    ASSERT_FALSE(m_view->m_bMonitoring);
    const size_t alone = m_relay.Requests().size();
    Compare();
    EXPECT_EQ(ListedHits(), 0u);
    EXPECT_EQ(compare, Payloads(alone));
}
