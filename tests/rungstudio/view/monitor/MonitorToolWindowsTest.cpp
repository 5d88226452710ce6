// The run's tool windows around monitoring: the stop notes which were shown
// and destroys them, the next start brings those back where they were left,
// and the status window comes with the models that have a data link port.
// The windows whose classes the view does not have yet are stand-ins of
// their templates.
#include "MonitorFixture.h"

#include "rungstudio_edit_ids.h"

namespace {

class StandInTool : public CLadderToolDlg {
public:
    using CLadderToolDlg::CLadderToolDlg;
    void RefreshFromView() override {}
};

BOOL IsShown(const CWnd* window)
{
    return window && window->GetSafeHwnd() && window->IsWindowVisible();
}

CPoint TopLeft(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.TopLeft();
}

} // namespace

class MonitorToolWindows : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        ASSERT_TRUE(m_standIns.Load(LADDER_TOOL_STANDINS_RES));
        m_view->m_pIoStatusDlg = std::make_unique<StandInTool>(555);
        m_view->m_pAnalogInputDlg = std::make_unique<StandInTool>(846);
    }
    // A command while the templates of the stand-ins are found; a start
    // then makes no offer, whose text is not among them.
    void WithStandIns(UINT command)
    {
        m_view->m_bSkipReadOffer = TRUE;
        CResourceLibrary* previous = CResourceLibrary::GetCurrent();
        CResourceLibrary::SetCurrent(&m_standIns);
        m_view->SendMessage(WM_COMMAND, command, 0);
        CResourceLibrary::SetCurrent(previous);
    }
    // Monitoring stopped and started again.
    void StopAndStart()
    {
        Monitor();
        ASSERT_FALSE(m_view->m_bMonitoring);
        WithStandIns(ID_LADDER_MONITOR);
        ASSERT_TRUE(m_view->m_bMonitoring);
    }
    CWnd* IoStatus() const { return m_view->m_pIoStatusDlg.get(); }
    CWnd* AnalogInput() const { return m_view->m_pAnalogInputDlg.get(); }
    CWnd* StatusPanel() const { return m_view->m_pStatusPanelDlg.get(); }

    CResourceLibrary m_standIns;
};

TEST_F(MonitorToolWindows, TheStopClosesTheShownWindowsAndTheNextStartBringsThemBack)
{
    StartMonitoring();
    EXPECT_FALSE(IoStatus()->GetSafeHwnd());
    EXPECT_FALSE(StatusPanel()->GetSafeHwnd());
    WithStandIns(ID_LADDER_IO_STATUS_TOOL);
    WithStandIns(ID_LADDER_ANALOG_INPUT_TOOL);
    ASSERT_TRUE(IsShown(IoStatus()));
    ASSERT_TRUE(IsShown(AnalogInput()));
    IoStatus()->SetWindowPos(nullptr, 300, 310, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    Monitor();
    EXPECT_FALSE(IoStatus()->GetSafeHwnd());
    EXPECT_FALSE(AnalogInput()->GetSafeHwnd());
    EXPECT_TRUE(m_view->m_bShowIOStatusDlg);
    EXPECT_TRUE(m_view->m_bShowAnalogInputDlg);

    // A model with a data link port brings the status window too.
    m_doc->m_nModelCode = 0x30;
    WithStandIns(ID_LADDER_MONITOR);
    ASSERT_TRUE(m_view->m_bMonitoring);
    EXPECT_TRUE(IsShown(IoStatus()));
    EXPECT_EQ(TopLeft(*IoStatus()), CPoint(300, 310));
    EXPECT_TRUE(IsShown(AnalogInput()));
    EXPECT_TRUE(IsShown(StatusPanel()));

    // A window the user closed stays closed at the next start.
    WithStandIns(ID_LADDER_ANALOG_INPUT_TOOL);
    ASSERT_FALSE(AnalogInput()->GetSafeHwnd());
    StopAndStart();
    EXPECT_TRUE(IsShown(IoStatus()));
    EXPECT_FALSE(AnalogInput()->GetSafeHwnd());
    EXPECT_FALSE(m_view->m_bShowAnalogInputDlg);
}

// With the relay's panel shown the panel stands for the I/O status tool:
// the stop leaves the tool's flag as it was.
TEST_F(MonitorToolWindows, ThePanelKeepsTheIoToolsFlag)
{
    StartMonitoring();
    WithStandIns(ID_LADDER_IO_STATUS_TOOL);
    IoStatus()->ShowWindow(SW_HIDE);
    m_view->RememberShownToolWindows(TRUE);
    EXPECT_TRUE(m_view->m_bShowIOStatusDlg);
    m_view->RememberShownToolWindows(FALSE);
    EXPECT_FALSE(m_view->m_bShowIOStatusDlg);
}
