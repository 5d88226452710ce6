// What the Simulator command does to the view around the diagram: the
// floating windows of a run, the drawing tools, the link table, and the
// model flags that decide which windows a model has.
#include "ModesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "fbd_app_ids.h"
#include "fbd_view_mode_ids.h"

#include "ui/CCmdUI.h"

#include <vector>

namespace {

// Enters and leaves a simulation run with OnSimulator and checks what surrounds the diagram: the
// floating windows, the drawing tools, the relay panel's picture and the command states. Where the
// model matters, ApplyModuleModel comes before the run, because the model's flags decide which
// windows it has. The same command starts and ends a run, so each test calls it in pairs. The
// window objects stay while their windows come and go: GetSafeHwnd tells whether a window was
// made, Shown whether it is also visible.
const int kModelWithStatusPanel = 7;   // model code 0x34
const int kModelWithoutHsSettings = 1; // model code 0x08

class SimulatorWindows : public ModesFixture {
protected:
    CTamblePCDoc& Document() { return *m_view->GetDocument(); }
    // The handle is tested first, so IsWindowVisible is not asked of an object that has no window.
    static bool Shown(const CWnd& wnd) { return wnd.GetSafeHwnd() && wnd.IsWindowVisible(); }
};

TEST_F(SimulatorWindows, AdoptedModelGivesItsFlags)
{
    // The first argument is the model's number, not its code: 7 puts 0x34 into both the flags and
    // the module code.
    m_view->ApplyModuleModel(kModelWithStatusPanel, 0);
    EXPECT_EQ(Document().m_nModelFlags, 0x34);
    EXPECT_EQ(Document().m_nModuleCode, 0x34);
    EXPECT_EQ(m_view->Panel().m_PanelLayout.m_sizePicture, CSize(449, 377));   // the large unit's panel
    m_view->OnSimulator();
    EXPECT_EQ(m_view->Panel().m_PanelLayout.m_sizePicture, CSize(590, 400));   // and while it runs
    EXPECT_TRUE(Enabled(ID_STATUS_PANEL));
    EXPECT_TRUE(Enabled(ID_HS_SETTINGS));
    m_view->OnSimulator();

    // The second model is applied between two runs. In the next run both commands must follow the
    // new flags and be disabled.
    m_view->ApplyModuleModel(kModelWithoutHsSettings, 0);
    EXPECT_EQ(Document().m_nModelFlags, 0x08);
    m_view->OnSimulator();
    EXPECT_FALSE(Enabled(ID_STATUS_PANEL));
    EXPECT_FALSE(Enabled(ID_HS_SETTINGS));
    m_view->OnSimulator();
}

TEST_F(SimulatorWindows, CycleRefreshesAndLeavingClosesTheRunWindows)
{
    m_view->ApplyModuleModel(kModelWithStatusPanel, 0);
    m_view->OnSimulator();
    m_view->OnToggleStatusPanel();
    m_view->OnToggleHsSettings();
    ASSERT_TRUE(Shown(*m_view->m_pStatusPanel));
    ASSERT_TRUE(Shown(*m_view->m_pHsSettingsDlg));
    // The bit is set in the view's own table, not in the panel's, so it can reach the open panel
    // only through the scan tick fired next.
    m_view->m_pStatusBits->values[3] = 1;
    ASSERT_TRUE(m_backend.FireTimer(m_view, CTamblePCView::TIMER_SIM_SCAN));
    EXPECT_EQ(m_view->m_pStatusPanel->bits[3], 1);

    m_view->OnSimulator();
    EXPECT_FALSE(m_view->m_pStatusPanel->GetSafeHwnd());
    EXPECT_FALSE(m_view->m_pHsSettingsDlg->GetSafeHwnd());
    EXPECT_FALSE(m_view->m_bShowHsSettings);
    // The window is gone, but its rectangle is kept in the view.
    EXPECT_FALSE(m_view->m_rcToolWindow.GetRect(CToolWindowRects::StatusPanel).IsRectEmpty());
    // Leaving also clears the status bit set above, so it does not carry over into a later run.
    EXPECT_EQ(m_view->m_pStatusBits->values[3], 0);
}

TEST_F(SimulatorWindows, EnteringDropsTheArmedToolAndLeavingLeavesNone)
{
    m_view->m_nCurTool = BlockType::ConnectTool;
    m_view->m_bInsertMode = 1;
    m_view->m_bConnecting = 1;
    m_view->m_bWaitFirstPin = 0;
    m_view->OnSimulator();
    EXPECT_EQ(m_view->m_nCurTool, -1);
    EXPECT_FALSE(m_view->m_bInsertMode);
    EXPECT_FALSE(m_view->m_bConnecting);
    // Raised again during the run to show that leaving clears it too, and not only entering.
    m_view->m_bConnecting = 1;
    m_view->OnSimulator();
    // Leaving ends with tool 0, unlike the -1 that entering sets.
    EXPECT_EQ(m_view->m_nCurTool, 0);
    EXPECT_FALSE(m_view->m_bConnecting);
    EXPECT_TRUE(m_view->m_bWaitFirstPin);
}

TEST_F(SimulatorWindows, SimulatingOnThePanelOpensTheHsSettings)
{
    m_view->ApplyModuleModel(kModelWithStatusPanel, 0);
    AddBlock(BlockType::AqOutput, "AQ01");
    // Key Pad is entered before the run, and that changes the set of windows: the HS settings open
    // without their toggle command, and the analog tool is not made at all.
    m_view->OnKeyPad();
    ASSERT_TRUE(m_view->m_bKeyPadMode);
    m_view->OnSimulator();
    EXPECT_TRUE(Shown(*m_view->m_pHsSettingsDlg));
    EXPECT_TRUE(m_view->m_pIoStatusDlg->GetSafeHwnd());   // made, but the panel shows the inputs
    EXPECT_FALSE(m_view->m_pIoStatusDlg->IsWindowVisible());
    EXPECT_FALSE(m_view->m_pSimAnalogTool->GetSafeHwnd());
    m_view->OnSimulator();
    EXPECT_FALSE(m_view->m_pHsSettingsDlg->GetSafeHwnd());
}

TEST_F(SimulatorWindows, TheWindowsShownWhenARunEndsComeBackAtTheNext)
{
    m_view->ApplyModuleModel(kModelWithStatusPanel, 0);
    m_view->OnSimulator();   // the first run shows them all
    EXPECT_TRUE(Shown(*m_view->m_pIoStatusDlg));
    EXPECT_TRUE(Shown(*m_view->m_pSimAnalogTool));
    EXPECT_TRUE(Shown(*m_view->m_pAnalogToolDlg));
    EXPECT_TRUE(Shown(*m_view->m_pAnalogTempDlg));
    // Two of the four windows are switched off during the run. The next run must bring back this
    // choice, not the full set that the first run showed.
    m_view->OnToggleSimAnalogTool();
    m_view->OnToggleIoStatusWindow();
    m_view->OnSimulator();
    EXPECT_FALSE(m_view->m_pIoStatusDlg->GetSafeHwnd());
    EXPECT_FALSE(m_view->m_pAnalogToolDlg->GetSafeHwnd());
    EXPECT_FALSE(Shown(*m_view->m_pAnalogTempDlg));
    EXPECT_FALSE(Shown(*m_view->m_pSimAnalogTool));

    m_view->OnSimulator();
    EXPECT_FALSE(Shown(*m_view->m_pIoStatusDlg));
    EXPECT_FALSE(Shown(*m_view->m_pSimAnalogTool));
    EXPECT_TRUE(Shown(*m_view->m_pAnalogToolDlg));
    EXPECT_TRUE(Shown(*m_view->m_pAnalogTempDlg));
    m_view->OnSimulator();
}

TEST_F(SimulatorWindows, NoAnalogChannelsToolOnAModelWithoutAnalogValues)
{
    m_view->ApplyModuleModel(kModelWithoutHsSettings, 0);
    m_view->OnSimulator();
    EXPECT_FALSE(m_view->m_pSimAnalogTool->GetSafeHwnd());
    // The I/O status window is the control: the run did open its windows, so the missing analog
    // tool comes from the model.
    EXPECT_TRUE(Shown(*m_view->m_pIoStatusDlg));
    m_view->OnSimulator();
}

// A rule that switches I09 on a model whose I09 is analog channel 1 moves
// the open channels tool to the preset of that level.
TEST_F(SimulatorWindows, StimulusOnAnAnalogChannelMovesTheChannelsTool)
{
    m_view->ApplyModuleModel(0, 0);   // model code 0: I09 and I0A are analog
    CTreeTableRecord rule;
    rule.m_nValue1 = 0;               // Q01 on
    rule.m_nValue6 = 0;
    // Operands are numbered from 0 in a rule: value 0 stands for Q01, and value 8 for I09, whose
    // state is m_anInputState[8].
    rule.m_nValue7 = 8;               // I09 on
    m_view->m_TableRecords.push_back(rule);
    m_view->OnSimulator();
    ASSERT_TRUE(Shown(*m_view->m_pSimAnalogTool));
    // The rule's condition must hold before the rules are checked, so Q01 is switched on first.
    m_view->m_anQState[0] = 1;
    // Both vectors are temporaries filled with zeros that live until the end of this statement, so
    // the pointers serve this one call only.
    m_view->m_SimCycle.CheckStimulusRules(std::vector<int>(8).data(), std::vector<int>(12).data());
    // The rule's effect is looked for after its timer has ticked. I09 is analog channel 1 here, so
    // index 0 in the view and in the tool goes to 9.8, while the digital state at index 8 turns
    // on.
    ASSERT_TRUE(m_backend.FireTimer(m_view, CTamblePCView::TIMER_STIMULUS_FIRST));
    EXPECT_FLOAT_EQ(m_view->m_fAnalogIn[0], 9.8f);
    EXPECT_FLOAT_EQ(m_view->m_pSimAnalogTool->m_afValue[0], 9.8f);
    EXPECT_EQ(m_view->m_pSimAnalogTool->m_anIndicator[0], 1);
    EXPECT_EQ(m_view->m_anInputState[8], 1);
    m_view->OnSimulator();
}

} // namespace
