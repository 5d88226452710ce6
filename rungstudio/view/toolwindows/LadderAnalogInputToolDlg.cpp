/*
 * Moves voltages between the view's arrays and the shared channel controls, which handle editing
 * and scrolling and hand their results back through StoreChannel and ShowScrolledChannel.
 * SetChannelValue only writes to the view and touches no control, while ShowChannel fills the
 * registers first and then the controls. The scale choice is kept in the view, and ArrangeForScale
 * copies it from there into the window and the channels.
 */
#include "view/toolwindows/CLadderAnalogInputToolDlg.h"

#include "toolwindows/ToolScrolling.h"
#include "view/CQM5LADDERView.h"

#include "ui/controls/CScrollBar.h"

#include "rungstudio_sim_tool_ids.h"

#include <algorithm>

namespace {

const int kFirstChannel = 4;            // channel 0 of the tool is A05
const int kFirstRawRegister = 0xEC;     // EC-EF: raw counts of A05-A08
const int kFirstScaledRegister = 0xE4;  // E4-E7: second-scale hundredths
const int kMaxScaled = 2000;

} // namespace

BEGIN_MESSAGE_MAP(CLadderAnalogInputToolDlg, CDialog)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_EDIT2, IDC_ATOOL_EDIT4, OnVoltsChange)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_EDIT1, IDC_ATOOL_EDIT1, OnVoltsChange)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_SCALE_EDIT1, IDC_ATOOL_SCALE_EDIT4, OnScaleChange)
    ON_BN_CLICKED(IDC_ATOOL_SCALE_BUTTON, OnToggleScale)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

BOOL CLadderAnalogInputToolDlg::OnInitDialog()
{
    // The channels are set up before the scale is arranged, and the scale before values are shown.
    // ShowViewValues runs here outside monitoring too, unlike in RefreshFromView, so a new window
    // opens with what the view holds.
    CDialog::OnInitDialog();
    m_channels.Init();
    ArrangeForScale();
    ShowViewValues();
    return TRUE;
}

void CLadderAnalogInputToolDlg::ArrangeForScale()
{
    m_bAltScale = m_pView ? m_pView->m_bAnalogAltScale : 0;
    m_channels.m_bSecondScale = m_bAltScale;
    const BOOL locked = m_pView && m_pView->m_bMonitoring;
    m_channels.ArrangeForScale(m_bAltScale ? IDS_LADDER_SCALE_HIDE : IDS_LADDER_SCALE_SHOW, locked);
}

// Only a monitored relay's values come again: the simulation's are the
// user's, who may be typing one.
void CLadderAnalogInputToolDlg::RefreshFromView()
{
    if (m_pView && m_pView->m_bMonitoring)
        ShowViewValues();
}

void CLadderAnalogInputToolDlg::ShowViewValues()
{
    if (!m_pView || !GetSafeHwnd())
        return;
    for (int c = 0; c < kChannels; ++c)
        ShowChannel(c, m_pView->m_fAnalogIn[kFirstChannel + c]);
}

void CLadderAnalogInputToolDlg::OnToggleScale()
{
    // The view's flag is flipped, not m_bAltScale, because ArrangeForScale overwrites the member
    // from the view.
    if (m_pView)
        m_pView->m_bAnalogAltScale = !m_pView->m_bAnalogAltScale;
    ArrangeForScale();
}

void CLadderAnalogInputToolDlg::SetChannelValue(int channel, float volts)
{
    if (!m_pView || channel < 0 || channel >= kChannels)
        return;
    m_pView->m_fAnalogIn[kFirstChannel + channel] = volts;
    // Register numbers count from 1, so EC lies at index EB. The added half rounds to the nearest
    // count: 5.00 V gives 2048.
    m_pView->m_DRValues[kFirstRawRegister - 1 + channel][0] = int(volts * 409.6f + 0.5f);
    m_pView->Invalidate();
}

void CLadderAnalogInputToolDlg::ShowChannel(int channel, float volts)
{
    if (!m_pView || channel < 0 || channel >= kChannels)
        return;
    const int hundredths = AnalogToolPosition(volts);
    m_pView->m_DRValues[kFirstRawRegister - 1 + channel][0] = hundredths * 4096 / 1000;
    // Held at 2000: 2.50 V gives 1000, and from 5.00 V upward the register stays at 2000.
    m_pView->m_DRValues[kFirstScaledRegister - 1 + channel][0] = std::min(hundredths * 4, kMaxScaled);
    m_channels.ShowVolts(channel, volts);
}

void CLadderAnalogInputToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_channels.OnHScroll(nSBCode, nPos, pScrollBar);
}

void CLadderAnalogInputToolDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_channels.OnVScroll(nSBCode, nPos, pScrollBar);
}
