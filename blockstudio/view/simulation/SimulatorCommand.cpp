// The Simulator command: entering builds the evaluation order, marks the
// edge memories, starts the cycle and timer-block clocks and brings back the
// tool windows of the last run; leaving stops every simulation timer, closes
// the run's windows and clears the run-time values, except retained counts
// and the registers of the relay's table.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/HexText.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CTimer.h"
#include "diagram/PanelSetupSettings.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/simulation/RelayRegisters.h"

#include "fbd_simulation_ids.h"

#include <algorithm>
#include <iterator>

namespace {

// In milliseconds; the cycle and the timer-block clock both tick at this rate.
const UINT kCyclePeriod = 400;
const int kValueEditing = 10;

// The monitor flags are cleared on entering as well as on leaving, so simulation and monitoring
// display are not on together after either.
void ShowSimulation(CTamblePCView& view, int on)
{
    for (CItemBase* item : view.m_Items.m_items) {
        item->m_bSimShow = on;
        item->m_bMonitorShow = 0;
    }
    for (CWire& wire : view.m_Wires.m_wires) {
        wire.m_bSimShow = on;
        wire.m_bMonitorShow = 0;
    }
}

// Inputs already on when the run starts are no rising edge for the AND
// with edge and the counters.
void MarkEdgeMemories(CTamblePCView& view)
{
    for (int i = 0; i < view.m_Items.m_nCount; ++i) {
        const CItemBase& item = *view.m_Items.m_items[size_t(i)];
        // Counts anew for each block: only the first three input pins in list order of an AND with
        // edge are marked.
        int andInputs = 0;
        for (CPin& pin : view.m_Pins.m_pins) {
            if (pin.m_strOwner != item.m_strName || pin.m_nDirection != 0)
                continue;
            // The first cycle copies each pin's value into its previous value before it evaluates
            // the order. The 1 set here thus becomes the previous value, and an input that is on
            // at the start shows no change from 0 to 1.
            if (item.m_nType == BlockType::AndEdge && andInputs < 3) {
                pin.m_nValue = 1;
                ++andInputs;
            } else if (item.m_nType == BlockType::Counter && pin.m_strLabel == "1") {
                pin.m_nValue = 1;
            }
        }
    }
}

// The run-time values of the block after a run.
void ClearRunValues(const CTamblePCView& view, CItemBase& item)
{
    // Every block loses its value; the cast chain below then clears what its class holds besides,
    // and at most one branch applies.
    item.m_nValue = 0;
    if (auto* timer = dynamic_cast<CTimer*>(&item)) {
        timer->m_fCurrent1 = timer->m_fCurrent2 = 0.0f;
        timer->m_nTicks1 = timer->m_nTicks2 = 0;
        timer->m_bRunning1 = timer->m_bRunning2 = 0;
    } else if (auto* counter = dynamic_cast<CCounter*>(&item)) {
        const int mode = counter->m_nMode;
        // A count survives only when the retain setting is 1 and the mode is 2, 3 or 5. With the
        // setting at 1, mode 3 keeps its count and mode 1 goes back to 0.
        if (!(view.m_nPanelSetup[SETUP_COUNTER_RETAIN] == 1 && (mode == 2 || mode == 3 || mode == 5)))
            counter->m_nCurrent = 0;
        // Set for a retained count too, so the next run begins with a first scan in either case.
        counter->m_bFirstScan = 1;
        counter->m_fCurFixedTime = 0.0f;
    } else if (auto* comparator = dynamic_cast<CAnalogCompare*>(&item)) {
        comparator->m_fCurrent1 = comparator->m_fCurrent2 = 0.0f;
    } else if (auto* at = dynamic_cast<CAT*>(&item)) {
        at->m_nCurrent = 0;
    } else if (auto* aq = dynamic_cast<CAQ*>(&item)) {
        aq->m_nCurrent = 0;
    } else if (auto* dr = dynamic_cast<CDR*>(&item)) {
        // Registers with a place in the device data table keep their value: DR240 is kept, DR241
        // is cleared.
        if (!RelayRegisters::InTable(dr->m_nNumber))
            dr->m_nCurrent = 0;
    } else if (auto* arithmetic = dynamic_cast<CArithmeticBlock*>(&item)) {
        arithmetic->m_nResult = 0;
    } else if (auto* pid = dynamic_cast<CPID*>(&item)) {
        pid->m_nOutput = 0;
    } else if (auto* mx = dynamic_cast<CMX*>(&item)) {
        mx->m_nCurrent = 0;
    } else if (auto* ramp = dynamic_cast<CAR*>(&item)) {
        ramp->m_nOutput = 0;
    }
}

template <class Table>
void Clear(Table& table)
{
    // Taking the table by reference keeps its length known to std::begin and std::end; a bare
    // pointer would not compile here.
    std::fill(std::begin(table), std::end(table), 0);
}

void ClearStateTables(CTamblePCView& view)
{
    view.ClearLiveTables();
    Clear(view.m_pStatusBits->values);
    for (int channel = 0; channel < 4; ++channel) {
        // An output value is cleared only while its mode register holds 1 or less. Channel 2,
        // counted from 0, is governed by DR210.
        if (view.m_nDeviceData[RelayRegisters::kAqModes + channel] <= 1)
            view.m_nAqValue[channel] = 0;
    }
}

bool IsLcdCell(int cell)
{
    // Tested before LcdCell is indexed, because the cursor position may lie outside the buffer.
    return cell >= 0 && cell < CPanelState::kBufferCells;
}

void RestoreCursorCell(CTamblePCView& view)
{
    // Puts the saved glyph back into the cell at the cursor, so the cell holds the character again
    // and not the cursor bar.
    const int cursor = view.Panel().m_Panel.LcdCursor();
    if (IsLcdCell(cursor))
        view.Panel().m_Panel.LcdCell(cursor) = view.Panel().m_Panel.m_nCursorSavedGlyph;
}

void EnterSimulation(CTamblePCView& view)
{
    ShowSimulation(view, 1);
    // A program changed on the front panel has no wires yet.
    if (view.m_bKeyPadMode) {
        // The panel's field is left and the links are repaired before the index and the order are
        // built further down, because the order depends on the pins' link counts.
        view.Panel().LeavePanelField();
        view.m_Passes.RepairLinks();
        RestoreCursorCell(view);
    }
    CTamblePCView::ShowRunState(IDS_SIM_RUN);
    view.ResetTools();
    view.m_Evaluation.BuildEvaluationIndex();
    // The order stores places in the block list, so it has to be built from the diagram as it will
    // run.
    view.m_SimCycle.BuildEvaluationOrder();
    MarkEdgeMemories(view);
    // Makes the first cycle set all markers to 0; RunSimulationCycle takes the flag back at its
    // end.
    view.m_bFirstCycle = 1;
    view.SetTimer(CTamblePCView::TIMER_SIM_SCAN, kCyclePeriod);
    view.SetTimer(CTamblePCView::TIMER_SIM_TIMERS, kCyclePeriod);
    view.RestoreSimulationToolWindows();
    view.Panel().RefreshPanelBlockPage();
}

void LeaveSimulation(CTamblePCView& view)
{
    // The stopwatch timers are started by the PWM rules and may still run when the simulation is
    // left with a PWM block enabled. KillTimer on a timer that is not running merely returns
    // false.
    const UINT_PTR runTimers[] = {CTamblePCView::TIMER_SIM_SCAN,
                                  CTamblePCView::TIMER_SIM_TIMERS,
                                  CTamblePCView::TIMER_PWM_STOPWATCH1,
                                  CTamblePCView::TIMER_PWM_STOPWATCH2};
    for (UINT_PTR id : runTimers)
        view.KillTimer(id);
    // A rule pending from this run must not change an input after it.
    for (size_t n = 0; n < view.m_TableRecords.size(); ++n)
        view.KillTimer(CTamblePCView::TIMER_STIMULUS_FIRST + n);
    ShowSimulation(view, 0);
    // From here on the lookups walk the lists again, which suits a diagram that is being edited.
    view.m_Evaluation.DropEvaluationIndex();
    view.CloseSimulationToolWindows();
    for (int i = 0; i < view.m_Items.m_nCount; ++i)
        ClearRunValues(view, *view.m_Items.m_items[size_t(i)]);
    for (CWire& wire : view.m_Wires.m_wires)
        wire.m_bSignal = 0;
    // The previous values need no clearing, as the next run's first cycle overwrites them from
    // these.
    for (CPin& pin : view.m_Pins.m_pins)
        pin.m_nValue = 0;
    ClearStateTables(view);
    view.ResetToolState();
    // Position 0 lies before the first bit, so no shift output is on. A disabled cycle or the
    // first pulse of the next run brings it to 1.
    view.m_nShiftPosition = 0;
    CTamblePCView::ShowRunState(IDS_SIM_STOP);
    if (view.Panel().m_Panel.DisplayMode() == 1 && !view.Panel().m_Panel.StatusPasswordPage())
        view.Panel().ShowStatusScreen();
    view.Panel().RefreshPanelBlockPage();
    // Read after the page refresh, which may have changed the screen. The cell is saved only when
    // it does not hold the cursor bar; otherwise RestoreCursorCell would later write the bar back
    // as if it were text.
    const int cursor = view.Panel().m_Panel.LcdCursor();
    if (IsLcdCell(cursor) && view.Panel().m_Panel.LcdCell(cursor) != LcdGlyph::CursorBar && view.Panel().m_Panel.MenuState() != 0)
        view.Panel().m_Panel.m_nCursorSavedGlyph = view.Panel().m_Panel.LcdCell(cursor);
}

// The main menu of the other variant, unless a block page is being edited.
void ResetMenuForRunChange(CTamblePCView& view)
{
    CPanelState& panel = view.Panel().m_Panel;
    // In the other display modes no menu is reset.
    if (panel.DisplayMode() != 2)
        return;
    const int state = panel.MenuState();
    // In menu states 1 and 2 an edit state of -1 means that no edit is under way; any other value
    // keeps the page as it is.
    const bool blockPage = state == 1 || state == 2;
    if (blockPage && view.Panel().m_nPanelEditState != -1)
        return;
    // Outside the block pages a value edit is given up before the menu is reset, so it does not
    // carry over into the new menu.
    if (!blockPage && view.Panel().m_nPanelEditState == kValueEditing)
        view.Panel().m_nPanelEditState = 0;
    view.Panel().ResetPanelMenu();
}

} // namespace

void CTamblePCView::OnSimulator()
{
    // The windows are recorded while the run is still on, because LeaveSimulation closes them.
    if (m_bSimulating)
        RememberSimulationToolWindows();
    // Flipped before the panel calls, so that the run mode handed to the panel and the branch
    // below both follow the new state.
    m_bSimulating = !m_bSimulating;
    Panel().LayoutPanel();
    Panel().m_Panel.RunMode() = m_bSimulating;
    Panel().m_Panel.HmiBrowsing() = 0;
    Panel().m_Panel.ClearHmiDisplay();
    ResetMenuForRunChange(*this);
    if (m_bSimulating)
        EnterSimulation(*this);
    else
        LeaveSimulation(*this);
    // Entering and leaving both end a pause, so a new run never starts paused.
    m_bSimPaused = 0;
    Invalidate(TRUE);
}

// Builds the list of blocks that a cycle evaluates directly: M, N, Q and Y blocks, each group by
// number, then the rest in diagram order. Blocks Q02, M03, Q01, M01 give M01, M03, Q01, Q02.
// Blocks not in the list are reached through the blocks they feed.
void CSimulationCycle::BuildEvaluationOrder()
{
    std::deque<int> m, n, q, y, e;
    for (int i = 0; i < m_View.m_Items.m_nCount; ++i) {
        const CItemBase& item = *m_View.m_Items.m_items[size_t(i)];
        switch (item.m_nType) {
        case BlockType::Output:
            q.push_back(i);
            break;
        case BlockType::YOutput:
            y.push_back(i);
            break;
        case BlockType::Marker:
            m.push_back(i);
            break;
        case BlockType::NMarker:
            n.push_back(i);
            break;
        // These kinds are listed whether or not their outputs are wired, since they also act
        // through the view's tables, as a PWM block does on Q01 or Q02.
        case BlockType::Hmi:
        case BlockType::Pwm:
        case BlockType::Shift:
        case BlockType::DataLink:
            e.push_back(i);
            break;
        default:
            // Once for each output that drives nothing; a block whose
            // outputs all drive wires is evaluated by the blocks it feeds.
            for (const CPin& pin : m_View.m_Pins.m_pins) {
                if (pin.m_strOwner == item.m_strName && pin.m_nDirection == 1
                    && pin.m_nLinkCount == 0)
                    e.push_back(i);
            }
            break;
        }
    }
    // The last two characters are read as hex, so M0F (15) comes before M1A (26).
    auto byNumber = [this](int a, int b) {
        return ParseHex(m_View.m_Items.m_items[size_t(a)]->m_strName.Right(2))
            < ParseHex(m_View.m_Items.m_items[size_t(b)]->m_strName.Right(2));
    };
    // The stable sort keeps blocks with the same number in diagram order.
    for (std::deque<int>* list : {&m, &n, &q, &y})
        std::stable_sort(list->begin(), list->end(), byNumber);
    m_EvalOrder.clear();
    for (const std::deque<int>* list : {&m, &n, &q, &y, &e})
        m_EvalOrder.insert(m_EvalOrder.end(), list->begin(), list->end());
}
