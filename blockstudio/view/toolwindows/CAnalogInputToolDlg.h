#pragma once
// BlockStudio's analog input tool: the inputs Ai05 to Ai08 (analog channels
// 5 to 8) on the shared channels; each value goes to the simulation's
// channel, its Ai block and the raw converter count in DR236 + channel.
#include "toolwindows/CAnalogInputChannels.h"

#include "ui/CDialog.h"

#include "fbd_sim_tool_ids.h"

class CScrollBar;
class CTamblePCView;

class CAnalogInputToolDlg : public CDialog, private CAnalogInputWindow {
public:
    enum { IDD = IDD_ANALOG_INPUT_TOOL };
    static constexpr int kChannels = CAnalogInputChannels::kChannels;
    static constexpr int kFirstChannel = 4;   // channel 0 of the tool is analog channel 5

    CAnalogInputToolDlg();

    // The voltage edit shows the value ("%4.2f"); slider and spin its
    // position.
    void SetChannelValue(int channel, float volts) { m_channels.ShowVolts(channel, volts); }
    // Hands the value to the simulation.
    void ApplyChannel(int channel, float volts);
    BOOL OnInitDialog() override;

    CTamblePCView* m_pView = nullptr;

protected:
    void OnVoltsChange(UINT id) { m_channels.OnVoltsChange(id); }
    void OnScaleChange(UINT id) { m_channels.OnScaleChange(id); }
    void OnScaleButton();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void StoreChannel(int channel, float volts) override { ApplyChannel(channel, volts); }
    void ShowScrolledChannel(int channel, float volts) override { SetChannelValue(channel, volts); }
    // Labels, enabled controls, button caption and width for the scale.
    void ShowScale();

    CAnalogInputChannels m_channels{*this, *this};
};
