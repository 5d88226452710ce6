/*
 * Carries the tool's four temperatures into the simulation in two forms. The shared channels
 * object handles edits and scrolling and calls back through StoreChannel into ApplyChannel, which
 * writes tenths to the view's table and the block, and the scaled form to the device data.
 */
#include "view/toolwindows/CAnalogTempToolDlg.h"

#include "blocks/CAT.h"
#include "view/CTamblePCView.h"
#include "view/simulation/RelayRegisters.h"
#include "toolwindows/ToolScrolling.h"

#include "ui/controls/CScrollBar.h"

#include <cmath>

namespace {

const int kRegisterFirst = RelayRegisters::Entry(202);   // DR202-DR205: AT01-AT04

// The relay keeps a temperature as degrees x 1.8 + 320, to the nearest
// whole number.
int RegisterForm(float degrees)
{
    // 25.0 degrees give 45 + 320 = 365. lround also rounds negative results to the nearest, where
    // a cast alone would cut towards zero.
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
    m_channels.Init();
    return TRUE;
}

void CAnalogTempToolDlg::ApplyChannel(int channel, float degrees)
{
    // Without a view there is nowhere to store the value, and the index check keeps the table
    // writes in range.
    if (!m_pView || channel < 0 || channel >= kChannels)
        return;
    CTamblePCView& view = *m_pView;
    const int tenths = TemperatureTenths(degrees);
    view.m_nAtValue[channel] = tenths;
    view.m_nDeviceData[kRegisterFirst + channel] = RegisterForm(degrees);
    CString name;
    name.Format("AT%02X", channel + 1);
    // With no such block in the diagram, the table and the register are still updated.
    if (auto* at = dynamic_cast<CAT*>(view.m_Items.FindByName(name)))
        at->m_nCurrent = tenths;
    view.Invalidate(FALSE);
}

void CAnalogTempToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_channels.OnHScroll(nSBCode, nPos, pScrollBar);
}

void CAnalogTempToolDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_channels.OnVScroll(nSBCode, nPos, pScrollBar);
}
