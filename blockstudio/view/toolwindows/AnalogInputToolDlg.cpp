/*
 * Carries the tool's four voltages into the simulation. Scrolling and typing go to the shared
 * channels object, which calls back through StoreChannel into ApplyChannel. The view holds the
 * voltages and the scale choice, so a window created anew shows the state last left there.
 */
#include "view/toolwindows/CAnalogInputToolDlg.h"

#include "blocks/CAinput.h"
#include "view/CTamblePCView.h"
#include "view/simulation/RelayRegisters.h"
#include "toolwindows/ToolScrolling.h"

#include "ui/controls/CScrollBar.h"

namespace {

const int kRawCountFirst = RelayRegisters::Entry(236);   // DR236-DR239: raw counts of Ai05-Ai08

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
    // m_pView has to be set before the window is created, or the scale choice and voltages of the
    // view are not picked up here.
    CDialog::OnInitDialog();
    m_channels.Init();
    m_channels.m_bSecondScale = m_pView ? m_pView->m_bAnalogToolSecondScale : 0;
    ShowScale();
    return TRUE;
}

void CAnalogInputToolDlg::ShowScale()
{
    m_channels.ArrangeForScale(m_channels.m_bSecondScale ? IDS_SCALE_HIDE : IDS_SCALE_SHOW, FALSE);
    // Without a view the channels' own values are shown again.
    for (int k = 0; k < kChannels; ++k)
        SetChannelValue(k, m_pView ? m_pView->m_fAnalogIn[kFirstChannel + k] : m_channels.m_afValue[k]);
}

void CAnalogInputToolDlg::ApplyChannel(int channel, float volts)
{
    if (!m_pView || channel < 0 || channel >= kChannels)
        return;
    CTamblePCView& view = *m_pView;
    view.m_fAnalogIn[kFirstChannel + channel] = volts;
    CString name;
    // Tool channel 0 gives "Ai05". A diagram without that block still gets the channel voltage and
    // the raw count.
    name.Format("Ai%02X", kFirstChannel + channel + 1);
    if (auto* input = dynamic_cast<CAinput*>(view.m_Items.FindByName(name)))
        input->m_fValue = volts;
    // 10 V corresponds to 4096 counts, and adding 0.5 rounds to the nearest: 9.8 V gives 4014.08
    // and is stored as 4014.
    view.m_nDeviceData[kRawCountFirst + channel] = int(volts * 409.6f + 0.5f);
    view.Invalidate(FALSE);
}

void CAnalogInputToolDlg::OnScaleButton()
{
    m_channels.m_bSecondScale = !m_channels.m_bSecondScale;
    if (m_pView)
        m_pView->m_bAnalogToolSecondScale = m_channels.m_bSecondScale;
    ShowScale();
}

void CAnalogInputToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_channels.OnHScroll(nSBCode, nPos, pScrollBar);
}

void CAnalogInputToolDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_channels.OnVScroll(nSBCode, nPos, pScrollBar);
}
