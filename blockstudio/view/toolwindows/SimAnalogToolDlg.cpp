/*
 * Sets the simulated volts of each analog channel by typing, slider, spin or preset, and writes
 * them to the view, the diagram's blocks and the device data. The handlers show a value with
 * SetChannelValue and store it with ApplyChannel. Of the handlers, only OnEditChange updates
 * m_afValue and the on/off state, so the others depend on the text they set coming back as an edit
 * change before ApplyChannel reads that state. m_afValue and m_anIndicator have to be filled
 * before the window is created.
 */
#include "view/toolwindows/CSimAnalogToolDlg.h"

#include "blocks/CAinput.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "view/simulation/RelayRegisters.h"
#include "toolwindows/ToolScrolling.h"

#include "ui/controls/CScrollBar.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"

#include <cstdlib>

namespace {

const int kMaxPosition = 999;
const float kMaxVolts = 9.99f;
const float kPresetOn = 9.8f;
const float kPresetOff = 4.99f;
const int kWideModelFlag = 0x10;
const int kFirstAnalogInput = 8;
const COLORREF kOffLampColor = RGB(220, 72, 64);                         // channel c is input I09 + c

// Turns volts into hundredths. The 0.1 makes up for floats that lie just below their decimal
// value: 4.99f times 100 is about 498.99998 and would be cut to 498, but with 0.1 added it gives
// 499.
int PositionOf(float value)
{
    return int(value * 100.0f + 0.1f);
}

} // namespace

BEGIN_MESSAGE_MAP(CSimAnalogToolDlg, CDialog)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_SIMTOOL_EDIT_FIRST, IDC_SIMTOOL_EDIT_FIRST + 3, OnEditChange)
    ON_COMMAND_RANGE(IDC_SIMTOOL_PRESET_FIRST, IDC_SIMTOOL_PRESET_LAST, OnPreset)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CSimAnalogToolDlg::CSimAnalogToolDlg() : CDialog(IDD)
{
}

BOOL CSimAnalogToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int c = 0; c < kChannels; ++c) {
        m_edits[c].SubclassDlgItem(IDC_SIMTOOL_EDIT_FIRST + c, this);
        m_edits[c].m_rule.SetMask("#.##");
        m_lamps[2 * c].SubclassDlgItem(IDC_SIMTOOL_LAMP_FIRST + 2 * c, this);
        m_lamps[2 * c + 1].SubclassDlgItem(IDC_SIMTOOL_LAMP_FIRST + 2 * c + 1, this);
        m_lamps[2 * c + 1].m_crLit = kOffLampColor;
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SIMTOOL_SLIDER_FIRST + c)))
            slider->SetRange(0, kMaxPosition);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SIMTOOL_SPIN_FIRST + c)))
            spin->SetRange32(0, kMaxPosition);
        ShowIndicator(c);
    }
    FitToModel();
    for (int c = 0; c < kChannels; ++c)
        SetChannelValue(c, m_afValue[c]);
    return TRUE;
}

// Without the model's second pair of analog inputs the window shows the
// first two channels only.
void CSimAnalogToolDlg::FitToModel()
{
    const CTamblePCDoc* document = m_pView ? m_pView->GetDocument() : nullptr;
    if (!document || (document->m_nModelFlags & kWideModelFlag))
        return;
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // Half the client height goes and the frame stays: a window 230 high with a client area of 200
    // becomes 130 high.
    MoveWindow(window.left, window.top, window.Width(), window.Height() - client.Height() / 2);
}

void CSimAnalogToolDlg::SetChannelValue(int channel, float value)
{
    if (channel < 0 || channel >= kChannels)
        return;
    CString text;
    text.Format("%.2f", value);
    SetDlgItemText(IDC_SIMTOOL_EDIT_FIRST + channel, text);
    ShowPosition(*this, IDC_SIMTOOL_SLIDER_FIRST + channel, IDC_SIMTOOL_SPIN_FIRST + channel,
                 PositionOf(value));
}

void CSimAnalogToolDlg::UpdateChannelIndicator(int channel, int position)
{
    if (channel < 0 || channel >= kChannels)
        return;
    // Two thresholds keep the state from flickering: it turns on at kOnPosition and off below
    // kOffPosition, and any other position leaves it as it was.
    int& state = m_anIndicator[channel];
    if (!state && position >= kOnPosition)
        state = 1;
    else if (state && position < kOffPosition)
        state = 0;
    ShowIndicator(channel);
}

void CSimAnalogToolDlg::ShowIndicator(int channel)
{
    if (!m_lamps[2 * channel].GetSafeHwnd())
        return;
    m_lamps[2 * channel].SetOn(m_anIndicator[channel]);
    m_lamps[2 * channel + 1].SetOn(!m_anIndicator[channel]);
}

void CSimAnalogToolDlg::ApplyChannel(int channel, float value)
{
    if (!m_pView || channel < 0 || channel >= kChannels)
        return;
    CTamblePCView& view = *m_pView;
    // The state comes from the indicator, not from value, so UpdateChannelIndicator has to run
    // first.
    const int state = m_anIndicator[channel];
    view.m_fAnalogIn[channel] = value;
    view.m_anInputState[kFirstAnalogInput + channel] = state;
    // The status window reads the view's arrays, so the new state is stored before it is
    // refreshed.
    view.RefreshIoStatus();
    CString name;
    // Names are hexadecimal and count from 1: channel 1 is I0A here and Ai02 below.
    name.Format("I%02X", channel + kFirstAnalogInput + 1);
    if (CItemBase* input = view.m_Items.FindByName(name)) {
        input->m_nPrevValue = input->m_nValue;
        input->m_nValue = state;
    }
    name.Format("Ai%02X", channel + 1);
    if (auto* analog = dynamic_cast<CAinput*>(view.m_Items.FindByName(name)))
        analog->m_fValue = value;
    // Scales 10 volts to 4096 counts and rounds: 9.99 volts gives 4091.904, stored as 4092.
    view.m_nDeviceData[RelayRegisters::kAnalogRawCounts + channel] = int(value * 409.6f + 0.5f);
    view.Invalidate(FALSE);
}

void CSimAnalogToolDlg::OnEditChange(UINT id)
{
    const int c = int(id) - IDC_SIMTOOL_EDIT_FIRST;
    const int position = PositionOf(ControlNumber(*this, int(id)));
    // Rebuilt from the position, so the stored value is a whole number of hundredths, as on the
    // slider.
    m_afValue[c] = float(position) * 0.01f;
    ShowPosition(*this, IDC_SIMTOOL_SLIDER_FIRST + c, IDC_SIMTOOL_SPIN_FIRST + c, position);
    UpdateChannelIndicator(c, position);
    ApplyChannel(c, m_afValue[c]);
}

void CSimAnalogToolDlg::OnPreset(UINT id)
{
    const int offset = int(id) - IDC_SIMTOOL_PRESET_FIRST;
    const int c = offset / 2;
    const float value = offset % 2 == 0 ? kPresetOn : kPresetOff;
    SetChannelValue(c, value);
    ApplyChannel(c, value);
}

void CSimAnalogToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int c = ScrollSourceId(pScrollBar) - IDC_SIMTOOL_SLIDER_FIRST;
    if (c < 0 || c >= kChannels)
        return;
    const float value = ScrolledValue(nSBCode, m_afValue[c], float(nPos) * 0.01f, 1.0f, 0.0f, kMaxVolts);
    SetChannelValue(c, value);
    ApplyChannel(c, value);
}

void CSimAnalogToolDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A spin control also sends an end-of-scroll code, which carries no new value.
    if (nSBCode != SB_THUMBPOSITION)
        return;
    int c = ScrollSourceId(pScrollBar) - IDC_SIMTOOL_SPIN_FIRST;
    // An unknown source counts as channel 0 here, while OnHScroll ignores it.
    if (c < 0 || c >= kChannels)
        c = 0;
    const float value = float(nPos) * 0.01f;
    SetChannelValue(c, value);
    ApplyChannel(c, value);
}
