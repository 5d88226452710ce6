#pragma once
// The temperature tool of the ladder view: AT01 to AT04 on the shared
// channels. A value goes into the view's temperatures, their tenths and,
// while the data registers are unsigned, CA to CD in tenths of a degree
// Fahrenheit. The window starts at 0.0 on every channel; while a relay is
// monitored it shows the relay's values.
#include "view/toolwindows/CLadderToolDlg.h"

#include "toolwindows/CAnalogTempChannels.h"

class CScrollBar;

class CLadderAnalogTempToolDlg : public CLadderToolDlg, private CAnalogTempWindow {
public:
    enum { IDD = IDD_ANALOG_TEMP_TOOL };
    static constexpr int kChannels = CAnalogTempChannels::kChannels;

    CLadderAnalogTempToolDlg() : CLadderToolDlg(IDD) {}

    BOOL OnInitDialog() override;
    void RefreshFromView() override;

    void SetChannelValue(int channel, float degrees) { m_channels.SetChannelValue(channel, degrees); }
    void StoreTemperature(int channel, float degrees);

protected:
    void OnEditChange(UINT id) { m_channels.OnEditChange(id); }
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void StoreChannel(int channel, float degrees) override { StoreTemperature(channel, degrees); }

    CAnalogTempChannels m_channels{*this, *this};
};
