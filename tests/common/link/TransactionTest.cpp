// The checked exchange against the test relay, over a pseudo-terminal and
// over TCP on 127.0.0.1: accepted replies, refusals, retries, silence, a cut
// link, and how the relay is found again.
#include "TransactionFixture.h"

#include "protocol/CRelayProtocol.h"
#include "relay/RelayTestFrame.h"

#include <string>
#include <thread>
#include <vector>

using Payloads = std::vector<std::string>;

namespace {

// The one text for a lost or failing link, whether it is shown in a box or posted while
// monitoring.
const std::string COMM_ERROR = "Communication Error!!!";

} // namespace

TEST_P(TransactionTest, AGoodExchangeIsAcceptedWithTheRelaysReply)
{
    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_ACCEPTED);
    // The expected frame is rebuilt with its checksum and ETX, so the reply buffer must hold the
    // frame from its first byte to its last.
    EXPECT_EQ(ReplyText(), RelayTestFrame::Finish(std::string("\x02#03TMR") + STATUS_DATA));
    EXPECT_EQ(RequestPayloads(), Payloads { "MR" });
    EXPECT_TRUE(m_prompts.m_Shown.empty());
    EXPECT_TRUE(m_prompts.m_Posted.empty());
    EXPECT_TRUE(LockIsFree(m_link));
}

TEST_P(TransactionTest, EachRefusalShowsItsTextAndKeepsTheLink)
{
    // One row for each refusal code. Code 'B' has no text, so its exchange fails just as the
    // others do but shows nothing.
    struct Case {
        char code;
        const char* shown; // nullptr: nothing shown
    } const cases[] = {
        { '1', "Frame error ( no STX, EXT, CSM error, CMD error)" },
        { '2', "Run mode and command disable" },
        { '3', "Secret mode and command disable" },
        { '4', "Data value over range" },
        { '5', "DLV system ROM error" },
        { '6', "DLV RTC not exist, can't operate RTC" },
        { '7', "DLV the other error " },
        { '8', "Commands do not match DLV edit mode" },
        { '9', "Communication Error!!!" },
        { 'A', "Brand ID error" },
        { 'B', nullptr },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        // The prompts and the relay live through all the rows, so the shown texts are cleared and
        // the requests counted from here.
        m_prompts.m_Shown.clear();
        const int before = m_relay.RequestCount("MR");
        // The fault lasts for exactly the attempts of one exchange, so it is used up when the next
        // row sets its own code.
        m_relay.InjectFault("MR", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, test.code);

        EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_FAILED);
        EXPECT_EQ(m_relay.RequestCount("MR") - before, CRelayTransaction::MAX_ATTEMPTS);
        // The request is refused three times, yet the text appears once: it belongs to the
        // exchange, not to the attempt.
        EXPECT_EQ(m_prompts.m_Shown, test.shown ? Payloads { test.shown } : Payloads {});
        EXPECT_TRUE(LockIsFree(m_link));
    }
    EXPECT_EQ(m_relay.RequestCount("IR"), 0);  // a relay that refuses is not searched for
    EXPECT_TRUE(m_link.IsOpen());
    EXPECT_TRUE(m_view.m_bLinked);
    EXPECT_TRUE(m_prompts.m_Posted.empty());
}

TEST_P(TransactionTest, ARefusalStopsARunningTransfer)
{
    // Both directions are marked as running, so the test shows that a refusal stops each of them
    // with its timer and the progress display.
    m_view.m_bDownloading = m_view.m_bUploading = m_view.m_bProgressShown = TRUE;
    m_view.m_Timers[CLinkedView::TIMER_DOWNLOAD_STEP] = 400;
    m_view.m_Timers[CLinkedView::TIMER_UPLOAD_STEP] = 200;
    m_relay.InjectFault("MR", CTestRelay::Fault::ErrorReply, -1, '3');

    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_FAILED);
    EXPECT_FALSE(m_view.m_bDownloading);
    EXPECT_FALSE(m_view.m_bUploading);
    EXPECT_FALSE(m_view.m_bProgressShown);
    EXPECT_FALSE(m_view.IsTimerRunning(CLinkedView::TIMER_DOWNLOAD_STEP));
    EXPECT_FALSE(m_view.IsTimerRunning(CLinkedView::TIMER_UPLOAD_STEP));
    // The link poll goes on because a refusal proves that the relay is there; only the transfer is
    // given up.
    EXPECT_TRUE(m_view.IsTimerRunning(CLinkedView::TIMER_LINK_POLL));
    EXPECT_EQ(m_prompts.m_Shown, Payloads { "Secret mode and command disable" });
}

TEST_P(TransactionTest, ABadChecksumIsTriedThreeTimesThenTheFoundRelayIsAskedAgain)
{
    // The fault covers the first three replies. The station number read is not affected, and the
    // fourth "MR" gets a good answer.
    m_relay.InjectFault("MR", CTestRelay::Fault::BadChecksum, CRelayTransaction::MAX_ATTEMPTS);

    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_ACCEPTED);
    // Three attempts, one station number read that finds the relay under the expected number, then
    // the exchange again. The user is told nothing, since it ended well.
    EXPECT_EQ(RequestPayloads(), (Payloads { "MR", "MR", "MR", "IR", "MR" }));
    EXPECT_EQ(ReplyText(), RelayTestFrame::Finish(std::string("\x02#03TMR") + STATUS_DATA));
    EXPECT_TRUE(m_prompts.m_Shown.empty());
    EXPECT_TRUE(m_prompts.m_Asked.empty());
    EXPECT_TRUE(m_view.m_bLinked);
    EXPECT_TRUE(LockIsFree(m_link));
}

TEST_P(TransactionTest, AnExchangeThatKeepsFailingAfterTheRelayIsFoundFails)
{
    // The fault does not run out this time, so the round after the search fails as well.
    m_relay.InjectFault("MR", CTestRelay::Fault::BadChecksum, -1);

    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_FAILED);
    // There is one search and one repeated round; a second failure ends the exchange and does not
    // start another search, so the work stays bounded.
    EXPECT_EQ(RequestPayloads(), (Payloads { "MR", "MR", "MR", "IR", "MR", "MR", "MR" }));
    EXPECT_EQ(m_prompts.m_Shown, Payloads { COMM_ERROR });
    EXPECT_TRUE(m_link.IsOpen());  // the relay answers its station number: the link stays
    EXPECT_TRUE(LockIsFree(m_link));
}

TEST_P(TransactionTest, SilenceFailsWithinTheTimeoutsAndClosesTheLink)
{
    // A running upload and its timer are set up to show that losing the link clears them too.
    m_view.m_bUploading = TRUE;
    m_view.m_Timers[CLinkedView::TIMER_UPLOAD_STEP] = 200;
    m_relay.InjectFault("", CTestRelay::Fault::Silence, -1);
    // Shortens each wait to 60 ms; with the usual wait the six unanswered requests would take far
    // longer than the limit below.
    ExpectSilence();

    int result = -1;
    // Three exchanges and three station number reads of about 80 ms each.
    EXPECT_LT(TimeOf([&] { result = ReadStatus(); }), 2000);
    EXPECT_EQ(result, CRelayTransaction::RESULT_FAILED);
    // The exchange can time out before the relay has logged the last request, so the log is read
    // only after all six are in.
    ASSERT_TRUE(m_relay.WaitForRequests(6));
    // The station number reads meet silence as well, so the relay is not found and the link is
    // given up. With a bad checksum the relay still answered "IR", and the link stayed.
    EXPECT_EQ(RequestPayloads(), (Payloads { "MR", "MR", "MR", "IR", "IR", "IR" }));
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_FALSE(m_view.m_bLinked);
    EXPECT_FALSE(m_view.m_bUploading);
    // Not just the upload timer is gone but also the link poll, which the view starts with.
    EXPECT_TRUE(m_view.m_Timers.empty());
    EXPECT_TRUE(m_view.m_bRunStateForgotten);
    // Told before the exchange returns, so before its caller says what the
    // failure left behind.
    EXPECT_EQ(m_prompts.m_Shown, Payloads { COMM_ERROR });
    EXPECT_TRUE(m_prompts.m_Posted.empty());
    EXPECT_TRUE(LockIsFree(m_link));
}

TEST_P(TransactionTest, ACutLinkIsReportedAndThePortClosed)
{
    m_relay.InjectFault("MR", CTestRelay::Fault::CutLink);

    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_FAILED);
    EXPECT_FALSE(m_link.IsOpen());
    // The handle is back to 0, so the closed port is not held on to.
    EXPECT_EQ(m_link.m_hPort, 0);
    EXPECT_FALSE(m_view.m_bLinked);
    // With the port closed there is nothing left to poll, so the link timer must not go on firing.
    EXPECT_FALSE(m_view.IsTimerRunning(CLinkedView::TIMER_LINK_POLL));
    EXPECT_EQ(m_prompts.m_Shown, Payloads { COMM_ERROR });
    EXPECT_TRUE(LockIsFree(m_link));
    // Later exchanges fail at once on the closed link.
    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_FAILED);
}

// A reply is the relay's only when it carries the request's station number
// and brand character (or the alternate brand's); anything else is no reply, and the exchange fails
// even after the relay has been found again.
TEST_P(TransactionTest, AReplyFromAnotherStationOrBrandIsNotTaken)
{
    // Each head differs from the request's 03T in one point: the first has station 05, the second
    // brand Q.
    const char* const heads[] = { "\x02#05TMR", "\x02#03QMR" };
    for (const char* head : heads) {
        // Skips the STX and the '#', so the trace reads "05TMR" or "03QMR".
        SCOPED_TRACE(head + 2);
        m_prompts.m_Shown.clear();
        // Finish gives the frame a correct checksum, so the head is the one reason to turn it
        // down. The "IR" reply still names station 03, so the relay is found each time and the
        // link stays open for the next head.
        m_relay.SetRawReply("MR", RelayTestFrame::Finish(std::string(head) + STATUS_DATA));

        EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_FAILED);
        EXPECT_EQ(m_prompts.m_Shown, Payloads { COMM_ERROR });
    }
    // The read of the relay's own station number takes any station.
    m_relay.SetReply("IR", "4200");
    EXPECT_EQ(Exchange("IR", RELAY_CMD_READ_ID), CRelayTransaction::RESULT_ACCEPTED);
    // A relay of the suite's alternate brand answers with its own character.
    m_relay.SetRawReply("MR", RelayTestFrame::Finish(std::string("\x02#03PMR") + STATUS_DATA));
    // The same status data is taken under brand P although the request went out under T.
    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_ACCEPTED);
}

TEST_P(TransactionTest, ARelayUnderAnotherStationIsAdoptedWhenTheUserAgrees)
{
    // The relay now listens under 7 while the program asks for 3, so the first attempts go
    // unanswered until "IR" tells the real number.
    m_relay.SetStation(7);
    m_relay.SetReply("IR", "0700");
    // The attempts at station 3 wait briefly; from the search on the waits are long, so the
    // answers are not missed on a slow machine.
    ExpectSilenceUntilTheRelayIsSought();

    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_ACCEPTED);
    EXPECT_EQ(m_prompts.m_Asked, Payloads { "Do you want to replace PC software ID with the Module ID?" });
    EXPECT_EQ(m_view.m_nStationId, 7);
    EXPECT_EQ(g_nStationNumber, 7);
    // The poll timer is running again after the change of station, with a period of 400.
    EXPECT_EQ(m_view.m_Timers.at(CLinkedView::TIMER_LINK_POLL), 400u);
    // The data link stations depend on the station number, so they are assigned anew, once, after
    // it changes.
    EXPECT_EQ(m_view.m_nDataLinkAssignments, 1);
    // Bytes 2 to 6 are the station, the brand and the letters: the repeated request goes out under
    // the new number 07.
    EXPECT_EQ(m_relay.Requests().back().substr(2, 5), "07TMR");
    EXPECT_EQ(ReplyText().substr(2, 5), "07TMR");
    EXPECT_TRUE(LockIsFree(m_link));
}

TEST_P(TransactionTest, ARelayUnderAnotherStationIsLeftWhenTheUserDeclines)
{
    m_relay.SetStation(7);
    m_relay.SetReply("IR", "0700");
    // The same relay as in the test before, found in the same way; the user's answer is the one
    // difference.
    m_prompts.m_bAnswerYes = FALSE;
    ExpectSilenceUntilTheRelayIsSought();

    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_FAILED);
    // The view's number and the global one must stay equal, so after a refusal by the user both
    // still hold 3.
    EXPECT_EQ(m_view.m_nStationId, 3);
    EXPECT_EQ(g_nStationNumber, 3);
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_FALSE(m_view.m_bLinked);
    EXPECT_FALSE(m_view.IsTimerRunning(CLinkedView::TIMER_LINK_POLL));
    // Three requests, all from before the question: after a "no" the exchange is not repeated.
    EXPECT_EQ(m_relay.RequestCount("MR"), CRelayTransaction::MAX_ATTEMPTS);
}

TEST_P(TransactionTest, TheStationSearchOptionFindsTheRelayAndRepeatsTheExchange)
{
    // With this option the view's SearchStation looks for the relay in place of the station number
    // read. TearDown sets it back to 0 for the next test.
    g_bSearchIdOnFailure = 1;
    m_relay.SetStation(7);
    // The fake search reports station 7 without sending anything, so it leaves no frames in the
    // relay's log.
    m_view.m_nSearchFinds = 7;
    ExpectSilenceUntilTheRelayIsSought();

    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_ACCEPTED);
    EXPECT_EQ(m_view.m_nSearches, 1);
    EXPECT_TRUE(m_view.m_bLinked);
    EXPECT_EQ(g_nStationNumber, 7);
    EXPECT_EQ(m_view.m_nStationId, 7);
    EXPECT_TRUE(m_view.IsTimerRunning(CLinkedView::TIMER_LINK_POLL));
    // No station number read and no question to the user: the number the search returns is adopted
    // directly.
    EXPECT_EQ(m_relay.RequestCount("IR"), 0);
    EXPECT_EQ(m_relay.Requests().back().substr(2, 5), "07TMR");
}

TEST_P(TransactionTest, TheStationSearchOptionClosesTheLinkWhenNothingIsFound)
{
    g_bSearchIdOnFailure = 1;
    // The fake search keeps its default of -1, which it reports as nothing found, so the exchange
    // has no station to go on with.
    m_relay.InjectFault("", CTestRelay::Fault::Silence, -1);
    ExpectSilence();

    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_FAILED);
    EXPECT_EQ(m_view.m_nSearches, 1);
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_FALSE(m_view.m_bLinked);
    // The view is redrawn once, so the screen shows the lost link.
    EXPECT_EQ(m_view.m_nRepaints, 1);
    EXPECT_EQ(m_prompts.m_Shown, Payloads { COMM_ERROR });
}

TEST_P(TransactionTest, WhileMonitoringAFailureIsPostedToTheMainWindowOnly)
{
    m_view.m_bMonitoring = TRUE;
    // Only the monitoring command goes unanswered. The relay would still answer "IR", so the
    // missing station number read below is the transaction's choice.
    m_relay.InjectFault("CR", CTestRelay::Fault::Silence, -1);
    ExpectSilence();

    EXPECT_EQ(Exchange("CRIFF", 49), CRelayTransaction::RESULT_FAILED);
    ASSERT_TRUE(m_relay.WaitForRequests(CRelayTransaction::MAX_ATTEMPTS));
    EXPECT_EQ(m_relay.RequestCount("CR"), CRelayTransaction::MAX_ATTEMPTS);
    // While monitoring there is no search, which could end in a question to the user; the failure
    // is reported at once.
    EXPECT_EQ(m_relay.RequestCount("IR"), 0);
    EXPECT_TRUE(m_view.m_bCommError);
    EXPECT_EQ(m_prompts.m_nEndMonitoringPosts, 1);
    // The text is posted and not shown, because a monitoring exchange may run on a worker thread,
    // where a message box would block the exchange.
    EXPECT_EQ(m_prompts.m_Posted, Payloads { COMM_ERROR });
    EXPECT_TRUE(m_prompts.m_Shown.empty());
    // The relay is lost: the port closes, and the window thread drops the
    // link when it leaves monitoring.
    EXPECT_FALSE(m_link.IsOpen());

    // The same lost link found again (by the other thread) is not told twice.
    EXPECT_EQ(Exchange("CRIFF", 49), CRelayTransaction::RESULT_FAILED);
    // SetCommError returns TRUE for the first failure alone, and the posts hang on that, so the
    // counts stay at one.
    EXPECT_EQ(m_prompts.m_nEndMonitoringPosts, 1);
    EXPECT_EQ(m_prompts.m_Posted.size(), 1u);
}

// A refusal for the brand says so, also while monitoring, and the link stays.
TEST_P(TransactionTest, WhileMonitoringABrandRefusalIsPostedAndTheLinkStays)
{
    ExpectAnswers();
    m_view.m_bMonitoring = TRUE;
    m_relay.InjectFault("MR", CTestRelay::Fault::ErrorReply, -1, 'A');
    EXPECT_EQ(ReadStatus(), CRelayTransaction::RESULT_FAILED);
    // One text, and not the communication error: the relay did answer, so the link is not treated
    // as lost.
    EXPECT_EQ(m_prompts.m_Posted, Payloads { "Brand ID error" });
    EXPECT_TRUE(m_prompts.m_Shown.empty());
    EXPECT_TRUE(m_link.IsOpen());
}

TEST_P(TransactionTest, AFailedPollWhileMonitoringIsSkippedAfterOneAttempt)
{
    m_view.m_bMonitoring = TRUE;
    m_relay.InjectFault("BRG", CTestRelay::Fault::BadChecksum, -1);

    // An ordinary exchange would try three times. A poll comes round again soon, so this one gives
    // up its turn, and its result keeps it apart from both an accepted reply and a failure.
    EXPECT_EQ(Exchange("BRG01", 43), CRelayTransaction::RESULT_POLL_UNCHECKED);
    EXPECT_EQ(m_relay.RequestCount(), 1);
    // With no communication error set, monitoring goes on after the missed poll.
    EXPECT_FALSE(m_view.m_bCommError);
    EXPECT_TRUE(m_prompts.m_Posted.empty());
}

TEST_P(TransactionTest, AFailedAnalogOutputFrameFailsQuietlyAfterOneAttempt)
{
    EXPECT_EQ(Exchange("PW", 114), CRelayTransaction::RESULT_FAILED);  // unscripted: refused
    // One request, where other commands get three attempts, and neither kind of prompt: the caller
    // learns of the failure from the result alone.
    EXPECT_EQ(m_relay.RequestCount(), 1);
    EXPECT_TRUE(m_prompts.m_Shown.empty());
    EXPECT_TRUE(m_prompts.m_Posted.empty());
    EXPECT_TRUE(LockIsFree(m_link));
}

// The monitor worker and the user-interface thread share the link: the lock
// keeps each exchange whole.
TEST_P(TransactionTest, TwoThreadsExchangeWithoutMixingTheirFrames)
{
    m_relay.SetReply("SR", "012345");
    constexpr int EXCHANGES = 20;
    // Run by both threads. Each call has its own request and reply buffers, since the fixture's
    // m_reply would be overwritten by the other thread, and each counts into its own variable, so
    // the counters need no lock.
    auto exchangeMany = [this](const char* letters, int index, int* accepted) {
        BYTE request[RELAY_FRAME_BUFFER_SIZE];
        BYTE reply[RELAY_FRAME_BUFFER_SIZE];
        CRelayProtocol::BuildRequest(request, letters, index);
        for (int i = 0; i < EXCHANGES; ++i) {
            // The letters at positions 5 and 6 must be those of this thread's request. A good
            // checksum is not enough, since a whole reply meant for the other thread would have
            // one as well.
            const bool good = CRelayTransaction(m_link).SendAndCheck(request, index, reply)
                    == CRelayTransaction::RESULT_ACCEPTED
                && reply[5] == BYTE(letters[0]) && reply[6] == BYTE(letters[1]);
            *accepted += good ? 1 : 0;
        }
    };
    int statusAccepted = 0;
    int settingsAccepted = 0;
    std::thread worker(exchangeMany, "MR", RELAY_CMD_READ_MODE, &statusAccepted);
    // The test's own thread exchanges at the same time as the worker, with other letters, so a
    // mixed-up reply is noticed.
    exchangeMany("SR", RELAY_CMD_SYSTEM_READ, &settingsAccepted);
    // The worker writes statusAccepted, so it may be read only after the join.
    worker.join();

    EXPECT_EQ(statusAccepted, EXCHANGES);
    EXPECT_EQ(settingsAccepted, EXCHANGES);
    // Exactly 40 requests: a retry caused by a torn frame would raise the count even if the
    // exchange succeeded in the end.
    EXPECT_EQ(m_relay.RequestCount(), 2 * EXCHANGES);
    EXPECT_TRUE(LockIsFree(m_link));
}

// Every test above runs twice, once over each transport, and must give the same result on both.
INSTANTIATE_TEST_SUITE_P(Link, TransactionTest, testing::Values(Transport::Pty, Transport::Tcp), TransportName);
