// The mouse and the numeric pad on the relay's picture. A key press is a
// pair: the button down shows the key pressed (and presses a key input),
// the button up runs the key's handler once. While the program runs on the
// PC, clicks on the input terminals toggle them and the analog buttons
// step the analog inputs.
#include "view/panel/CLadderRelayPanel.h"

#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "view/LadderViewTimers.h"

#include "rungstudio_edit_ids.h"

#include "ui/MouseCapture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const int kRunDisplay = 1;
const int kNoKey = -1;
const int kOkKeyForHmi = 1;
const int kEditKeyHeldMonitoring = 99;
const UINT kKeyHoldPeriod = 25;
const UINT kKeyHoldPeriodMonitoring = 20;
const int kMainInputKind = 0;
const int kExpansionInputKind = 1;

// The relay keys of the numeric pad's 7, 9, 1, 3, 8, 2, 4 and 6.
struct NumpadKey {
    UINT code;
    int key;
};
const NumpadKey kNumpadKeys[] = {
    {VK_NUMPAD7, 0}, {VK_NUMPAD9, 1}, {VK_NUMPAD1, 2}, {VK_NUMPAD3, 3},
    {VK_NUMPAD8, 4}, {VK_NUMPAD2, 5}, {VK_NUMPAD4, 6}, {VK_NUMPAD6, 7},
};

// The arrow keys are the key inputs Z01 to Z04: up, left, down, right.
int KeyInputOf(int key)
{
    switch (key) {
    case 4: return 0;
    case 6: return 1;
    case 5: return 2;
    case 7: return 3;
    default: return -1;
    }
}

// The models that wire inputs 9 and 10 to their seventh and eighth terminals.
int InputOfTerminal(int modelCode, int terminal)
{
    const bool shifted = modelCode == 72 || modelCode == 74;
    return shifted && (terminal == 6 || terminal == 7) ? terminal + 2 : terminal;
}

// The analog value steps: whole volts, tenths, hundredths.
enum { kStepVolts = 0, kStepTenths = 2, kStepHundredths = 3 };
enum { kButtonStep = 0, kButtonDown = 1, kButtonUp = 2 };
const int kHighFrom = 980;
const int kLowFrom = 499;

int NextStep(int step)
{
    if (step == kStepVolts)
        return kStepTenths;
    return step == kStepTenths ? kStepHundredths : kStepVolts;
}

const int kHighestValue = 999;

// One step down or up, kept within 0 to 9.99. The value is counted in
// hundredths: a float 9.99 lies below 9.99 and would step past it.
float SteppedValue(float value, int step, bool up)
{
    const int size = step == kStepVolts ? 100 : step == kStepTenths ? 10 : 1;
    const int hundredths = int(std::lround(value * 100));
    if (up ? hundredths + size > kHighestValue : hundredths < size)
        return value;
    return float(hundredths + (up ? size : -size)) / 100;
}

} // namespace

int CLadderRelayPanel::KeyOfNumpad(UINT key)
{
    for (const NumpadKey& pad : kNumpadKeys)
        if (pad.code == key)
            return pad.key;
    return kNoKey;
}

int CLadderRelayPanel::AnalogRawValue(int hundredths)
{
    return hundredths * 4096 / 1000;
}

void CLadderRelayPanel::ShowCursor(UINT id) const
{
    m_view.ShowCursorResource(id);
}

void CLadderRelayPanel::PanelMouseMove(UINT flags, CPoint point)
{
    const bool echo = m_bPointerSent && point == m_ptPointerSent;
    m_bPointerSent = false;
    if (echo)
        return;
    CQM5LADDERView& v = m_view;
    const int wasHeld = v.m_bKeyHeld;
    v.m_bKeyHeld = 0;
    if (v.m_bPanelShift) {
        ShowCursor(IDC_LADDER_PANEL_SHIFT);
    } else {
        v.m_nHotKey = PanelKeyHitTest(point.x, point.y);
        if (v.m_nHotKey >= 0) {
            v.m_bKeyHeld = flags == MK_LBUTTON;
            ShowCursor(IDC_LADDER_PANEL_PRESS);
        } else if (v.m_bSimulating && OverSimulatedInput(point)) {
            ShowCursor(IDC_LADDER_PANEL_PRESS);
        } else {
            ShowCursor(0);
        }
    }
    if (v.m_bKeyHeld != wasHeld)
        v.Invalidate();
}

void CLadderRelayPanel::PanelLButtonDown(UINT flags, CPoint point)
{
    CQM5LADDERView& v = m_view;
    v.m_nHotKey = PanelKeyHitTest(point.x, point.y);
    PressKeyInput(v.m_nHotKey);
    if (v.m_nHotKey >= 0) {
        ShowCursor(IDC_LADDER_PANEL_PRESS);
        v.m_bKeyHeld = 1;
    }
    if (v.m_bSimulating && OverSimulatedInput(point)) {
        ShowCursor(IDC_LADDER_PANEL_PRESS);
        v.m_nPressedSpin = AnalogButtonAt(point);
    }
    if (v.m_bPanelShift)
        ShowCursor(IDC_LADDER_PANEL_SHIFT);
    // Holding the key of the run display brings up the HMI screens (the
    // timer's end shows them); while monitoring the poll waits meanwhile.
    const bool hmiKey = v.m_nHotKey == kOkKeyForHmi && v.m_nPanelMode == kRunDisplay && !v.m_bPasswordPrompt;
    const bool holdsHmiKey = hmiKey && v.m_nActiveHmiCount == 0 && flags == MK_LBUTTON && !v.m_bHmiShown;
    if (hmiKey && !holdsHmiKey) {
        PickHmiField();
    } else if (holdsHmiKey) {
        if (v.m_bMonitoring) {
            v.KillTimer(kLadderLinkPollTimer);
            v.SetTimer(kLadderPanelKeyTimer, kKeyHoldPeriodMonitoring, nullptr);
            v.m_nPanelEdit = kEditKeyHeldMonitoring;
        } else {
            v.SetTimer(kLadderPanelKeyTimer, kKeyHoldPeriod, nullptr);
        }
    }
    v.Invalidate();
}

void CLadderRelayPanel::PanelLButtonUp(UINT, CPoint point)
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelMode == kRunDisplay && !v.m_bHmiShown) {
        v.KillTimer(kLadderPanelKeyTimer);
        if (v.m_bMonitoring && v.m_nPanelEdit == kEditKeyHeldMonitoring) {
            v.SetTimer(kLadderLinkPollTimer, kLadderLinkPollPeriod, nullptr);
            v.m_nPanelEdit = 0;
        }
    }
    v.m_bKeyHeld = 0;
    const int key = PanelKeyHitTest(point.x, point.y);
    if (key >= 0) {
        ShowCursor(IDC_LADDER_PANEL_PRESS);
        ReleaseKey(key);
    }
    const bool keyInputs = v.m_nPanelMode == kRunDisplay && v.m_bKeysAsInputs == 1;
    if (keyInputs && !v.m_bMonitoring && v.m_bCtrlLatch) {
        v.Invalidate();
        return;
    }
    if (keyInputs && !v.m_bMonitoring)
        ReleaseKeyInputs(key);
    if (!v.m_bMonitoring) {
        ToggleTerminals(point);
        v.m_nPressedSpin = -1;
        const int button = AnalogButtonAt(point);
        if (button >= 0) {
            ShowCursor(IDC_LADDER_PANEL_PRESS);
            StepAnalogInput(button / CPanelLayout::kAnalogButtons, button % CPanelLayout::kAnalogButtons);
        }
    }
    if (v.m_bPanelShift)
        ShowCursor(IDC_LADDER_PANEL_SHIFT);
    v.Invalidate();
}

void CLadderRelayPanel::ReleaseKey(int key)
{
    CQM5LADDERView& v = m_view;
    if (!v.m_bNoticeShown) {
        RunKeyHandler(key);
        return;
    }
    v.KillTimer(kLadderPanelNoticeTimer);
    v.m_nNoticeTicks = 0;
    v.m_bNoticeShown = 0;
    RefreshLcdPage();
}

void CLadderRelayPanel::RunKeyHandler(int key)
{
    switch (key) {
    case 0: PanelKeyDelete(); break;
    case 1: PanelKeySelect(); break;
    case 2: PanelEscapeKey(); break;
    case 3: PanelKeyOk(); break;
    case 4: PanelKeyUp(); break;
    case 5: PanelKeyDown(); break;
    case 6: PanelKeyLeft(); break;
    case 7: PanelKeyRight(); break;
    default: break;
    }
}

// On the first status page of the run display, with the keys acting as
// inputs and the PC running the program, an arrow key flips its key input.
void CLadderRelayPanel::PressKeyInput(int key)
{
    CQM5LADDERView& v = m_view;
    const int input = KeyInputOf(key);
    if (input < 0 || v.m_bPanelShift || v.m_nStatusPage != 0 || v.m_nPanelMode != kRunDisplay
        || v.m_bKeysAsInputs != 1 || v.m_bMonitoring)
        return;
    v.m_ZState[input] = !v.m_ZState[input];
}

void CLadderRelayPanel::ReleaseKeyInputs(int key)
{
    const int input = KeyInputOf(key);
    if (input >= 0)
        m_view.m_ZState[input] = 0;
}

int CLadderRelayPanel::AnalogButtonAt(CPoint point) const
{
    const int buttons = CPanelLayout::kAnalogChannels * CPanelLayout::kAnalogButtons;
    for (int i = 0; i < buttons; ++i) {
        if (CRect(m_view.m_arcAnalogSpin[i]).PtInRect(point))
            return i;
    }
    return -1;
}

bool CLadderRelayPanel::OverSimulatedInput(CPoint point) const
{
    return PanelTerminalHitTest(m_view.m_InputRects, point.x, point.y, kMainInputKind) >= 0
        || PanelTerminalHitTest(m_view.m_ExpInputRects, point.x, point.y, kExpansionInputKind) >= 0
        || AnalogButtonAt(point) >= 0;
}

void CLadderRelayPanel::ToggleTerminals(CPoint point)
{
    CQM5LADDERView& v = m_view;
    const int terminal = PanelTerminalHitTest(v.m_InputRects, point.x, point.y, kMainInputKind);
    if (terminal >= 0) {
        const CQM5LADDERDoc* document = v.GetDocument();
        const int input = InputOfTerminal(document ? document->m_nModelCode : 0, terminal);
        if (input < int(std::size(v.m_IState)))
            v.m_IState[input] = !v.m_IState[input];
        ShowCursor(IDC_LADDER_PANEL_PRESS);
    }
    const int expansion = PanelTerminalHitTest(v.m_ExpInputRects, point.x, point.y, kExpansionInputKind);
    if (expansion >= 0 && expansion < int(std::size(v.m_XState))) {
        v.m_XState[expansion] = !v.m_XState[expansion];
        ShowCursor(IDC_LADDER_PANEL_PRESS);
    }
}

// The step button picks the digit the other two change; the value reads
// as on from 9.80 and as off again from 4.99.
void CLadderRelayPanel::StepAnalogInput(int channel, int button)
{
    CQM5LADDERView& v = m_view;
    float& value = v.m_afAnalogInput[channel];
    if (button == kButtonStep) {
        v.m_anAnalogStep[channel] = NextStep(v.m_anAnalogStep[channel]);
    } else {
        value = SteppedValue(value, v.m_anAnalogStep[channel], button == kButtonUp);
        v.MarkDocumentModified();
    }
    const int hundredths = int((value + 0.001) * 100);
    // The run reads volts: the raw value's, to the hundredth the read-out shows.
    v.m_fAnalogIn[channel] = float(std::lround(AnalogRawValue(hundredths) * 1000.0 / 4096)) / 100;
    int& high = v.m_abAnalogHigh[channel];
    if (!high && hundredths >= kHighFrom)
        high = 1;
    else if (high && hundredths <= kLowFrom)
        high = 0;
}

// The numeric pad works the keys where the mouse would: the pointer goes
// onto the key's own point.
int CLadderRelayPanel::PointAtKey(int key)
{
    if (key < 0)
        return kNoKey;
    const POINT target = m_view.m_aptKeyPoint[key];
    CPoint screen(target);
    m_view.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    m_ptPointerSent = target;
    m_bPointerSent = true;
    return PanelKeyHitTest(target.x, target.y);
}

void CLadderRelayPanel::PanelKeyFromNumpad(UINT key, UINT, UINT)
{
    const int hit = PointAtKey(KeyOfNumpad(key));
    if (hit >= 0) {
        ShowCursor(IDC_LADDER_PANEL_PRESS);
        ReleaseKey(hit);
    }
    m_view.Invalidate();
}

void CLadderRelayPanel::PanelKeyFromKeyDown(UINT key, UINT, UINT)
{
    CQM5LADDERView& v = m_view;
    v.m_nHotKey = PointAtKey(KeyOfNumpad(key));
    if (v.m_nHotKey >= 0) {
        ShowCursor(IDC_LADDER_PANEL_PRESS);
        v.m_bKeyHeld = 1;
    }
    v.Invalidate();
}
