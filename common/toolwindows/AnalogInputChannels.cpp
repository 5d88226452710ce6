/*
 * Keeps four voltage channels in step across a volt edit, a second-scale edit, a slider and a spin
 * button. Typing on the scale in use updates the other controls and goes to the window through
 * StoreChannel. A slider move goes to the window through ShowScrolledChannel, while a spin button
 * only rewrites the volt edit, whose change message then brings the value in. Slider, spin and
 * second-scale ids must run consecutively by channel, as they are reached by adding the channel
 * number; the volt edits go through a table.
 */
#include "toolwindows/CAnalogInputChannels.h"

#include "toolwindows/ToolScrolling.h"

#include "ui/CDialog.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"

namespace {

const int kMaxPosition = 999;
const float kMaxVolts = 9.99f;
const float kScaleFactor = 4.0f;
const float kMaxScaled = 39.96f;

} // namespace

int AnalogToolPosition(float volts)
{
    // The small addition makes up for float products that fall just short of a whole number: 1.17f
    // * 100 comes out slightly below 117 and would be cut to 116.
    return int(volts * 100.0f + 0.0001f);
}

CString AnalogToolText(float value)
{
    CString text;
    text.Format("%4.2f", value);
    return text;
}

void CAnalogInputChannels::Init()
{
    m_bSecondScale = 0;
    CRect window, client, mark;
    m_dialog.GetWindowRect(&window);
    m_dialog.GetClientRect(&client);
    if (CWnd* narrowMark = m_dialog.GetDlgItem(IDC_ATOOL_NARROW_MARK)) {
        narrowMark->GetWindowRect(&mark);
        m_dialog.ScreenToClient(&mark);
    }
    m_nFullWidth = window.Width();
    // The mark's left edge in client coordinates is the client width wanted, and the window's
    // borders are added to it. With a window of 400, a client area of 390 and the mark at 200, the
    // narrow width is 210.
    m_nNarrowWidth = mark.left + window.Width() - client.Width();
    for (int k = 0; k < kChannels; ++k) {
        m_voltEdits[k].SubclassDlgItem(kVoltsEdits[k], &m_dialog);
        m_voltEdits[k].m_rule.SetMask("#.##");
        m_scaleEdits[k].SubclassDlgItem(IDC_ATOOL_SCALE_EDIT1 + k, &m_dialog);
        m_scaleEdits[k].m_rule.SetMask("##.##");
        m_scaleEdits[k].SetWindowText("00.00");
        if (auto* slider = dynamic_cast<CSliderCtrl*>(m_dialog.GetDlgItem(IDC_ATOOL_SLIDER1 + k)))
            slider->SetRange(0, kMaxPosition);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(m_dialog.GetDlgItem(IDC_ATOOL_SPIN1 + k)))
            spin->SetRange32(0, kMaxPosition);
    }
}

void CAnalogInputChannels::ShowVolts(int channel, float volts)
{
    if (channel < 0 || channel >= kChannels)
        return;
    m_afValue[channel] = volts;
    m_dialog.SetDlgItemText(kVoltsEdits[channel], AnalogToolText(volts));
    ShowPosition(m_dialog, IDC_ATOOL_SLIDER1 + channel, IDC_ATOOL_SPIN1 + channel, AnalogToolPosition(volts));
}

// Uses the widths Init measured, so Init must run first. The window keeps its top-left corner and
// height.
void CAnalogInputChannels::ArrangeForScale(UINT caption, BOOL locked)
{
    const BOOL second = m_bSecondScale != 0;
    for (int k = 0; k < kChannels; ++k) {
        CWnd* label = m_dialog.GetDlgItem(IDC_ATOOL_SCALE_LABEL1 + k);
        label->ShowWindow(second ? SW_SHOW : SW_HIDE);
        label->EnableWindow(!locked);
        m_dialog.GetDlgItem(IDC_ATOOL_SCALE_EDIT1 + k)->EnableWindow(!locked);
        // The volt controls work only while the second scale is closed, so that just one scale
        // takes input at a time.
        for (int id : {kVoltsEdits[k], IDC_ATOOL_SPIN1 + k, IDC_ATOOL_SLIDER1 + k})
            m_dialog.GetDlgItem(id)->EnableWindow(!second && !locked);
    }
    CString text;
    text.LoadString(caption);
    m_dialog.SetDlgItemText(IDC_ATOOL_SCALE_BUTTON, text);
    CRect window;
    m_dialog.GetWindowRect(&window);
    m_dialog.MoveWindow(window.left, window.top, second ? m_nFullWidth : m_nNarrowWidth, window.Height());
}

void CAnalogInputChannels::OnVoltsChange(UINT id)
{
    const int k = ChannelOfControl(kVoltsEdits, kChannels, int(id));
    if (k < 0)
        return;
    const float volts = ControlNumber(m_dialog, int(id));
    m_afValue[k] = volts;
    ShowPosition(m_dialog, IDC_ATOOL_SLIDER1 + k, IDC_ATOOL_SPIN1 + k, AnalogToolPosition(volts));
    // While the second scale is open its edit is the source, so it is not rewritten here under the
    // user's typing.
    if (!m_bSecondScale && volts * kScaleFactor != 0.0f) {
        CString scaled = AnalogToolText(volts * kScaleFactor);
        // Fills the text up to the five characters of the mask "##.##": 1.25 volts gives "5.00",
        // shown as "05.00".
        if (scaled.GetLength() < 5)
            scaled = "0" + scaled;
        m_dialog.SetDlgItemText(IDC_ATOOL_SCALE_EDIT1 + k, scaled);
    }
    m_window.StoreChannel(k, volts);
}

void CAnalogInputChannels::OnScaleChange(UINT id)
{
    const int k = int(id) - IDC_ATOOL_SCALE_EDIT1;
    if (!m_bSecondScale || k < 0 || k >= kChannels)
        return;
    float scaled = ControlNumber(m_dialog, int(id));
    // The cap is four times 9.99, so typing 50 shows 39.96 and yields 9.99 volts.
    if (scaled > kMaxScaled) {
        scaled = kMaxScaled;
        m_dialog.SetDlgItemText(int(id), AnalogToolText(kMaxScaled));
    }
    const float volts = scaled / kScaleFactor;
    ShowVolts(k, volts);
    // Comes after ShowVolts, so the window ends with the unrounded value: 10.01 gives 2.5025 volts
    // although the volt edit shows 2.50.
    m_window.StoreChannel(k, volts);
}

void CAnalogInputChannels::OnHScroll(UINT nSBCode, UINT nPos, CWnd* slider)
{
    const int k = ScrollSourceId(slider) - IDC_ATOOL_SLIDER1;
    if (k < 0 || k >= kChannels)
        return;
    // The slider counts hundredths, so position 250 stands for 2.50 volts. The channel's own value
    // is not changed here; that is left to the window.
    m_window.ShowScrolledChannel(k, ScrolledValue(nSBCode, m_afValue[k], float(nPos) * 0.01f, 1.0f, 0.0f, kMaxVolts));
}

void CAnalogInputChannels::OnVScroll(UINT nSBCode, UINT nPos, CWnd* spin)
{
    const int k = ScrollSourceId(spin) - IDC_ATOOL_SPIN1;
    if (nSBCode != SB_THUMBPOSITION || k < 0 || k >= kChannels)
        return;
    m_dialog.SetDlgItemText(kVoltsEdits[k], AnalogToolText(float(nPos) * 0.01f));
}
