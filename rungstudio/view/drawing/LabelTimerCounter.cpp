// Labels of timers and counters: mode, time base or inputs, the preset and
// the current value, and a mode-7 timer's second time from the next timer.
#include "view/drawing/CElementLabelPainter.h"

#include "view/CQM5LADDERView.h"

namespace {

bool HasTimeBasePoint(int base)
{
    return base == 1 || base == 2;
}

// A preset with a time base of 1 or 2 shows its point after the second or
// third character, unless it names an operand or is blank.
CString WithPresetPoint(CString text, int base)
{
    if (HasTimeBasePoint(base) && text.GetLength() > 0 && text[0] < 'A' && text[0] != ' ')
        text.Insert(base + 1, '.');
    return text;
}

CString WithCurrentPoint(CString text, int base)
{
    if (HasTimeBasePoint(base) && text.GetLength() < 5)
        text.Insert(base + 1, '.');
    return text;
}

bool TimerModeHasLowerInput(int mode)
{
    return mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 7;
}

} // namespace

CString CElementLabelPainter::TimerPreset(const BYTE* record, int n, int base) const
{
    const CString text = Online() ? Number("%.4d", m_view.m_TimerState[n - 1].nPreset)
                                  : ValueText(record, 2, 3, 6, 4, 1);
    return WithPresetPoint(text, base);
}

CString CElementLabelPainter::TimerCurrent(int n, int base) const
{
    return WithCurrentPoint(Number("%.4d", m_view.m_TimerState[n - 1].nValue), base);
}

void CElementLabelPainter::DrawTimer(int n)
{
    const BYTE* record = m_view.m_TimerTable.Record(n);
    if (!record)
        return;
    const int mode = record[1] >> 4;
    const int base = record[1] & 0x0F;
    Text(705, 22, Number("%d", mode));
    if (mode == 0)
        return;
    Text(679, 35, Number("%d", base));
    HLine(693, 697, 44);
    if (TimerModeHasLowerInput(mode)) {
        Text(673, 63, PairText(record[4], record[5]));
        HLine(693, 697, 72);
    }
    Text(705, 48, TimerPreset(record, n, base));
    Text(705, 35, TimerCurrent(n, base), true);

    // Mode 7 pairs the timer with the next one, which the last timer lacks.
    const BYTE* next = m_view.m_TimerTable.Record(n + 1);
    if (mode != 7 || !next)
        return;
    CString name;
    name.Format(" %c%.2X", 'T', n + 1);
    DrawSecondBox(name);
    Text(820, 22, Number("%d", 7));
    const int nextBase = next[1] & 0x0F;
    Text(798, 35, Number("%d", nextBase));
    HLine(808, 812, 44);
    Text(815, 48, TimerPreset(next, n + 1, nextBase));
    Text(815, 35, TimerCurrent(n + 1, nextBase), true);
    HLine(801, 805, 72);
    Text(790, 63, PairText(record[4], record[5]));
}

void CElementLabelPainter::DrawCounter(int n)
{
    const BYTE* record = m_view.m_CounterTable.Record(n);
    if (!record)
        return;
    const int mode = record[1] >> 4;
    Text(705, 22, Number("%d", mode));
    if (mode == 8) {
        DrawCounterMode8(record, n);
        return;
    }
    if (mode == 0 || mode > 8)
        return;
    const SCounterState& state = m_view.m_CounterState[n - 1];
    HLine(693, 697, 44);
    if (mode == 7)
        Text(673, 35, PairText('I', record[1] & 0x0F));
    else
        Text(673, 35, PairText(record[4], record[5]));
    HLine(693, 697, 72);
    Text(674, 63, PairText(record[6], record[7]));
    Text(705, 48, Online() ? Number("%.6d", state.nPreset) : ValueText(record, 2, 3, 8, 6, 1));
    Text(705, 35, Number("%.6d", state.nCount), true);
}

// The frequency counter: its high-speed input, the gate time and the two
// thresholds, and whether its output is on.
void CElementLabelPainter::DrawCounterMode8(const BYTE* record, int n)
{
    const SCounterState& state = m_view.m_CounterState[n - 1];
    const bool online = Online();
    HLine(688, 692, 44);
    CString input;
    input.Format("%c%.2d", 'I', record[1] & 0x0F);
    Text(673, 35, input);
    Text(705, 48, online ? Number("%.6d", state.nOnThreshold) : ValueText(record, 2, 3, 6, 6, 1));

    CString gate;
    if (online) {
        gate = Number("%.4d", state.nGateElapsed);
    } else {
        const BYTE field[3] = {record[8], record[9], m_view.m_CounterExtra[n - 1]};
        gate = ValueText(field, 0, 1, 2, 4, 1);
    }
    if (gate.GetLength() == 4 && gate[0] <= '9' && gate[0] != ' ')
        gate.Insert(2, '.');
    Text(705, 35, gate);

    Text(705, 61, online ? Number("%.6d", state.nOffThreshold) : ValueText(record, 4, 5, 7, 6, 1));
    Text(728, 22, online && m_view.m_COutput[n - 1] ? "ON" : "OFF", true);
}
