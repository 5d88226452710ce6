// One simulation cycle, the tick of timer 1.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/HexText.h"
#include "blocks/function/CDR.h"
#include "diagram/PanelSetupSettings.h"
#include "simulation/CWallClock.h"
#include "view/simulation/RelayRegisters.h"
#include "view/simulation/SimulationLookup.h"
#include "view/simulation/SimulationRules.h"

#include <algorithm>
#include <iterator>

namespace {

// Blocks whose value another mechanism set in the last cycle keep their
// previous value; every block runs its kind's pre-step.
void PrePass(CTamblePCView& view)
{
    view.m_Evaluation.m_EvalIndex.ClearPrepared();
    for (int i = 0; i < view.m_Evaluation.m_EvalIndex.Size(); ++i) {
        CItemBase& item = *view.m_Evaluation.m_EvalIndex.At(i).item;
        item.m_bEvaluated = 0;
        const bool valueSet = item.m_bEvaluating != 0;
        item.m_bEvaluating = 0;
        PrepareItem(view, i, !valueSet);
    }
}

// The value a wire shows: its source block's, evaluated in this cycle.
int WireState(CTamblePCView& view, const CWire& wire)
{
    return WireShowsSourceState(view, wire) ? int(view.m_Evaluation.EvaluateBlock(wire.m_strSource)) : 0;
}

void StoreClock(CTamblePCView& view)
{
    const CTime now = CWallClock::Get().Now();
    const int values[] = {now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(),
                          now.GetMinute(), now.GetSecond(), now.GetDayOfWeek() - 1};
    std::copy(std::begin(values), std::end(values), view.m_nDeviceData + RelayRegisters::kClock);
}

// The marker scan: the highest marker of the chosen group that is on goes
// into the data register block and DR224.
void ScanMarkers(CTamblePCView& view)
{
    const int scan = view.m_nPanelSetup[SETUP_MARKER_SCAN];
    const int index = view.m_Evaluation.m_nSelectorDrIndex;
    if (view.m_bMonitoring || scan < 1 || scan > 8 || index < 0 || index >= view.m_Items.m_nCount)
        return;
    auto* dr = dynamic_cast<CDR*>(view.m_Items.m_items[size_t(index)]);
    if (!dr || dr->m_nType != BlockType::DataRegister)
        return;
    static const int kGroupSize[] = {16, 32, 48, 63};
    const int* states = scan <= 4 ? view.m_anMState : view.m_anNState;
    for (int marker = kGroupSize[(scan - 1) % 4]; marker >= 1; --marker) {
        if (states[marker - 1]) {
            dr->m_nCurrent = marker;
            view.m_nDeviceData[RelayRegisters::kSelected] = marker;
            return;
        }
    }
}

void Store(int* table, int size, const CString& name, int value)
{
    const int n = ParseHex(name.Right(2));
    if (n >= 1 && n <= size)
        table[n - 1] = value;
}

// Outputs and markers into the state tables; markers start the run off.
void FillOutputTables(CTamblePCView& view)
{
    for (int i = 0; i < view.m_Items.m_nCount; ++i) {
        CItemBase& item = *view.m_Items.m_items[size_t(i)];
        switch (item.m_nType) {
        case BlockType::Output:
            Store(view.m_anQState, 8, item.m_strName, item.m_nValue);
            break;
        case BlockType::YOutput:
            Store(view.m_anYState, 12, item.m_strName, item.m_nValue);
            break;
        case BlockType::Marker:
        case BlockType::NMarker:
            if (view.m_bFirstCycle)
                item.m_nValue = 0;
            Store(item.m_nType == BlockType::Marker ? view.m_anMState : view.m_anNState, 64,
                  item.m_strName, item.m_nValue);
            break;
        default:
            break;
        }
    }
}

} // namespace

void CSimulationCycle::RunSimulationCycle()
{
    m_View.Panel().RefreshStatusDisplay();
    int previousQ[8];
    int previousY[12];
    std::copy(std::begin(m_View.m_anQState), std::end(m_View.m_anQState), previousQ);
    std::copy(std::begin(m_View.m_anYState), std::end(m_View.m_anYState), previousY);
    if (!m_View.m_Evaluation.m_EvalIndex.IsBuiltFor(m_View.m_Items, m_View.m_Pins)) {
        // The diagram changed during the run (program editing on the panel):
        // the order, which holds places in the block list, is made anew too.
        m_View.m_Evaluation.BuildEvaluationIndex();
        BuildEvaluationOrder();
    }
    PrePass(m_View);
    for (CPin& pin : m_View.m_Pins.m_pins)
        pin.m_nPrevValue = pin.m_nValue;
    if (!m_EvalOrder.empty()) {
        // The links may carry a shift output, and a receiving link may have
        // overwritten one: the shift register has the last word.
        ApplyShiftOutputs();
        CopyDataLinks();
        ApplyShiftOutputs();
        for (int index : m_EvalOrder) {
            if (index < 0 || index >= m_View.m_Items.m_nCount)
                continue;
            CItemBase& item = *m_View.m_Items.m_items[size_t(index)];
            item.m_nValue = int(m_View.m_Evaluation.EvaluateBlock(item.m_strName));
        }
        for (CWire& wire : m_View.m_Wires.m_wires)
            wire.m_bSignal = WireState(m_View, wire);
    }
    StoreClock(m_View);
    ScanMarkers(m_View);
    m_View.RefreshSimulationToolWindows();
    FillOutputTables(m_View);
    CheckStimulusRules(previousQ, previousY);
    m_View.m_bFirstCycle = 0;
    m_View.Invalidate(FALSE);
}
