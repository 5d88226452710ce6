// The mouse on the emulated relay: the press shows the key pressed (and on
// the status display switches a Z key), the release acts as the key under
// it; while simulating the input terminals switch their inputs and the
// analog buttons step the analog inputs. The right button toggles the
// cursor mode.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/CAinput.h"
#include "blocks/CItemBase.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/simulation/RelayRegisters.h"

#include "ui/Afx.h"
#include "ui/MouseCapture.h"

#include <cmath>

namespace {

const UINT kHandCursor = 567;
const UINT kCursorModeCursor = 760;
const UINT kPollPeriod = 400;
const int kSelectKey = 1;
const int kEscapeKey = 2;
const int kOkKey = 3;
const int kUpKey = 4;
const int kDownKey = 5;
const int kLeftKey = 6;
const int kRightKey = 7;
const int kMainInputKind = 0;
const int kExpansionInputKind = 1;
const int kFirstAnalogInput = 8;     // I09 is the digital state of analog channel 1
const int kSelectHeldWhileMonitoring = 9999;
const int kKeyHeldWhileMonitoring = 99;
const int kMenuPage = 2;
const int kFirstZKey = 4;

// Keys 4, 6, 5 and 7 act as Z01, Z02, Z03 and Z04; -1 for other keys.
int ZInputOfKey(int key)
{
    // Left and Down cross over: Up (4) gives 0, Left (6) gives 1, Down (5) gives 2 and Right (7)
    // gives 3. The result counts from 0, as the index into ZStates() does.
    switch (key) {
    case 4: return 0;
    case 6: return 1;
    case 5: return 2;
    case 7: return 3;
    default: return -1;
    }
}

CString ZName(int z)
{
    // z counts from 0 and the name from 1, so 0 gives Z01 and 3 gives Z04.
    CString name;
    name.Format("Z0%d", z + 1);
    return name;
}

void ShowCursor(UINT id)
{
    ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
}

bool IsEightInputSmallUnit(int modelCode)
{
    // For these two codes ClickPanelTerminals turns terminals 6 and 7 into inputs 8 and 9.
    return modelCode == 72 || modelCode == 74;
}

} // namespace

// Hands a switch's new state to the block of that name. The callers change their own state array
// first; when the program has no such block, or the block is just being evaluated, nothing is
// written here.
void CBlockRelayPanel::WritePanelSwitch(const CString& name, int state)
{
    CItemBase* block = m_program.m_Items.FindByName(name);
    if (!block || block->m_bEvaluating)
        return;
    // The next scan takes the new value as a change of this input.
    block->m_bEvaluated = 0;
    // The old value has to be saved before it is overwritten; the other way round both fields
    // would hold the new state and the change would be lost.
    block->m_nPrevValue = block->m_nValue;
    block->m_nValue = state;
}

void CBlockRelayPanel::PanelLButtonDown(UINT nFlags, CPoint point)
{
    // The hit tests work in panel coordinates, so the scroll offset goes on before the first of
    // them.
    point += m_host.PanelScrollPosition();
    const int key = PanelKeyHitTest(point.x, point.y);
    m_Panel.PointedKey() = key;
    const int z = ZInputOfKey(key);
    if (!m_bPanelCursorMode && m_Panel.DisplayMode() == 1 && m_program.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] == 1
        && !m_program.m_bMonitoring && z >= 0) {
        // The press toggles rather than sets, because a key released with Ctrl down stays on: the
        // first press takes 0 to 1, the Ctrl release leaves 1, and the next press takes it back to
        // 0.
        m_host.ZStates()[z] = !m_host.ZStates()[z];
        WritePanelSwitch(ZName(z), m_host.ZStates()[z]);
    }
    if (key >= 0) {
        ShowCursor(kHandCursor);
        m_Panel.KeyShownPressed() = 1;
    }
    // The press on a terminal changes just the cursor shape; the input itself switches on release,
    // in ClickPanelTerminals.
    if (m_program.m_bSimulating) {
        if (PanelTerminalHitTest(m_PanelLayout.m_dqMainInputRect, point, kMainInputKind) >= 0
            || PanelTerminalHitTest(m_PanelLayout.m_dqExpInputRect, point, kExpansionInputKind) >= 0)
            ShowCursor(kHandCursor);
        for (int g = 0; g < CPanelLayout::kAnalogChannels; ++g)
            for (int b = 0; b < CPanelLayout::kAnalogButtons; ++b)
                if (m_PanelLayout.m_arcAnalogButton[g][b].PtInRect(point)) {
                    ShowCursor(kHandCursor);
                    // Channel and button are packed into one number, channel first; the release
                    // puts -1 here for "none held".
                    m_Panel.HeldAnalogButton() = CPanelLayout::kAnalogButtons * g + b;
                }
    }
    if (m_bPanelCursorMode)
        ShowCursor(kCursorModeCursor);
    // On the status display Select already acts on the press, unless the password prompt is up.
    // The release still goes through DispatchPanelKey like that of the other keys.
    if (key == kSelectKey && m_Panel.DisplayMode() == 1 && !m_bPanelPasswordPrompt)
        SelectOnPanelDisplay(nFlags);
    m_host.InvalidatePanel(FALSE);
}

void CBlockRelayPanel::PanelLButtonUp(UINT nFlags, CPoint point)
{
    point += m_host.PanelScrollPosition();
    if (m_Panel.DisplayMode() == 1 && !m_Panel.HmiDisplay()) {
        m_host.KillPanelTimer(CBlockPanelHost::TIMER_PANEL_HMI);
        // A Select press stopped the poll: released before timer 7 came,
        // the poll runs on.
        if (m_program.m_bMonitoring
            && (m_nPanelEditState == kKeyHeldWhileMonitoring || m_nPanelEditState == kSelectHeldWhileMonitoring)) {
            m_host.SetPanelTimer(CBlockPanelHost::TIMER_MONITOR_POLL, kPollPeriod);
            // Back to 0, so that the next release does not start the poll a second time.
            m_nPanelEditState = 0;
        }
    }
    m_Panel.KeyShownPressed() = 0;
    const int key = PanelKeyHitTest(point.x, point.y);
    if (key >= 0) {
        ShowCursor(kHandCursor);
        // While a notice is shown, a key just ends it and does not act as itself.
        if (m_bPanelNoticeShown)
            EndPasswordNotice();
        else
            DispatchPanelKey(key, nFlags, point);
    }
    // Read after the key has acted, so the test sees the display mode the key left behind, not the
    // one it was pressed in.
    const bool zOption = m_Panel.DisplayMode() == 1 && m_program.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] == 1;
    // The return for Ctrl leaves the whole handler, so the terminals and the repaint below are
    // passed over too.
    if (zOption && !m_program.m_bMonitoring) {
        // Ctrl holds the Z keys that are on.
        if (m_host.CtrlHeld())
            return;
        if (key >= kFirstZKey) {
            const int z = ZInputOfKey(key);
            // Without Ctrl a Z key works as a push button: the release writes 0 whatever the press
            // had made of it.
            m_host.ZStates()[z] = 0;
            WritePanelSwitch(ZName(z), 0);
        }
    }
    if (!m_program.m_bMonitoring)
        ClickPanelTerminals(point);
    if (m_bPanelCursorMode)
        ShowCursor(kCursorModeCursor);
    m_host.InvalidatePanel(TRUE);
}

void CBlockRelayPanel::DispatchPanelKey(int key, UINT, CPoint)
{
    // Key numbers outside 1 to 7 fall through and do nothing. The flags and the point are not
    // used.
    if (key == kEscapeKey)
        PanelEscapeKey();
    else if (key == kSelectKey)
        PanelKeySelect();
    else if (key == kOkKey)
        PanelKeyOk();
    else if (key == kUpKey)
        PanelKeyUp();
    else if (key == kDownKey)
        PanelKeyDown();
    else if (key == kLeftKey)
        PanelKeyLeft();
    else if (key == kRightKey)
        PanelKeyRight();
}

void CBlockRelayPanel::ClickPanelTerminals(CPoint point)
{
    const CTamblePCDoc* document = m_host.GetDocument();
    const int modelCode = document ? document->m_nModuleCode : 0;
    int input = PanelTerminalHitTest(m_PanelLayout.m_dqMainInputRect, point, kMainInputKind);
    if (input >= 0) {
        // Terminal 6 becomes index 8, which is I09, and terminal 7 becomes index 9, which is I0A.
        // The shift comes before the bounds check, so the check covers the shifted index.
        if (IsEightInputSmallUnit(modelCode) && (input == 6 || input == 7))
            input += 2;
        if (input < int(std::size(m_host.InputStates()))) {
            m_host.InputStates()[input] = !m_host.InputStates()[input];
            CString name;
            // Names are hexadecimal and count from 1: index 9 gives I0A, not I10.
            name.Format("I%02X", input + 1);
            WritePanelSwitch(name, m_host.InputStates()[input]);
        }
    }
    const int expansion = PanelTerminalHitTest(m_PanelLayout.m_dqExpInputRect, point, kExpansionInputKind);
    if (expansion >= 0 && expansion < int(std::size(m_host.XStates()))) {
        m_host.XStates()[expansion] = !m_host.XStates()[expansion];
        CString name;
        name.Format("X%02X", expansion + 1);
        WritePanelSwitch(name, m_host.XStates()[expansion]);
    }
    // The release ends the hold wherever the mouse is by now, even off the button that was
    // pressed.
    m_Panel.HeldAnalogButton() = -1;
    for (int g = 0; g < CPanelLayout::kAnalogChannels; ++g)
        for (int b = 0; b < CPanelLayout::kAnalogButtons; ++b)
            if (m_PanelLayout.m_arcAnalogButton[g][b].PtInRect(point))
                PressAnalogButton(g, b);
}

// The value is a float held in volts; the steps and the limits are worked
// in double precision, so that the up button reaches 10.00 in the fine
// steps and the down button in hundredths stops at 0.01.
void CBlockRelayPanel::PressAnalogButton(int channel, int button)
{
    // v, step and digital are references into the stored state, so the assignments below take
    // effect at once. The digital state shares InputStates() with the main terminals, from index 8
    // on.
    float& v = m_program.m_fAnalogIn[channel];
    int& step = m_Panel.AnalogStepMode(channel);
    int& digital = m_host.InputStates()[kFirstAnalogInput + channel];
    if (button == 0) {
        // The step button cycles 0, 2, 3 and back to 0, standing for steps of 1, 0.1 and 0.01 V.
        step = step == 0 ? 2 : step == 2 ? 3 : 0;
    } else if (button == 1) {
        if (m_host.GetDocument())
            m_host.GetDocument()->SetModifiedFlag(TRUE);
        // The fine steps count in whole hundredths, and the extra 0.1 keeps truncation from losing
        // one. 0.7 is stored as a float just under 0.7: 69.99 and more, minus 10, plus 0.1 gives
        // 60.09, cut to 60, so 0.60. Without the 0.1 it would be 59.
        if (step == 0 && v >= 1.0)
            v = float(v - 1.0);
        else if (step == 2 && v >= 0.1)
            v = float(std::trunc(v * 100.0 - 10 + 0.1) * 0.01);
        else if (step == 3 && v >= 0.01)
            v = float(std::trunc(v * 100.0 - 1 + 0.1) * 0.01);
        // Off below 5.0 V, on from 9.8 V, and unchanged in between: raised to 9.8 the input goes
        // on, and stepped down by whole volts it stays on through 5.8 and goes off at 4.8. The
        // 0.001 absorbs float rounding at the two limits.
        if (v + 0.001 < 5.0)
            digital = 0;
    } else {
        if (m_host.GetDocument())
            m_host.GetDocument()->SetModifiedFlag(TRUE);
        // A whole-volt step needs a value under 9.0, so 8.5 goes to 9.5 while 9.0 stays; the last
        // volt is reached in the finer steps.
        if (step == 0 && v < 9.0)
            v = float(v + 1.0);
        else if (step == 2 && v < 9.9)
            v = float(std::trunc(v * 100.0 + 10 + 0.1) * 0.01);
        else if (step == 3 && v < 9.99)
            v = float(std::trunc(v * 100.0 + 1 + 0.1) * 0.01);
        if (v + 0.001 >= 9.8)
            digital = 1;
    }
    CString name;
    name.Format("I%02X", kFirstAnalogInput + channel + 1);
    if (CItemBase* input = m_program.m_Items.FindByName(name)) {
        input->m_nPrevValue = input->m_nValue;
        input->m_nValue = digital;
    }
    // 409.6 counts to the volt, with the fraction dropped: 5.0 V gives 2048 and 9.8 V gives 4014.
    m_program.m_nDeviceData[RelayRegisters::kAnalogRawCounts + channel] = int(v * 409.6);
    name.Format("Ai0%d", channel + 1);
    if (auto* analog = dynamic_cast<CAinput*>(m_program.m_Items.FindByName(name)))
        analog->m_fValue = v;
}

void CBlockRelayPanel::PanelMouseMove(UINT nFlags, CPoint point)
{
    point += m_host.PanelScrollPosition();
    m_Panel.KeyShownPressed() = 0;
    // In cursor mode the pointed key is not tracked, so PointedKey() keeps its last value.
    if (m_bPanelCursorMode) {
        ShowCursor(kCursorModeCursor);
        return;
    }
    const int key = PanelKeyHitTest(point.x, point.y);
    m_Panel.PointedKey() = key;
    if (key >= 0) {
        ShowCursor(kHandCursor);
        // An exact comparison: with Ctrl or Shift held as well, the key is not drawn pressed.
        // Dragging with the button down moves the pressed look from key to key.
        if (nFlags == MK_LBUTTON)
            m_Panel.KeyShownPressed() = 1;
        return;
    }
    bool overInput = false;
    if (m_program.m_bSimulating) {
        overInput = PanelTerminalHitTest(m_PanelLayout.m_dqMainInputRect, point, kMainInputKind) >= 0
            || PanelTerminalHitTest(m_PanelLayout.m_dqExpInputRect, point, kExpansionInputKind) >= 0;
        for (int g = 0; g < CPanelLayout::kAnalogChannels; ++g)
            for (int b = 0; b < CPanelLayout::kAnalogButtons; ++b)
                overInput = overInput || m_PanelLayout.m_arcAnalogButton[g][b].PtInRect(point);
    }
    if (overInput)
        ShowCursor(kHandCursor);
    else
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

void CBlockRelayPanel::PanelRButtonDown(UINT, CPoint)
{
    const int display = m_Panel.DisplayMode();
    const int menu = m_Panel.MenuState();
    const bool hmiOff = !m_Panel.HmiDisplay();
    const int pageMark = m_Panel.LcdCell(63);
    bool toggles = false;
    // On the status display the right button works when the Z keys are in use or the HMI display
    // is off.
    if (display == 1)
        toggles = m_program.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] || hmiOff;
    else if (display == kMenuPage && menu == 2)
        toggles = (hmiOff && m_Panel.LcdCursor() == 0 && pageMark == LcdGlyph::Blank)
            || (m_nPanelEditState == 0 && (pageMark == LcdGlyph::FirstDigit + 1 || pageMark == LcdGlyph::FirstDigit + 2));
    else if (display == kMenuPage && menu == 4)
        toggles = m_nPanelEditState == 0;
    if (toggles)
        m_bPanelCursorMode = !m_bPanelCursorMode;
    // Turning the mode off leaves the cursor shape alone; the next PanelMouseMove sets it.
    if (m_bPanelCursorMode)
        ShowCursor(kCursorModeCursor);
}
