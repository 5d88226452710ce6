#include "view/toolwindows/CAnalogTempToolDlg.h"

#include "blocks/CAT.h"
#include "view/CTamblePCView.h"
#include "view/simulation/RelayRegisters.h"
#include "toolwindows/ToolScrolling.h"

#include "ui/controls/CScrollBar.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"

#include <cmath>

namespace {

const int kEdits[CAnalogTempToolDlg::kChannels] = {IDC_ATOOL_EDIT1, IDC_ATOOL_EDIT2, IDC_ATOOL_EDIT3,
                                                   IDC_ATOOL_EDIT4};
const int kZeroPosition = 1000;     // 0.0 degrees
const int kMaxPosition = 7000;      // 600.0 degrees
const float kLowest = -100.0f;
const float kHighest = 600.0f;
const float kTolerance = 0.001f;
const int kRegisterFirst = RelayRegisters::Entry(202);   // DR202-DR205: AT01-AT04

CString Tenths(float degrees)
{
    CString text;
    text.Format("%4.1f", degrees);
    return text;
}

// Tenths of a degree, rounded away from zero by a tenth of a tenth.
int TenthsOf(float degrees)
{
    return degrees >= 0.0f ? int(degrees * 10.0f + 0.1f) : int(degrees * 10.0f - 0.1f);
}

// The relay keeps a temperature as degrees x 1.8 + 320, to the nearest
// whole number.
int RegisterForm(float degrees)
{
    return int(std::lround(double(degrees) * 1.8 + 320.0));
}

} // namespace

BEGIN_MESSAGE_MAP(CAnalogTempToolDlg, CDialog)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_EDIT2, IDC_ATOOL_EDIT4, OnEditChange)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_EDIT1, IDC_ATOOL_EDIT1, OnEditChange)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CAnalogTempToolDlg::CAnalogTempToolDlg() : CDialog(IDD)
{
}

BOOL CAnalogTempToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int k = 0; k < kChannels; ++k) {
        m_edits[k].SubclassDlgItem(kEdits[k], this);
        m_edits[k].m_rule.SetMask("###.#");
        m_edits[k].SetWindowText("000.0");
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_ATOOL_SLIDER1 + k)))
            slider->SetRange(0, kMaxPosition);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ATOOL_SPIN1 + k)))
            spin->SetRange32(0, kMaxPosition);
        ShowPosition(*this, IDC_ATOOL_SLIDER1 + k, IDC_ATOOL_SPIN1 + k, kZeroPosition);
    }
    m_bReady = 1;
    return TRUE;
}

void CAnalogTempToolDlg::SetChannelValue(int channel, float degrees)
{
    if (channel < 0 || channel >= kChannels)
        return;
    SetDlgItemText(kEdits[channel], Tenths(degrees));
    ShowPosition(*this, IDC_ATOOL_SLIDER1 + channel, IDC_ATOOL_SPIN1 + channel,
                 int(degrees * 10.0f + 0.0001f) + kZeroPosition);
}

void CAnalogTempToolDlg::ApplyChannel(int channel, float degrees)
{
    if (!m_pView || channel < 0 || channel >= kChannels)
        return;
    CTamblePCView& view = *m_pView;
    const int tenths = TenthsOf(degrees);
    view.m_nAtValue[channel] = tenths;
    view.m_nDeviceData[kRegisterFirst + channel] = RegisterForm(degrees);
    CString name;
    name.Format("AT%02X", channel + 1);
    if (auto* at = dynamic_cast<CAT*>(view.m_Items.FindByName(name)))
        at->m_nCurrent = tenths;
    view.Invalidate(FALSE);
}

// Every typed value within the range is applied, 0 degrees as well.
void CAnalogTempToolDlg::OnEditChange(UINT id)
{
    const int k = ChannelOfControl(kEdits, kChannels, int(id));
    if (!m_bReady || k < 0)
        return;
    const float degrees = ControlNumber(*this, int(id));
    if (degrees < kLowest - kTolerance || degrees > kHighest + kTolerance) {
        ShowKeptValue(k);
        return;
    }
    m_afValue[k] = degrees;
    ShowPosition(*this, IDC_ATOOL_SLIDER1 + k, IDC_ATOOL_SPIN1 + k,
                 int(degrees * 10.0f + kZeroPosition + 0.01f));
    ApplyChannel(k, degrees);
}

void CAnalogTempToolDlg::ShowKeptValue(int channel)
{
    m_bReady = 0;
    SetDlgItemText(kEdits[channel], Tenths(m_afValue[channel]));
    m_bReady = 1;
}

void CAnalogTempToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int k = ScrollSourceId(pScrollBar) - IDC_ATOOL_SLIDER1;
    if (k < 0 || k >= kChannels)
        return;
    const float tracked = float(int(nPos) - kZeroPosition) * 0.1f;
    SetChannelValue(k, ScrolledValue(nSBCode, m_afValue[k], tracked, 1.0f, kLowest, kHighest));
}

void CAnalogTempToolDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int k = ScrollSourceId(pScrollBar) - IDC_ATOOL_SPIN1;
    if (nSBCode != SB_THUMBPOSITION || k < 0 || k >= kChannels)
        return;
    SetDlgItemText(kEdits[k], Tenths(float(int(nPos) - kZeroPosition) * 0.1f));
}
