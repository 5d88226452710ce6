// Key Pad and FBD, the status panes on activation and Ctrl on the panel's
// status screen.
#include "ModesFixture.h"

#include "dialogs/CMessageDlg.h"
#include "diagram/CPin.h"

namespace {

// Moves the view between the diagram, the panel and monitoring, and checks the flags, timers,
// block positions and status panes that result. OnKeyPad enters the panel and OnFbdView leaves it,
// asking a confirm question whose answer has to be set up beforehand. Where a mode is only a
// precondition, its flag is set directly and cleared at the end of the test.
class ViewModes : public ModesFixture {};

TEST_F(ViewModes, KeyPadRefusesAnIncompleteDiagram)
{
    AddBlock(BlockType::And, "B001");   // no pin of it is connected
    int messages = 0;
    m_backend.OnDialog(CMessageDlg::IDD, [&messages](CDialog& dialog) {
        ++messages;
        dialog.EndDialog(IDOK);
    });
    m_view->OnKeyPad();
    EXPECT_EQ(messages, 1);
    EXPECT_FALSE(m_view->m_bKeyPadMode);
}

TEST_F(ViewModes, KeyPadWhileMonitoringHandsThePollToTheRestartTimer)
{
    m_view->m_bMonitoring = 1;
    // The poll is started first, so that the interval 0 below shows it was stopped and not just
    // never started.
    m_view->SetTimer(CTamblePCView::TIMER_MONITOR_POLL, 400);
    m_view->OnKeyPad();
    EXPECT_TRUE(m_view->m_bKeyPadMode);
    EXPECT_EQ(Interval(CTamblePCView::TIMER_MONITOR_POLL), 0u);
    EXPECT_EQ(Interval(CTamblePCView::TIMER_MONITOR_START), 1000u);
    EXPECT_EQ(Interval(CTamblePCView::TIMER_PANEL_BLINK), 400u);
    m_view->m_bMonitoring = 0;
}

TEST_F(ViewModes, BackToTheDiagramAlignsOnlyOnOk)
{
    for (int button : {IDCANCEL, IDOK}) {
        // Aligning must change at least one of these coordinates. After Cancel both must still be
        // 777 and 333.
        CItemBase* block = AddBlock(BlockType::AqOutput, button == IDOK ? "AQ02" : "AQ01", 777, 333);
        m_view->OnKeyPad();
        ASSERT_TRUE(m_view->m_bKeyPadMode);
        // The answer is registered before OnFbdView, which asks the question while it runs.
        AnswerConfirm(button);
        m_view->OnFbdView();
        EXPECT_FALSE(m_view->m_bKeyPadMode);
        // Either answer leaves the panel: the poll timer is set to 400 ms and the blink timer is
        // stopped. Only the alignment depends on the button.
        EXPECT_EQ(Interval(CTamblePCView::TIMER_MONITOR_POLL), 400u);
        EXPECT_EQ(Interval(CTamblePCView::TIMER_PANEL_BLINK), 0u);
        const bool moved = block->m_nX != 777 || block->m_nY != 333;
        EXPECT_EQ(moved, button == IDOK);
    }
}

TEST_F(ViewModes, LeavingThePanelClearsTheSelection)
{
    AddBlock(BlockType::AqOutput, "AQ01");
    m_view->OnKeyPad();
    m_view->OnEditSelectAll();
    AnswerConfirm(IDCANCEL);
    m_view->OnFbdView();
    EXPECT_FALSE(m_view->m_bHasSelection);
    EXPECT_TRUE(m_view->m_SelItems.empty());
}

TEST_F(ViewModes, ActivationWritesTheStatusPanes)
{
    m_view->m_bLinked = 1;
    m_view->m_strFirmware = "3.1";
    m_view->m_bSimulating = 0;
    m_view->WriteStatusPanes();
    // A pane's text starts with a caption, so only its end is compared.
    EXPECT_EQ(Pane(1).Right(3), "3.1");
    EXPECT_EQ(Pane(2).Right(4), "Stop");
    EXPECT_EQ(Pane(3).Right(7), " ONLINE");
    EXPECT_EQ(Pane(0), m_view->GetDocument()->GetTitle());

    m_view->m_bLinked = 0;
    m_view->m_bSimulating = 1;
    m_view->WriteStatusPanes();
    EXPECT_EQ(Pane(1).Right(3), "*.*");
    EXPECT_EQ(Pane(2).Right(3), "Run");
    EXPECT_EQ(Pane(3).Right(8), " OFFLINE");
    m_view->m_bSimulating = 0;
}

TEST_F(ViewModes, CtrlOnTheStatusScreenReleasesTheZKeys)
{
    CItemBase* z1 = AddBlock(BlockType::ZInput, "Z01");
    CItemBase* z3 = AddBlock(BlockType::ZInput, "Z03");
    m_view->m_bKeyPadMode = 1;
    m_view->m_nPanelSetup[6] = 1;
    z1->m_nValue = 1;
    z3->m_nValue = 1;
    // Key code 17 is VK_CONTROL.
    m_view->OnKeyDown(17, 1, 0);
    ASSERT_TRUE(m_view->m_bCtrlHeld);
    m_view->m_anZState[0] = 1;   // pressed through the panel meanwhile
    m_view->OnKeyUp(17, 1, 0);
    EXPECT_FALSE(m_view->m_bCtrlHeld);
    EXPECT_EQ(z1->m_nValue, 0);
    // The old value moves to m_nPrevValue, so the release can still be seen as a change from 1 to
    // 0.
    EXPECT_EQ(z1->m_nPrevValue, 1);
    EXPECT_EQ(z3->m_nValue, 0);
    EXPECT_EQ(m_view->m_anZState[0], 0);

    m_view->m_bMonitoring = 1;   // the relay owns the keys
    m_view->OnKeyDown(17, 1, 0);
    EXPECT_FALSE(m_view->m_bCtrlHeld);
    m_view->m_bMonitoring = 0;
    m_view->m_bKeyPadMode = 0;
}

} // namespace
