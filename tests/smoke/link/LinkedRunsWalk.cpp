#include "LinkedRunsWalk.h"

#include "blockstudio/support/PlacedBlocks.h"
#include "smoke/support/ModalAnswers.h"
#include "smoke/support/ScreenPictures.h"
#include "smoke/support/ShownWindowAction.h"
#include "smoke/support/ToolBarClick.h"
#include "smoke/support/ViewClientPoint.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "dialogs/CConfirmDlg.h"
#include "document/CTamblePCDoc.h"
#include "relay/CTestRelay.h"
#include "view/CTamblePCView.h"

#include "backend/wx/WxAutomation.h"

#include "fbd_app_ids.h"
#include "fbd_monitor_ids.h"
#include "fbd_transfer_ids.h"

#include <chrono>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

// The three states the relay reports in turn while monitored: I01 alone,
// I02 alone (Q02 follows it), both (the AND B001 and Q01 follow).
struct RelayState {
    std::set<std::string> operands;
    std::set<int> blocks;
};
const RelayState kRelayStates[] = {
    {{"I01"}, {}},
    {{"I02", "Q02"}, {}},
    {{"I01", "I02", "Q01", "Q02"}, {1}},
};

// The question of the string `id`, and no other, is the one answered.
auto Asking(UINT id)
{
    CString question;
    question.LoadString(id);
    return [question](CConfirmDlg& dialog) { return dialog.m_strText == question; };
}

// A write and a read each take many exchanges.
const std::chrono::seconds kTransferLimit(25);

// Below the I/O status window that monitoring shows over the sheet's top.
const CPoint kI01(120, 400);

int ReportedState(const RelayState& state, const CString& name)
{
    if (name.GetLength() == 4 && name[0] == 'B')
        return state.blocks.count(std::atoi(name.Mid(1).c_str())) ? 1 : 0;
    return state.operands.count(name.str()) ? 1 : 0;
}

// The wires that do not show the state the relay reports for their source,
// "" when every wire does.
std::string WiresOffState(const CTamblePCView& view, const RelayState& state)
{
    std::string off;
    for (int w = 0; w < view.m_Wires.m_nCount; ++w) {
        const CWire& wire = view.m_Wires.m_wires[size_t(w)];
        const int reported = ReportedState(state, wire.m_strSource);
        if (wire.m_bSignal != reported)
            off += wire.m_strSource.str() + "->" + wire.m_strTarget.str() + " shows " + std::to_string(wire.m_bSignal)
                   + " for " + std::to_string(reported) + "; ";
    }
    return off;
}

const CItemBase* I01(const CTamblePCView& view)
{
    return view.m_Items.FindByName("I01");
}

} // namespace

BOOL CLinkedRunsWalk::RunStage(CMainFrame& main, CTamblePCView& view)
{
    return Stage(++m_stage, main, view);
}

void CLinkedRunsWalk::Picture(CTamblePCView& view, const char* name)
{
    view.Invalidate(FALSE);
    SaveScreen((std::string("blockstudio-linked-runs-") + name + ".png").c_str(), m_seen.pictures);
}

// Placed as the palette places them, an undo step after.
void CLinkedRunsWalk::BuildProgram(CTamblePCView& view)
{
    PlaceBlock(view, BlockType::Input, "I01", kI01.x, kI01.y);
    PlaceBlock(view, BlockType::Input, "I02", kI01.x, kI01.y + 120);
    PlaceBlock(view, BlockType::And, "B001", kI01.x + 180, kI01.y + 30);
    PlaceBlock(view, BlockType::Output, "Q01", kI01.x + 360, kI01.y + 40);
    PlaceBlock(view, BlockType::Output, "Q02", kI01.x + 360, kI01.y + 160);
    const std::pair<const char*, const char*> wires[][2] = {
        {{"I01", "0"}, {"B001", "1"}},
        {{"I02", "0"}, {"B001", "2"}},
        {{"B001", "0"}, {"Q01", "1"}},
        {{"I02", "0"}, {"Q02", "1"}},
    };
    for (const auto& wire : wires)
        view.ConnectPins(PinIndexOf(view, wire[0].first, wire[0].second),
                         PinIndexOf(view, wire[1].first, wire[1].second));
    view.SaveUndoState();
    view.Redraw(TRUE);
}

void CLinkedRunsWalk::ClickButton(CMainFrame& main, unsigned command)
{
    m_seen.input = m_seen.input && ClickToolBarButton(main.m_wndToolBar131, command);
}

void CLinkedRunsWalk::SimulateOnce(CMainFrame& main, CTamblePCView& view)
{
    ClickButton(main, ID_SIMULATOR);
    const bool on = WaitForProgram([&] { return view.m_bSimulating != 0; });
    Picture(view, m_seen.simulated ? "simulated-again" : "simulated");
    ClickButton(main, ID_SIMULATOR);
    const bool off = WaitForProgram([&] { return view.m_bSimulating == 0; });
    m_seen.simulated = on && off;
}

bool CLinkedRunsWalk::StartMonitoring(CMainFrame& main, CTamblePCView& view)
{
    AnswerModalDialogOnceShown<CConfirmDlg>(
        m_later, Asking(IDS_MONITOR_READ_FIRST), {}, VK_ESCAPE, nullptr, m_seen.pictures,
        [this](BOOL ended) { m_seen.input = m_seen.input && ended; });
    ClickButton(main, ID_MONITOR);
    return WaitForProgram([&] { return view.m_bMonitoring != 0; });
}

std::vector<std::string> CLinkedRunsWalk::FollowThreeStates(CTamblePCView& view, const char* picture)
{
    std::vector<std::string> offStates;
    for (const RelayState& state : kRelayStates) {
        CTestRelayMemory memory = m_relay.Memory();
        memory.m_Live.m_OnOperands = state.operands;
        memory.m_Live.m_OnBlocks = state.blocks;
        m_relay.UseMemory(memory);
        // A whole cycle reads the new state before the wires are judged.
        const int reads = m_relay.RequestCount("CRBFF");
        WaitForProgram([&] { return m_relay.RequestCount("CRBFF") > reads + 1 && WiresOffState(view, state).empty(); });
        offStates.push_back(WiresOffState(view, state));
    }
    Picture(view, picture);
    return offStates;
}

bool CLinkedRunsWalk::StopMonitoring(CMainFrame& main, CTamblePCView& view)
{
    ClickButton(main, ID_MONITOR);
    return WaitForProgram([&] { return view.m_bMonitoring == 0; });
}

BOOL CLinkedRunsWalk::Stage(int stage, CMainFrame& main, CTamblePCView& view)
{
    switch (stage) {
    case 1:
        BuildProgram(view);
        SimulateOnce(main, view);
        return TRUE;
    case 2: {
        // I01 dragged to the right, then the drag undone by its shortcut.
        const CPoint grip(kI01.x + 20, kI01.y + 20);
        m_seen.input = m_seen.input
                       && WxDragTo(&view, ViewClientPoint(view, grip), ViewClientPoint(view, grip + CPoint(80, 0)));
        m_seen.dragged = WaitForProgram([&] { return I01(view) && I01(view)->m_nX != kI01.x; });
        Picture(view, "dragged");
        view.SetFocus();
        m_seen.input = m_seen.input && WxPressKey('Z', WX_KEY_CONTROL);
        m_seen.undone = WaitForProgram([&] { return I01(view) && I01(view)->m_nX == kI01.x; });
        return TRUE;
    }
    case 3:
        m_seen.monitored = StartMonitoring(main, view);
        return TRUE;
    case 4:
        m_seen.wiresAfterUndo = FollowThreeStates(view, "monitored-after-undo");
        m_seen.monitored = m_seen.monitored && StopMonitoring(main, view);
        return TRUE;
    case 5:
        SimulateOnce(main, view);
        return TRUE;
    case 6: {
        // Write asks before it overwrites the relay's program: Return.
        AnswerModalDialogOnceShown<CConfirmDlg>(
            m_later, Asking(IDS_OLD_DATA_LOST), {}, VK_RETURN, nullptr, m_seen.pictures,
            [this](BOOL ended) { m_seen.input = m_seen.input && ended; });
        ClickButton(main, ID_WRITE);
        // The download runs on the view's ticks and ends with its message.
        AnswerOnLaterTicks(m_later, m_writtenMessage,
                           [this](const CString& text) { m_seen.writtenMessage = text.str(); });
        m_seen.written = WaitForProgram([&] { return !m_seen.writtenMessage.empty() && !view.m_bWriting; },
                                        kTransferLimit)
                         && m_relay.Memory().m_nEndWrites > 0;
        return TRUE;
    }
    case 7:
        // Saved as far as Read asks: the question of saving first is not
        // this walk's.
        view.GetDocument()->SetModifiedFlag(FALSE);
        ClickButton(main, ID_READ);
        m_seen.read = WaitForProgram([&] { return !view.m_bReading && view.m_Items.m_nCount >= 5; }, kTransferLimit);
        Picture(view, "read");
        return TRUE;
    case 8:
        m_seen.monitoredAfterRead = StartMonitoring(main, view);
        return TRUE;
    case 9:
        m_seen.wiresAfterRead = FollowThreeStates(view, "monitored-after-read");
        m_seen.monitoredAfterRead = m_seen.monitoredAfterRead && StopMonitoring(main, view);
        return TRUE;
    default:
        return FALSE;
    }
}
