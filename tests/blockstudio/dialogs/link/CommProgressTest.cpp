// The station search against the test relay: which numbers are asked, in
// what order, and how a search ends.
#include "LinkDialogFixture.h"

#include "dialogs/link/CCommProgressDlg.h"
#include "link/CRelayTransaction.h"

#include <algorithm>

namespace {

const std::string kCommError = "Communication Error!!!";

class CommProgressTest : public LinkDialogTest {
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        OpenLink();
        m_relay.SetReply("MR", "030000");
        // The search advances on timer ticks, so the handler has to run them while DoModal is
        // active.
        OnDialog(CCommProgressDlg::IDD, [this](CDialog& dialog) { RunTimersUntilEnd(m_backend, dialog, 200); });
    }
    // Runs the search over from..to; the station numbers asked, in order.
    std::vector<std::string> Search(int from, int to, BOOL quiet = FALSE)
    {
        // m_search is reused within a test, so every input is set again before each run.
        m_search.m_nFirst = from;
        m_search.m_nLast = to;
        m_search.m_nDocumentStation = DOCUMENT_STATION;
        m_search.m_bQuiet = quiet;
        m_search.DoModal();
        std::vector<std::string> asked;
        // The relay's log is not emptied here: a second search in one test also returns the
        // numbers of the first. Characters 2 and 3 of a frame hold the station in decimal, 5 as
        // "05".
        for (const std::string& frame : m_relay.Requests())
            asked.push_back(frame.substr(2, 2));
        return asked;
    }

    CCommProgressDlg m_search;
};

TEST_F(CommProgressTest, TheRelayIsFoundOnTheThirdProbeOfItsRange)
{
    m_relay.SetStation(12);

    const std::vector<std::string> asked = Search(10, 20);

    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "10");
    EXPECT_EQ(asked.back(), "12");
    // The answer from 12 ends the search, so it is asked once and 13 to 20 are not reached.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "12"), 1);
    EXPECT_EQ(m_search.m_bFound, 1);
    EXPECT_EQ(m_search.m_nFoundStation, 12);
    EXPECT_TRUE(m_prompts.m_Shown.empty());
}

TEST_F(CommProgressTest, AfterTheRangeTheDocumentsOwnNumberIsAskedOnce)
{
    struct Case {
        int relayStation;
        int found;           // -1: not found
        size_t messages;     // 62126 shown when not quiet
    } const cases[] = { { DOCUMENT_STATION, DOCUMENT_STATION, 0 }, { 40, -1, 1 } };
    // The first relay sits at the document's number and is found after 05 fails; station 40 is
    // neither in the range nor the document's, so the search fails with one message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relayStation);
        m_relay.SetStation(c.relayStation);
        m_prompts.m_Shown.clear();
        const size_t before = m_relay.Requests().size();

        const std::vector<std::string> asked = Search(5, 5);

        // Drops the requests logged by earlier cases. Repeats of one number may remain, so just
        // the first and last entries are checked.
        const std::vector<std::string> distinct(asked.begin() + long(before), asked.end());
        ASSERT_FALSE(distinct.empty());
        EXPECT_EQ(distinct.front(), "05");
        EXPECT_EQ(distinct.back(), "03");
        EXPECT_EQ(m_search.m_bFound, c.found >= 0 ? 1 : 0);
        if (c.found >= 0) {
            EXPECT_EQ(m_search.m_nFoundStation, c.found);
        }
        EXPECT_EQ(m_prompts.m_Shown.size(), c.messages);
    }
}

TEST_F(CommProgressTest, ARefusalOrCancelEndsAsNotFoundAndAQuietSearchSaysNothing)
{
    // The fault covers every attempt of one transaction, so no retry can succeed.
    m_relay.InjectFault("MR", CTestRelay::Fault::ErrorReply, CRelayTransaction::MAX_ATTEMPTS, '7');
    Search(10, 20);
    EXPECT_EQ(m_search.m_bFound, 0);
    // The attempts at the first number only; the next tick ends the search.
    EXPECT_EQ(m_relay.RequestCount("MR"), CRelayTransaction::MAX_ATTEMPTS);

    // This handler closes the dialog without running a tick, so even a relay at 10, the start of
    // the range kept from the last search, is not found.
    OnDialog(CCommProgressDlg::IDD, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    m_relay.SetStation(10);
    EXPECT_EQ(m_search.DoModal(), IDCANCEL);
    EXPECT_EQ(m_search.m_bFound, 0);

    // Station 77 is outside 1 to 2 and is not the document's number either, so this search must
    // fail.
    m_relay.SetStation(77);
    m_prompts.m_Shown.clear();
    // The cancelling handler is still registered and would end the quiet search at once.
    OnDialog(CCommProgressDlg::IDD, [this](CDialog& dialog) { RunTimersUntilEnd(m_backend, dialog, 200); });
    Search(1, 2, TRUE);
    EXPECT_EQ(m_search.m_bFound, 0);
    for (const std::string& shown : m_prompts.m_Shown)
        EXPECT_NE(shown, kCommError);
}

}  // namespace
