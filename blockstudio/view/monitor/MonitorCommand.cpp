// The Monitor command: entering and leaving online monitoring of the linked
// relay, and the menus it locks meanwhile.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "view/monitor/CMonitorEntry.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CTimer.h"
#include "link/CLinkPort.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFirmwareVersion.h"
#include "view/transfer/CWriteCommand.h"
#include "view/transfer/CWriteViewHost.h"

#include "fbd_simulation_ids.h"

#include "ui/Afx.h"
#include "ui/CCmdUI.h"
#include "ui/CMenu.h"
#include "ui/CWnd.h"

#include <algorithm>
#include <iterator>

namespace {

// A bar of six menus; a maximised program window puts its own in front.
constexpr UINT kPlainMenuCount = 6;
constexpr UINT kLockedMenus[] = {4, 0};
constexpr double kFeatureCheckFrom = 2.6;

template <class Block>
Block* As(CItemBase& item, int type)
{
    return item.m_nType == type ? dynamic_cast<Block*>(&item) : nullptr;
}

// The current values the relay reported into the block's own fields.
void ClearCurrentValues(CItemBase& item)
{
    if (auto* timer = As<CTimer>(item, BlockType::Timer)) {
        timer->m_fCurrent1 = 0;
        timer->m_fCurrent2 = 0;
    } else if (auto* counter = As<CCounter>(item, BlockType::Counter)) {
        counter->m_nCurrent = 0;
    } else if (auto* compare = As<CAnalogCompare>(item, BlockType::AnalogCompare)) {
        compare->m_fCurrent1 = 0;
        compare->m_fCurrent2 = 0;
    } else if (auto* at = As<CAT>(item, BlockType::AtInput)) {
        at->m_nCurrent = 0;
    } else if (auto* aq = As<CAQ>(item, BlockType::AqOutput)) {
        aq->m_nCurrent = 0;
    } else if (auto* dr = As<CDR>(item, BlockType::DataRegister)) {
        dr->m_nCurrent = 0;
    } else if (auto* mx = As<CMX>(item, BlockType::Multiplexer)) {
        mx->m_nCurrent = 0;
    } else if (auto* pid = As<CPID>(item, BlockType::Pid)) {
        pid->m_nOutput = 0;
    } else if (auto* ramp = As<CAR>(item, BlockType::Ramp)) {
        ramp->m_nOutput = 0;
    } else if (auto* arithmetic = dynamic_cast<CArithmeticBlock*>(&item)) {
        arithmetic->m_nResult = 0;
    }
}

template <class Table>
void ClearTable(Table& table)
{
    std::fill(std::begin(table), std::end(table), 0);
}

} // namespace

void CTamblePCView::EnableMonitoringMenus(BOOL enable)
{
    CWnd* mainWnd = AfxGetMainWnd();
    CMenu* menu = mainWnd ? mainWnd->GetMenu() : nullptr;
    if (!menu)
        return;
    const UINT shift = menu->GetMenuItemCount() == kPlainMenuCount ? 0 : 1;
    for (UINT position : kLockedMenus)
        menu->EnableMenuItem(position + shift, MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
    mainWnd->DrawMenuBar();
}

void CTamblePCView::OnUpdateMonitor(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLinked && !m_bReading && !m_bWriting);
    pCmdUI->SetCheck(m_bMonitoring);
}

void CTamblePCView::OnMonitor()
{
    if (m_bSimulating)
        OnSimulator();
    if (!m_bMonitoring && !RelayKnowsTheDiagram())
        return;
    ShowNeutralPanelPage();
    if (m_bMonitoring) {
        m_bShowIoStatus = m_pIoStatusDlg->GetSafeHwnd() && m_pIoStatusDlg->IsWindowVisible();
        LeaveMonitoring();
    }
    else
        CMonitorEntry(*this).Run();
}

// Before monitoring starts or ends the panel leaves the clock shortcut for
// the status display, and any menu page but a block page being edited for
// the main menu's first line.
void CTamblePCView::ShowNeutralPanelPage()
{
    if (Panel().m_Panel.DisplayMode() != 2)
        return;
    if (Panel().m_bClockShortcut) {
        Panel().m_bClockShortcut = 0;
        Panel().m_nPanelEditState = -1;
        Panel().ShowStatusScreen();
        return;
    }
    const int state = Panel().m_Panel.MenuState();
    if ((state == 1 || state == 2) && Panel().m_nPanelEditState != -1)
        return;
    Panel().ResetPanelMenu();
}

void CTamblePCView::ShowMonitoredValues()
{
    for (CItemBase* item : m_Items.m_items) {
        item->m_bSimShow = 0;
        item->m_bMonitorShow = 1;
    }
    for (CWire& wire : m_Wires.m_wires) {
        wire.m_bSimShow = 0;
        wire.m_bMonitorShow = 1;
    }
}

// Relays below 2.6 cannot run some of the blocks a diagram may hold; the
// user is told which, as Write tells.
BOOL CTamblePCView::RelayKnowsTheDiagram()
{
    if (CRelayFirmwareVersion::AtLeast(m_fFirmwareVersion, kFeatureCheckFrom))
        return TRUE;
    CWriteViewHost host(*this);
    return CWriteCommand(m_Items, host).CheckFeaturesForFirmware26();
}

// Leaving cannot be refused. A failed exchange or a stopped relay ended
// monitoring without the relay: it is not told to stop. The run state shows
// only while the link is up: whichever found the relay gone first (this
// thread's link poll or the monitor worker), the link is dropped once and
// the run state stays unknown.
void CTamblePCView::LeaveMonitoring()
{
    EndMonitoringRun();
    KillTimer(TIMER_PANEL_BLINK);
    // A relay lost during a cycle took the port with it.
    if (m_bLinked && !g_LinkPort.IsOpen())
        m_LinkedView.DropLink(g_LinkPort);
    if (m_bLinked)
        ShowRunState(IDS_SIM_STOP);
    if (!m_bCommError && !StopRelay())
        return;
    Invalidate(TRUE);
}

// The worker ends first, so nothing writes a live value while they are
// cleared. The link's poll (timer 6) goes on while the relay stays linked.
void CTamblePCView::EndMonitoringRun()
{
    EnableMonitoringMenus(TRUE);
    m_PollCycle.StopMonitorWorker();
    m_bMonitoring = 0;
    Panel().m_Panel.m_bOnline = 0;
    Panel().m_nPanelEditState = 0;
    Panel().m_Panel.RunMode() = 0;
    KillTimer(TIMER_MONITOR_START);
    KillTimer(TIMER_MONITOR_PAINT);
    KillTimer(TIMER_MONITOR_SLOW);
    // Closing them remembers their places for the next opening.
    CloseMonitoringToolWindows();
    ClearLiveTables();
    ResetToolState();
    Panel().m_Panel.ClearHmiDisplay();
    if (Panel().m_Panel.DisplayMode() == 1)
        Panel().ShowStatusScreen();
    else if (Panel().m_Panel.MenuState() == 0)
        Panel().BuildMainMenu();   // the stop mode's lines
    for (CItemBase* item : m_Items.m_items)
        ClearCurrentValues(*item);
    ClearBlockValues();
    Panel().RefreshPanelBlockPage();
    if (!m_bKeyPadMode)
        ShowMainToolBar();
    Panel().LayoutPanel();
}

void CTamblePCView::ClearLiveTables()
{
    ClearTable(m_anInputState);
    ClearTable(m_anXState);
    ClearTable(m_anYState);
    ClearTable(m_anQState);
    ClearTable(m_anMState);
    ClearTable(m_anNState);
    ClearTable(m_anZState);
    ClearTable(m_fAnalogIn);
    ClearTable(m_nAtValue);
}

BOOL CTamblePCView::StopRelay()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildStop(request);
    return CRelayProtocol::SendAndCheck(request, RELAY_CMD_STOP, reply) != 0;
}
