#include "view/toolwindows/CLadderAnalogTempToolDlg.h"

#include "toolwindows/ToolScrolling.h"
#include "view/CQM5LADDERView.h"

#include "ui/controls/CScrollBar.h"

#include <algorithm>

namespace {

const int kFirstRegister = 0xCA;   // CA-CD: AT01-AT04 while unsigned

// Tenths of a degree Celsius as the relay's tenths of a degree Fahrenheit
// less 32; nothing below 0.
int UnsignedRegisterValue(int tenths)
{
    return std::max((tenths - 100) * 9 / 5 + 500, 0);
}

} // namespace

BEGIN_MESSAGE_MAP(CLadderAnalogTempToolDlg, CDialog)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_EDIT2, IDC_ATOOL_EDIT4, OnEditChange)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_ATOOL_EDIT1, IDC_ATOOL_EDIT1, OnEditChange)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

BOOL CLadderAnalogTempToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_channels.Init();
    return TRUE;
}

// Only a monitored relay's values are shown: the simulation's stay where
// the user left them.
void CLadderAnalogTempToolDlg::RefreshFromView()
{
    if (!m_pView || !GetSafeHwnd() || !m_pView->m_bMonitoring)
        return;
    for (int c = 0; c < kChannels; ++c)
        SetChannelValue(c, m_pView->m_fTempIn[c]);
}

void CLadderAnalogTempToolDlg::StoreTemperature(int channel, float degrees)
{
    if (!m_pView || channel < 0 || channel >= kChannels)
        return;
    CQM5LADDERView& view = *m_pView;
    view.m_fTempIn[channel] = degrees;
    const int tenths = TemperatureTenths(degrees);
    view.m_anTempRaw[channel] = tenths;
    if (!view.m_bSignedValues)
        view.m_DRValues[kFirstRegister - 1 + channel][0] = UnsignedRegisterValue(tenths);
    view.Invalidate();
}

void CLadderAnalogTempToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_channels.OnHScroll(nSBCode, nPos, pScrollBar);
}

void CLadderAnalogTempToolDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_channels.OnVScroll(nSBCode, nPos, pScrollBar);
}
