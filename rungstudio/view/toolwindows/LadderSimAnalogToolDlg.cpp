/*
 * Keeps four voltages and the on or off states of their inputs in step between the controls and
 * the view. Typing, scrolling, the buttons and SwitchChannel all end in StoreChannelValue, which
 * writes voltage, raw count and input state to the view and refreshes the I/O status tool. The
 * state comes from m_abDigital, so UpdateChannelIndicator or SwitchChannel has to settle it before
 * the store. Positions are whole hundredths of a volt throughout.
 */
#include "view/toolwindows/CLadderSimAnalogToolDlg.h"

#include "document/CQM5LADDERDoc.h"
#include "toolwindows/ToolScrolling.h"
#include "view/CQM5LADDERView.h"

#include "ui/controls/CScrollBar.h"
#include "ui/controls/CSliderCtrl.h"
#include "ui/controls/CSpinButtonCtrl.h"

namespace {

const int kMaxPosition = 999;
const float kMaxVolts = 9.99f;
const float kOnVolts = 9.8f;
const float kOffVolts = 4.99f;
const int kOnFrom = 980;
const int kOffBelow = 500;
const int kWideFlag = 0x10;
const int kFirstSharedInput = 8;       // channel c is input I09 + c
const int kFirstRawRegister = 0xE8;    // E8-EB: raw counts of A01-A04
const COLORREF kOffLit = RGB(220, 72, 64);

int PositionOf(float volts)
{
    // The cast truncates, and the 0.1 lifts products that float arithmetic leaves just below a
    // whole number, so 4.99 V gives 499. It does not round: 4.995 V is also 499.
    return int(volts * 100.0f + 0.1f);
}

} // namespace

BEGIN_MESSAGE_MAP(CLadderSimAnalogToolDlg, CDialog)
    ON_TOOL_EDIT_CHANGE_RANGE(IDC_LSA_EDIT_FIRST, IDC_LSA_EDIT_FIRST + 3, OnEditChange)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

BOOL CLadderSimAnalogToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int c = 0; c < kChannels; ++c) {
        m_edits[c].SubclassDlgItem(IDC_LSA_EDIT_FIRST + c, this);
        m_edits[c].m_rule.SetMask("#.##");
        // Buttons lie in pairs, ON at the even index and OFF at the odd one after it; the ids
        // follow the same pattern.
        m_buttons[2 * c].SubclassDlgItem(IDC_LSA_ON_FIRST + 2 * c, this);
        m_buttons[2 * c + 1].SubclassDlgItem(IDC_LSA_ON_FIRST + 2 * c + 1, this);
        m_buttons[2 * c + 1].m_crLit = kOffLit;
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_LSA_SLIDER_FIRST + c)))
            slider->SetRange(0, kMaxPosition);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_LSA_SPIN_FIRST + c)))
            spin->SetRange32(0, kMaxPosition);
    }
    PlaceAndFitToModel();
    return TRUE;
}

void CLadderSimAnalogToolDlg::PlaceAndFitToModel()
{
    if (!m_pView)
        return;
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    const CQM5LADDERDoc* document = m_pView->GetDocument();
    // Half the client area is taken off while the frame stays whole: a window 300 high with a
    // client area of 260 becomes 170.
    const int height = document && !(document->m_nModelCode & kWideFlag) ? window.Height() - client.Height() / 2
                                                                          : window.Height();
    const CToolWindowRects& places = m_pView->m_rcToolWindow;
    // Only position and width come from the remembered place. The height is worked out from the
    // newly made window, so reopening does not halve it again.
    const CRect& place = places.IsRemembered(CToolWindowRects::SimAnalogTool)
        ? places.GetRect(CToolWindowRects::SimAnalogTool)
        : window;
    MoveWindow(place.left, place.top, place.Width(), height);
}

void CLadderSimAnalogToolDlg::RefreshFromView()
{
    if (!m_pView)
        return;
    // Voltage and state are both loaded before anything is shown, since the hysteresis needs the
    // old state: at 7.00 V the input may be either on or off.
    for (int c = 0; c < kChannels; ++c) {
        m_afVolts[c] = m_pView->m_fAnalogIn[c];
        m_abDigital[c] = m_pView->m_IState[kFirstSharedInput + c];
    }
    for (int c = 0; c < kChannels; ++c) {
        UpdateChannelIndicator(c, PositionOf(m_afVolts[c]));
        SetChannelValue(c, m_afVolts[c]);
    }
}

void CLadderSimAnalogToolDlg::SetChannelValue(int channel, float volts)
{
    if (channel < 0 || channel >= kChannels)
        return;
    // Setting an edit's text can raise its change notice, and OnEditChange then records the
    // voltage and state; this method itself leaves m_afVolts alone.
    CString text;
    text.Format("%.2f", volts);
    SetDlgItemText(IDC_LSA_EDIT_FIRST + channel, text);
    ShowPosition(*this, IDC_LSA_SLIDER_FIRST + channel, IDC_LSA_SPIN_FIRST + channel, PositionOf(volts));
}

void CLadderSimAnalogToolDlg::StoreChannelValue(int channel, float volts)
{
    if (!m_pView || channel < 0 || channel >= kChannels)
        return;
    CQM5LADDERView& view = *m_pView;
    view.m_fAnalogIn[channel] = volts;
    // Register E8 is at index E7, as numbers count from 1. The half rounds: 9.99 V gives 4092.
    view.m_DRValues[kFirstRawRegister - 1 + channel][0] = int(volts * 409.6f + 0.5f);
    view.m_IState[kFirstSharedInput + channel] = m_abDigital[channel];
    if (view.m_pIoStatusDlg && view.m_pIoStatusDlg->GetSafeHwnd())
        view.m_pIoStatusDlg->RefreshFromView();
    view.Invalidate();
}

void CLadderSimAnalogToolDlg::UpdateChannelIndicator(int channel, int hundredths)
{
    if (channel < 0 || channel >= kChannels)
        return;
    int& state = m_abDigital[channel];
    // From 500 to 979 the state stays as it was. An input switched on at 9.80 V is still on at
    // 5.00 V and goes off at 4.99 V.
    if (state && hundredths < kOffBelow)
        state = 0;
    else if (!state && hundredths >= kOnFrom)
        state = 1;
    ShowIndicator(channel);
}

void CLadderSimAnalogToolDlg::SwitchChannel(int channel, int on)
{
    if (channel < 0 || channel >= kChannels)
        return;
    // Set before the click, because the store it leads to copies this state to the view. The
    // button's voltage lies on the matching side of the hysteresis, so the state is not turned
    // back.
    m_abDigital[channel] = on ? 1 : 0;
    // The OFF button of a channel follows its ON button.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LSA_ON_FIRST + 2 * channel + (on ? 0 : 1), BN_CLICKED), 0);
}

void CLadderSimAnalogToolDlg::ShowIndicator(int channel)
{
    // Until OnInitDialog has attached the buttons there is nothing to light, but the state has
    // already been updated.
    if (!m_buttons[2 * channel].GetSafeHwnd())
        return;
    m_buttons[2 * channel].SetOn(m_abDigital[channel]);
    m_buttons[2 * channel + 1].SetOn(!m_abDigital[channel]);
}

void CLadderSimAnalogToolDlg::OnEditChange(UINT id)
{
    const int c = int(id) - IDC_LSA_EDIT_FIRST;
    const int hundredths = PositionOf(ControlNumber(*this, int(id)));
    // The voltage is rebuilt from the whole hundredths, so that edit, slider and stored value
    // agree. The edit's own text is not rewritten, which would disturb typing.
    m_afVolts[c] = float(hundredths) * 0.01f;
    ShowPosition(*this, IDC_LSA_SLIDER_FIRST + c, IDC_LSA_SPIN_FIRST + c, hundredths);
    UpdateChannelIndicator(c, hundredths);
    StoreChannelValue(c, m_afVolts[c]);
}

BOOL CLadderSimAnalogToolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // Everything but a click on the eight buttons goes to the base class, including the edits'
    // change notices.
    if (HIWORD(wParam) != BN_CLICKED || id < IDC_LSA_ON_FIRST || id > IDC_LSA_LAST)
        return CDialog::OnCommand(wParam, lParam);
    // Two ids per channel: offset 5 is channel 2 and, being odd, its OFF button.
    const int c = (id - IDC_LSA_ON_FIRST) / 2;
    const float volts = (id - IDC_LSA_ON_FIRST) % 2 == 0 ? kOnVolts : kOffVolts;
    SetChannelValue(c, volts);
    StoreChannelValue(c, volts);
    return TRUE;
}

void CLadderSimAnalogToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int c = ScrollSourceId(pScrollBar) - IDC_LSA_SLIDER_FIRST;
    if (c < 0 || c >= kChannels)
        return;
    // Slider positions are hundredths, so 450 stands for 4.50 V; the current voltage is passed
    // along for scroll codes that carry no position.
    const float volts = ScrolledValue(nSBCode, m_afVolts[c], float(nPos) * 0.01f, 1.0f, 0.0f, kMaxVolts);
    SetChannelValue(c, volts);
    StoreChannelValue(c, volts);
}

void CLadderSimAnalogToolDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int c = ScrollSourceId(pScrollBar) - IDC_LSA_SPIN_FIRST;
    // A spin button reports its new position with SB_THUMBPOSITION; the SB_ENDSCROLL that follows
    // is ignored, so one step stores once here.
    if (nSBCode != SB_THUMBPOSITION || c < 0 || c >= kChannels)
        return;
    const float volts = float(nPos) * 0.01f;
    SetChannelValue(c, volts);
    StoreChannelValue(c, volts);
}
