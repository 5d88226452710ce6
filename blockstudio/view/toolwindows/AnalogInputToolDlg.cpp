#include "view/toolwindows/CAnalogInputToolDlg.h"

#include "blocks/CAinput.h"
#include "view/CTamblePCView.h"
#include "view/simulation/RelayRegisters.h"
#include "toolwindows/ToolScrolling.h"

#include "ui/controls/CScrollBar.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"

namespace {

const int kVoltsEdits[CAnalogInputToolDlg::kChannels] = {IDC_ATOOL_EDIT1, IDC_ATOOL_EDIT2, IDC_ATOOL_EDIT3,
                                                         IDC_ATOOL_EDIT4};
const int kMaxPosition = 999;
const float kMaxVolts = 9.99f;
const float kScaleFactor = 4.0f;
const float kMaxScaled = 39.96f;
const int kRawCountFirst = RelayRegisters::Entry(236);   // DR236-DR239: raw counts of Ai05-Ai08

int PositionOf(float volts)
{
    return int(volts * 100.0f + 0.0001f);
}

CString Hundredths(float value)
{
    CString text;
    text.Format("%4.2f", value);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CAnalogInputToolDlg, CDialog)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_EDIT2, IDC_ATOOL_EDIT4, OnVoltsChange)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_EDIT1, IDC_ATOOL_EDIT1, OnVoltsChange)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_SCALE_EDIT1, IDC_ATOOL_SCALE_EDIT4, OnScaleChange)
    ON_BN_CLICKED(IDC_ATOOL_SCALE_BUTTON, OnScaleButton)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CAnalogInputToolDlg::CAnalogInputToolDlg() : CDialog(IDD)
{
}

BOOL CAnalogInputToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The initial texts below must not count as typed on either scale.
    m_bSecondScale = 0;
    CRect window, client, mark;
    GetWindowRect(&window);
    GetClientRect(&client);
    if (CWnd* narrowMark = GetDlgItem(IDC_ATOOL_NARROW_MARK)) {
        narrowMark->GetWindowRect(&mark);
        ScreenToClient(&mark);
    }
    m_nFullWidth = window.Width();
    m_nNarrowWidth = mark.left + window.Width() - client.Width();
    for (int k = 0; k < kChannels; ++k) {
        m_voltEdits[k].SubclassDlgItem(kVoltsEdits[k], this);
        m_voltEdits[k].m_rule.SetMask("#.##");
        m_scaleEdits[k].SubclassDlgItem(IDC_ATOOL_SCALE_EDIT1 + k, this);
        m_scaleEdits[k].m_rule.SetMask("##.##");
        m_scaleEdits[k].SetWindowText("00.00");
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_ATOOL_SLIDER1 + k)))
            slider->SetRange(0, kMaxPosition);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ATOOL_SPIN1 + k)))
            spin->SetRange32(0, kMaxPosition);
    }
    m_bSecondScale = m_pView ? m_pView->m_bAnalogToolSecondScale : 0;
    ShowScale();
    return TRUE;
}

void CAnalogInputToolDlg::ShowScale()
{
    const BOOL second = m_bSecondScale != 0;
    for (int k = 0; k < kChannels; ++k) {
        GetDlgItem(IDC_ATOOL_SCALE_LABEL1 + k)->ShowWindow(second ? SW_SHOW : SW_HIDE);
        GetDlgItem(kVoltsEdits[k])->EnableWindow(!second);
        GetDlgItem(IDC_ATOOL_SPIN1 + k)->EnableWindow(!second);
        GetDlgItem(IDC_ATOOL_SLIDER1 + k)->EnableWindow(!second);
    }
    CString caption;
    caption.LoadString(second ? IDS_SCALE_HIDE : IDS_SCALE_SHOW);
    SetDlgItemText(IDC_ATOOL_SCALE_BUTTON, caption);
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, second ? m_nFullWidth : m_nNarrowWidth, window.Height());
    for (int k = 0; k < kChannels; ++k)
        SetChannelValue(k, m_pView ? m_pView->m_fAnalogIn[kFirstChannel + k] : m_afValue[k]);
}

void CAnalogInputToolDlg::SetChannelValue(int channel, float volts)
{
    if (channel < 0 || channel >= kChannels)
        return;
    m_afValue[channel] = volts;
    SetDlgItemText(kVoltsEdits[channel], Hundredths(volts));
    ShowPosition(*this, IDC_ATOOL_SLIDER1 + channel, IDC_ATOOL_SPIN1 + channel, PositionOf(volts));
}

void CAnalogInputToolDlg::ApplyChannel(int channel, float volts)
{
    if (!m_pView || channel < 0 || channel >= kChannels)
        return;
    CTamblePCView& view = *m_pView;
    view.m_fAnalogIn[kFirstChannel + channel] = volts;
    CString name;
    name.Format("Ai%02X", kFirstChannel + channel + 1);
    if (auto* input = dynamic_cast<CAinput*>(view.m_Items.FindByName(name)))
        input->m_fValue = volts;
    view.m_nDeviceData[kRawCountFirst + channel] = int(volts * 409.6f + 0.5f);
    view.Invalidate(FALSE);
}

void CAnalogInputToolDlg::OnVoltsChange(UINT id)
{
    const int k = ChannelOfControl(kVoltsEdits, kChannels, int(id));
    if (k < 0)
        return;
    const float volts = ControlNumber(*this, int(id));
    m_afValue[k] = volts;
    ShowPosition(*this, IDC_ATOOL_SLIDER1 + k, IDC_ATOOL_SPIN1 + k, PositionOf(volts));
    if (!m_bSecondScale && volts * kScaleFactor != 0.0f) {
        CString scaled = Hundredths(volts * kScaleFactor);
        if (scaled.GetLength() < 5)
            scaled = "0" + scaled;
        SetDlgItemText(IDC_ATOOL_SCALE_EDIT1 + k, scaled);
    }
    ApplyChannel(k, volts);
}

void CAnalogInputToolDlg::OnScaleChange(UINT id)
{
    if (!m_bSecondScale)
        return;
    const int k = int(id) - IDC_ATOOL_SCALE_EDIT1;
    float scaled = ControlNumber(*this, int(id));
    if (scaled > kMaxScaled) {
        scaled = kMaxScaled;
        SetDlgItemText(int(id), Hundredths(kMaxScaled));
    }
    const float volts = scaled / kScaleFactor;
    SetChannelValue(k, volts);
    ApplyChannel(k, volts);
}

void CAnalogInputToolDlg::OnScaleButton()
{
    m_bSecondScale = !m_bSecondScale;
    if (m_pView)
        m_pView->m_bAnalogToolSecondScale = m_bSecondScale;
    ShowScale();
}

void CAnalogInputToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int k = ScrollSourceId(pScrollBar) - IDC_ATOOL_SLIDER1;
    if (k < 0 || k >= kChannels)
        return;
    SetChannelValue(k, ScrolledValue(nSBCode, m_afValue[k], float(nPos) * 0.01f, 1.0f, 0.0f, kMaxVolts));
}

void CAnalogInputToolDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int k = ScrollSourceId(pScrollBar) - IDC_ATOOL_SPIN1;
    if (nSBCode != SB_THUMBPOSITION || k < 0 || k >= kChannels)
        return;
    SetDlgItemText(kVoltsEdits[k], Hundredths(float(nPos) * 0.01f));
}
