/*
 * Keeps four temperature channels in step across an edit, a slider and a spin button. The edit is
 * where a value enters: slider and spin moves only write its text, and its change message leads to
 * OnEditChange, which checks the range, keeps the value and passes it to the window. Positions are
 * tenths of a degree shifted by 1000, because the controls start at 0: -100.0 is position 0 and
 * 600.0 is 7000. Until Init has finished, changes of the edits are ignored.
 */
#include "toolwindows/CAnalogTempChannels.h"

#include "toolwindows/ToolScrolling.h"

#include "ui/CDialog.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"

namespace {

const int kEdits[CAnalogTempChannels::kChannels] = {IDC_ATOOL_EDIT1, IDC_ATOOL_EDIT2, IDC_ATOOL_EDIT3,
                                                    IDC_ATOOL_EDIT4};
const int kZeroPosition = 1000;     // 0.0 degrees
const int kMaxPosition = 7000;      // 600.0 degrees
const float kTolerance = 0.001f;

CString Tenths(float degrees)
{
    CString text;
    text.Format("%4.1f", degrees);
    return text;
}

} // namespace

int TemperatureTenths(float degrees)
{
    // The conversion cuts towards zero, so the addition points away from zero on either side:
    // -23.5 becomes -235.1 and then -235.
    return degrees >= 0.0f ? int(degrees * 10.0f + 0.1f) : int(degrees * 10.0f - 0.1f);
}

void CAnalogTempChannels::Init()
{
    for (int k = 0; k < kChannels; ++k) {
        m_edits[k].SubclassDlgItem(kEdits[k], &m_dialog);
        m_edits[k].m_rule.SetMask("###.#");
        m_edits[k].SetWindowText("000.0");
        if (auto* slider = dynamic_cast<CSliderCtrl*>(m_dialog.GetDlgItem(IDC_ATOOL_SLIDER1 + k)))
            slider->SetRange(0, kMaxPosition);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(m_dialog.GetDlgItem(IDC_ATOOL_SPIN1 + k)))
            spin->SetRange32(0, kMaxPosition);
        ShowPosition(m_dialog, IDC_ATOOL_SLIDER1 + k, IDC_ATOOL_SPIN1 + k, kZeroPosition);
    }
    // Set last, so the starting texts above are not taken as typed values.
    m_bReady = 1;
}

void CAnalogTempChannels::SetChannelValue(int channel, float degrees)
{
    if (channel < 0 || channel >= kChannels)
        return;
    m_dialog.SetDlgItemText(kEdits[channel], Tenths(degrees));
    ShowPosition(m_dialog, IDC_ATOOL_SLIDER1 + channel, IDC_ATOOL_SPIN1 + channel,
                 int(degrees * 10.0f + 0.0001f) + kZeroPosition);
}

// Every typed value within the range is taken, 0 degrees as well.
void CAnalogTempChannels::OnEditChange(UINT id)
{
    const int k = ChannelOfControl(kEdits, kChannels, int(id));
    if (!m_bReady || k < 0)
        return;
    const float degrees = ControlNumber(m_dialog, int(id));
    // The tolerance lets the two limits themselves pass despite float rounding. Anything further
    // out, such as 650, is replaced by the last kept value and never reaches the window.
    if (degrees < kLowest - kTolerance || degrees > kHighest + kTolerance) {
        ShowKeptValue(k);
        return;
    }
    m_afValue[k] = degrees;
    // The shift is added before the cut to a whole number, so values below zero are cut in the
    // same direction as the others: -12.3 gives 877.01 and then 877.
    ShowPosition(m_dialog, IDC_ATOOL_SLIDER1 + k, IDC_ATOOL_SPIN1 + k,
                 int(degrees * 10.0f + kZeroPosition + 0.01f));
    m_window.StoreChannel(k, degrees);
}

void CAnalogTempChannels::ShowKeptValue(int channel)
{
    // With the flag down, OnEditChange ignores the change this text causes, so the old value is
    // not stored again.
    m_bReady = 0;
    m_dialog.SetDlgItemText(kEdits[channel], Tenths(m_afValue[channel]));
    m_bReady = 1;
}

void CAnalogTempChannels::OnHScroll(UINT nSBCode, UINT nPos, CWnd* slider)
{
    const int k = ScrollSourceId(slider) - IDC_ATOOL_SLIDER1;
    if (k < 0 || k >= kChannels)
        return;
    // The position is made signed before the subtraction; unsigned, 900 - 1000 would wrap round
    // instead of giving -100, which is -10.0 degrees.
    const float tracked = float(int(nPos) - kZeroPosition) * 0.1f;
    SetChannelValue(k, ScrolledValue(nSBCode, m_afValue[k], tracked, 1.0f, kLowest, kHighest));
}

// Only the spin's new position carries a value.
void CAnalogTempChannels::OnVScroll(UINT nSBCode, UINT nPos, CWnd* spin)
{
    const int k = ScrollSourceId(spin) - IDC_ATOOL_SPIN1;
    if (nSBCode != SB_THUMBPOSITION || k < 0 || k >= kChannels)
        return;
    m_dialog.SetDlgItemText(kEdits[k], Tenths(float(int(nPos) - kZeroPosition) * 0.1f));
}
