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

// Whether `both` is `first` and `second` interleaved, each in its order.
bool IsInterleaving(const Frames& both, const Frames& first, const Frames& second)
{
    if (both.size() != first.size() + second.size())
        return false;
    // reachable[j]: the first i + j of both are the first i of first and
    // the first j of second interleaved.
    std::vector<bool> reachable(second.size() + 1, false);
    for (size_t i = 0; i <= first.size(); ++i) {
        for (size_t j = 0; j <= second.size(); ++j) {
            if (i == 0 && j == 0) {
                reachable[0] = true;
                continue;
            }
            const bool fromFirst = i > 0 && reachable[j] && first[i - 1] == both[i + j - 1];
            const bool fromSecond = j > 0 && reachable[j - 1] && second[j - 1] == both[i + j - 1];
            reachable[j] = fromFirst || fromSecond;
        }
    }
    return reachable[second.size()];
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

    // The first request was the cycle's; the rest are the requests of a
    // cycle alone and of a compare alone, each in its order.
    const Frames both = Payloads(before);
    ASSERT_FALSE(both.empty());
    EXPECT_EQ(both.front(), "MR");
    size_t next = m_relay.Requests().size();
    RunCycle();
    const Frames cycle = Payloads(next);
    Monitor();
    ASSERT_FALSE(m_view->m_bMonitoring);
    next = m_relay.Requests().size();
    Compare();
    EXPECT_EQ(ListedHits(), 0u);
    const Frames compare = Payloads(next);
    EXPECT_TRUE(IsInterleaving(both, cycle, compare));
}
