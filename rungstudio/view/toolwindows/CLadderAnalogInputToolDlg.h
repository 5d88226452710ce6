#pragma once
// The analog input tool of the ladder view: A05 to A08 on the shared
// channels, in volts or in the second scale of four times the voltage. A
// value goes into the view's voltages and raw counts (EC-EF); a value the
// slider or the view shows also into the second-scale registers (E4-E7).
// While a relay is monitored every control is disabled and the window shows
// the relay's values.
#include "view/toolwindows/CLadderToolDlg.h"

#include "toolwindows/CAnalogInputChannels.h"

class CScrollBar;

class CLadderAnalogInputToolDlg : public CLadderToolDlg, private CAnalogInputWindow {
public:
    enum { IDD = IDD_ANALOG_INPUT_TOOL };
    static constexpr int kChannels = CAnalogInputChannels::kChannels;

    CLadderAnalogInputToolDlg() : CLadderToolDlg(IDD) {}

    BOOL OnInitDialog() override;
    // While monitoring, the relay's voltages the view holds shown again.
    void RefreshFromView() override;

    // The voltage and its raw count into the view.
    void SetChannelValue(int channel, float volts);
    // A value from the slider or the view: its raw count and second-scale
    // value into the view, and shown (which stores it as typed).
    void ShowChannel(int channel, float volts);

    int m_bAltScale = 0;

protected:
    void OnVoltsChange(UINT id) { m_channels.OnVoltsChange(id); }
    void OnScaleChange(UINT id) { m_channels.OnScaleChange(id); }
    void OnToggleScale();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void StoreChannel(int channel, float volts) override { SetChannelValue(channel, volts); }
    void ShowScrolledChannel(int channel, float volts) override { ShowChannel(channel, volts); }
    // Labels, enabled controls, caption and width for the view's scale.
    void ArrangeForScale();
    void ShowViewValues();

    CAnalogInputChannels m_channels{*this, *this};
};
