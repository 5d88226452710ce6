// The input stimulus rules: when outputs reach the levels a rule names, the
// rule's input is set after its delay, on a one-shot view timer of its own.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"
#include "document/CTamblePCDoc.h"
#include "view/toolwindows/CIOStatusDlg.h"
#include "view/toolwindows/CSimAnalogToolDlg.h"

#include "fbd_sim_tool_ids.h"

#include <algorithm>

namespace {

const int kQOutputs = 8;
const int kTriggerOutputs = 20;     // Q01-Q08, then Y01-Y0C
const int kIInputs = 12;
const int kTargetInputs = 24;       // I01-I0C, then X01-X0C
const float kAnalogOnVolts = 9.8f;
const float kAnalogOffVolts = 4.99f;

// Outputs outside the table's range never match.
bool ReadTrigger(const int q[8], const int y[12], int output, int& state)
{
    if (output < 0 || output >= kTriggerOutputs)
        return false;
    state = output < kQOutputs ? q[output] : y[output - kQOutputs];
    return true;
}

// The output is at the wanted level (level 0 on, 1 off); `changed` tells
// whether it has just reached it.
bool AtLevel(const CTamblePCView& view, const int previousQ[8], const int previousY[12],
             int output, int level, bool& changed)
{
    int now = 0;
    int before = 0;
    if (!ReadTrigger(view.m_anQState, view.m_anYState, output, now)
        || !ReadTrigger(previousQ, previousY, output, before))
        return false;
    changed = before != now;
    return now == (level == 0 ? 1 : 0);
}

// The input block of the family and zero-based number takes the value as a
// click in the I/O status window gives it, with or without the window: its
// old value stays as the previous one, so the next cycle sees the edge.
void ApplyToItem(CTamblePCView& view, const char* prefix, int number, int value)
{
    CIOStatusDlg& io = *view.m_pIoStatusDlg;
    io.m_pView = &view;
    io.ApplyToItem(prefix, number, value);
}

void SetDigitalInput(CTamblePCView& view, int t, int v)
{
    ApplyToItem(view, "I", t, v);
    view.m_anInputState[t] = v;
}

// I09 and I0A double as analog channels 1 and 2: high or low volts, and
// the channels tool, when open, moves to the same preset.
void SetAnalogAsDigital(CTamblePCView& view, int t, int v)
{
    SetDigitalInput(view, t, v);
    const int channel = t - 8;
    view.m_fAnalogIn[channel] = v ? kAnalogOnVolts : kAnalogOffVolts;
    ApplyToItem(view, "Ai", channel, v);
    CSimAnalogToolDlg& tool = *view.m_pSimAnalogTool;
    if (tool.GetSafeHwnd()) {
        tool.m_anIndicator[channel] = v;
        tool.SendMessage(WM_COMMAND, WPARAM(IDC_SIMTOOL_PRESET_FIRST + 2 * channel + (v ? 0 : 1)));
    }
}

// I07 to I0C by the model: digital inputs, analog channels, or none.
void SetModelInput(CTamblePCView& view, int t, int v, int flags)
{
    if ((flags & 0x18) == 0 && (t == 8 || t == 9))
        SetAnalogAsDigital(view, t, v);
    if ((flags & 0x18) == 0x10) {
        if (t <= 7)
            SetDigitalInput(view, t, v);
        else
            SetAnalogAsDigital(view, t, v);
    }
    if ((flags & 0x48) == 0x48 && (t == 8 || t == 9))
        SetDigitalInput(view, t, v);
    if ((flags & 0x0A) == 0x0A)
        SetDigitalInput(view, t, v);
}

} // namespace

void CSimulationCycle::CheckStimulusRules(const int previousQ[8], const int previousY[12])
{
    for (size_t n = 0; n < m_View.m_TableRecords.size(); ++n) {
        const CTreeTableRecord& rule = m_View.m_TableRecords[n];
        bool changed1 = false;
        if (!AtLevel(m_View, previousQ, previousY, rule.m_nValue1, rule.m_nValue2, changed1))
            continue;
        bool changed2 = false;
        if (rule.m_nValue3
            && !AtLevel(m_View, previousQ, previousY, rule.m_nValue4, rule.m_nValue5, changed2))
            continue;
        if (changed1 || changed2)
            m_View.SetTimer(CTamblePCView::TIMER_STIMULUS_FIRST + n, UINT(std::max(rule.m_nValue6, 0)));
    }
}

void CSimulationCycle::ApplyStimulusRule(int n)
{
    m_View.KillTimer(CTamblePCView::TIMER_STIMULUS_FIRST + UINT_PTR(n));
    if (n < 0 || size_t(n) >= m_View.m_TableRecords.size())
        return;
    const CTreeTableRecord& rule = m_View.m_TableRecords[size_t(n)];
    const int v = rule.m_nValue8 == 0 ? 1 : 0;
    const int t = rule.m_nValue7;
    if (t >= kIInputs && t < kTargetInputs) {
        m_View.m_anXState[t - kIInputs] = v;
        ApplyToItem(m_View, "X", t - kIInputs, v);
    } else if (t >= 0 && t <= 5) {
        SetDigitalInput(m_View, t, v);
    } else if (t >= 6 && t < kIInputs) {
        const CTamblePCDoc* document = m_View.GetDocument();
        SetModelInput(m_View, t, v, document ? document->m_nModelFlags : 0);
    }
}
