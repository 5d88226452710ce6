// The I/O status tool while a relay is monitored: a click forces the
// operand on the relay with one "CW" exchange, the state and the digit of
// the family's last state reply changed under the I/O state lock.
#include "MonitorFixture.h"

#include "view/LadderProgramWide.h"
#include "view/toolwindows/CLadderIOStatusDlg.h"

#include "rungstudio_ids.h"

namespace {

class IoStatusForcing : public MonitorFixture {
protected:
    CLadderIOStatusDlg& Io() { return static_cast<CLadderIOStatusDlg&>(*m_view->m_pIoStatusDlg); }
};

TEST_F(IoStatusForcing, EachClickForcesItsOperandOnce)
{
    StartMonitoring();
    m_view->SendMessage(WM_COMMAND, ID_LADDER_IO_STATUS_TOOL, 0);
    ASSERT_TRUE(Io().GetSafeHwnd());
    const size_t before = m_relay.Requests().size();
    const struct {
        int id;
        const char* payload;
    } clicks[] = {{IDC_LIO_I_FIRST, "CWI011"}, {IDC_LIO_M_FIRST + 1, "CWM011"}, {IDC_LIO_I_FIRST, "CWI010"}};
    for (const auto& click : clicks)
        CHeadlessBackend::ClickButton(&Io(), click.id);
    const std::vector<std::string> sent = Payloads(before);
    ASSERT_EQ(sent.size(), 3u);
    for (size_t k = 0; k < sent.size(); ++k)
        EXPECT_EQ(sent[k], clicks[k].payload);
    const std::vector<std::string> requests = m_relay.Requests();
    for (size_t k = before; k < requests.size(); ++k)
        EXPECT_EQ(requests[k].size(), 14u);
    EXPECT_EQ(m_view->m_IState[0], 0);
    EXPECT_EQ(m_view->m_ReplyI[7], '0');
    EXPECT_EQ(m_view->m_MState[0], 1);
    EXPECT_EQ(m_view->m_ReplyM[7], '1');
    // The lock is free again for the poll cycle.
    EXPECT_TRUE(g_IoStateLock.Lock(0));
    g_IoStateLock.Unlock();
}

} // namespace
