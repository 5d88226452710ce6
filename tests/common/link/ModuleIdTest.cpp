// The raw read of the relay's station number.
#include "TransactionFixture.h"

#include <string>

namespace {

class ModuleIdTest : public TransactionTest {
protected:
    // The read takes a reply shorter than its frame, such as a refusal, only
    // once the whole wait is over: long enough for a loaded machine, short
    // enough for the test.
    static constexpr DWORD REFUSAL_WAIT_MS = 400;

    // Each call uses a new transaction, and the reply lands in m_reply, where ReplyText finds it.
    int ReadModuleId() { return CRelayTransaction(m_link).ReadModuleId(m_reply); }
    // Call this after SetUp, which leaves the long reply wait on the link.
    void ExpectRefusals() { m_link.SetupReadTimer(19200, REFUSAL_WAIT_MS); }
};

TEST_P(ModuleIdTest, TheRelayTellsItsStationNumber)
{
    m_relay.SetStation(42);
    // The first two data digits are the station number, here 42, the same as the relay's own
    // station.
    m_relay.SetReply("IR", "4200");

    EXPECT_EQ(ReadModuleId(), 1);
    // Skips the two lead bytes and takes seven: station 42, brand T, letters IR and the first two
    // data digits, 42.
    EXPECT_EQ(ReplyText().substr(2, 7), "42TIR42");
    EXPECT_EQ(m_relay.RequestCount(), 1);
    EXPECT_TRUE(LockIsFree(m_link));
}

TEST_P(ModuleIdTest, ARelayOfAnotherBrandIsNamedAsSuch)
{
    // The request carries the default brand character, so a relay set to Q refuses it. This
    // refusal uses up all the attempts, unlike the one for run mode further down.
    m_relay.SetBrand('Q');
    ExpectRefusals();

    EXPECT_EQ(ReadModuleId(), 0);
    EXPECT_EQ(m_relay.RequestCount(), CRelayTransaction::MAX_ATTEMPTS);
    ASSERT_FALSE(m_prompts.m_Shown.empty());
    // How often the text is shown is left open; what counts is that it is shown at least once and
    // that no other text appears.
    for (const std::string& shown : m_prompts.m_Shown)
        EXPECT_EQ(shown, "Brand ID error");
}

TEST_P(ModuleIdTest, ARefusalEndsTheReadAndARunningUpload)
{
    m_view.m_bUploading = m_view.m_bProgressShown = TRUE;
    m_view.m_Timers[CLinkedView::TIMER_UPLOAD_STEP] = 200;
    // The count of -1 keeps the fault in force, so the single request seen below is the read's own
    // decision to stop and not a fault that ran out.
    m_relay.InjectFault("IR", CTestRelay::Fault::ErrorReply, -1, '2');
    ExpectRefusals();

    EXPECT_EQ(ReadModuleId(), 0);
    EXPECT_EQ(m_relay.RequestCount(), 1);
    EXPECT_FALSE(m_view.m_bUploading);
    EXPECT_FALSE(m_view.m_bProgressShown);
    EXPECT_FALSE(m_view.IsTimerRunning(CLinkedView::TIMER_UPLOAD_STEP));
    EXPECT_EQ(m_prompts.m_Shown, std::vector<std::string> { "Run mode and command disable" });
}

TEST_P(ModuleIdTest, SilenceEndsAfterThreeWaits)
{
    m_relay.InjectFault("IR", CTestRelay::Fault::Silence, -1);
    ExpectSilence();

    // Starts at a value other than the expected 0, so the check below proves that the call set it.
    int result = -1;
    // Three waits of 60 ms come to about 180 ms; the limit of 1500 ms leaves room for a slow
    // machine.
    EXPECT_LT(TimeOf([&] { result = ReadModuleId(); }), 1500);
    EXPECT_EQ(result, 0);
    // The read can give up before the relay has counted the last request, so the count is awaited
    // before it is compared.
    ASSERT_TRUE(m_relay.WaitForRequests(CRelayTransaction::MAX_ATTEMPTS));
    EXPECT_EQ(m_relay.RequestCount(), CRelayTransaction::MAX_ATTEMPTS);
    EXPECT_TRUE(m_prompts.m_Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Link, ModuleIdTest, testing::Values(Transport::Pty, Transport::Tcp), TransportName);

}  // namespace
