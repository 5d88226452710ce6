// The link's poll on timer 6 against the test relay on a pseudo-terminal.
#include "blockstudio/support/AppFixture.h"

#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"

#include "link/CLinkPort.h"
#include "relay/CTestRelay.h"

#include <string>

namespace {

// A silent relay costs the whole wait, so silence is waited for briefly.
constexpr DWORD kSilenceWaitMs = 60;
constexpr DWORD kBaud = 19200;

class LinkPoll : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        const std::string pty = m_relay.StartPty();
        ASSERT_FALSE(pty.empty());
        m_pView = NewProgram();
        ASSERT_NE(m_pView, nullptr);
        ASSERT_EQ(g_LinkPort.Open(pty.c_str(), kBaud), CSerial::LINK_OK);
        g_LinkPort.SetupReadTimer(kBaud, CTestRelay::kAnsweredReplyWaitMs);
        Link(*m_pView);
        m_relay.SetReply("BRR", "0312345624" "1210");
        m_relay.SetReply("MR", "030000");
    }
    void TearDown() override
    {
        g_LinkPort.SetLinkedView(nullptr);
        g_LinkPort.Close();
        m_relay.Stop();
        AppFixture::TearDown();
    }

    void Link(CTamblePCView& view)
    {
        g_LinkPort.SetLinkedView(&view.m_LinkedView);
        view.m_bLinked = 1;
        view.SetTimer(CTamblePCView::TIMER_MONITOR_POLL, 400);
    }

    void Poll(CTamblePCView& view)
    {
        ASSERT_TRUE(m_backend.FireTimer(&view, CTamblePCView::TIMER_MONITOR_POLL));
    }

    CTestRelay m_relay;
    CTamblePCView* m_pView = nullptr;
};

TEST_F(LinkPoll, ReadsClockStatusAndFirmware)
{
    Poll(*m_pView);
    EXPECT_EQ(m_relay.RequestCount("BRR"), 1);
    EXPECT_EQ(m_relay.RequestCount("MR"), 1);
    EXPECT_EQ(m_relay.RequestCount(), 2);
    EXPECT_EQ(g_nRtcHour, 12);
    EXPECT_EQ(m_pView->m_strFirmware, "3.0");

    m_relay.SetReply("MR", "031000");
    m_relay.SetReply("SRV", "V312");
    Poll(*m_pView);
    EXPECT_EQ(m_relay.RequestCount("SRV"), 1);   // only above 3.0
    EXPECT_EQ(m_pView->m_strFirmware, "3.1");
    EXPECT_FLOAT_EQ(m_pView->m_fFirmwareVersion, 3.12f);
}

TEST_F(LinkPoll, NothingWhileATransferRuns)
{
    m_pView->m_bReading = 1;
    Poll(*m_pView);
    m_pView->m_bReading = 0;
    m_pView->m_bWriting = 1;
    Poll(*m_pView);
    EXPECT_EQ(m_relay.RequestCount(), 0);
}

TEST_F(LinkPoll, OnlyTheActiveProgramTakesTheRelaysModel)
{
    CTamblePCView* active = NewProgram();
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(Main()->GetActiveProgramView(), active);
    m_relay.SetReply("MR", "030080");   // model code 08
    const int before = m_pView->GetDocument()->m_nModelIndex;
    Poll(*m_pView);
    EXPECT_EQ(m_pView->GetDocument()->m_nModelIndex, before);
    EXPECT_EQ(m_pView->m_strFirmware, "3.0");

    Link(*active);
    Poll(*active);
    EXPECT_EQ(active->GetDocument()->m_nModelIndex, 1);
}

// The model, and with it the operand table, is made again only when the
// relay's model changes.
TEST_F(LinkPoll, TheRelaysModelIsTakenOnlyWhenItDiffers)
{
    Poll(*m_pView);
    const CModelType* adopted = m_pView->GetDocument()->m_pModel.get();
    for (int tick = 0; tick < 20; ++tick)
        Poll(*m_pView);
    EXPECT_EQ(m_pView->GetDocument()->m_pModel.get(), adopted);

    m_relay.SetReply("MR", "030080");   // model code 08
    Poll(*m_pView);
    const CModelType* switched = m_pView->GetDocument()->m_pModel.get();
    EXPECT_NE(switched, adopted);
    EXPECT_EQ(m_pView->GetDocument()->m_nModelIndex, 1);
    for (int tick = 0; tick < 5; ++tick)
        Poll(*m_pView);
    EXPECT_EQ(m_pView->GetDocument()->m_pModel.get(), switched);
}

// A monitored program behind another window goes on being monitored.
TEST_F(LinkPoll, AMonitoredProgramBehindAnotherStillStartsItsWorker)
{
    CTamblePCView* active = NewProgram();
    ASSERT_NE(active, nullptr);
    ASSERT_NE(Main()->GetActiveProgramView(), m_pView);
    m_relay.UseMemory(CTestRelayMemory());
    m_pView->m_bMonitoring = 1;
    Poll(*m_pView);
    EXPECT_NE(m_pView->m_PollCycle.m_pMonitorThread, nullptr);
    m_pView->m_PollCycle.StopMonitorWorker();
    m_pView->m_bMonitoring = 0;
}

// A relay that refuses the poll's clock read: its message is open when the
// next ticks come. Ticks never nest, so one message is shown at a time
// instead of a stack of them that never ends.
TEST_F(LinkPoll, TicksDuringTheLastTicksMessageAreLetGo)
{
    m_relay.InjectFault("BRR", CTestRelay::Fault::ErrorReply, -1);
    int ticksFired = 0;
    m_backend.OnDialog(CMessageDlg::IDD, [&](CDialog& dialog) {
        m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
        for (int tick = 0; tick < 3; ++tick)
            ticksFired += m_backend.FireTimer(m_pView, CTamblePCView::TIMER_MONITOR_POLL) ? 1 : 0;
        dialog.EndDialog(IDOK);
    });

    Poll(*m_pView);

    EXPECT_EQ(ticksFired, 3);
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(m_relay.RequestCount("MR"), 1);   // the one tick that ran
    Poll(*m_pView);
    EXPECT_EQ(MessageTexts().size(), 2u);
}

TEST_F(LinkPoll, ASilentRelayUnlinksTheView)
{
    m_relay.InjectFault("MR", CTestRelay::Fault::Silence, -1);
    g_LinkPort.SetupReadTimer(kBaud, kSilenceWaitMs);
    Poll(*m_pView);
    m_backend.PumpMessages();
    EXPECT_EQ(m_pView->m_bLinked, 0);
    EXPECT_FALSE(m_pView->HasTimer(CTamblePCView::TIMER_MONITOR_POLL));
    EXPECT_FALSE(g_LinkPort.IsOpen());
}

} // namespace
