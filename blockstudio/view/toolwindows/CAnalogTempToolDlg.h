#pragma once
// BlockStudio's temperature tool: AT01 to AT04 on the shared channels. Its
// window lives as long as the view; its values survive hiding. Each value
// goes to the AT tables, the AT block and DR202 + channel in the relay's
// register form.
#include "toolwindows/CAnalogTempChannels.h"

#include "ui/CDialog.h"

#include "fbd_sim_tool_ids.h"

class CScrollBar;
class CTamblePCView;

class CAnalogTempToolDlg : public CDialog, private CAnalogTempWindow {
public:
    enum { IDD = IDD_ANALOG_TEMP_TOOL };
    static constexpr int kChannels = CAnalogTempChannels::kChannels;

    CAnalogTempToolDlg();

    // The edit shows the value ("%4.1f"); slider and spin its position.
    void SetChannelValue(int channel, float degrees) { m_channels.SetChannelValue(channel, degrees); }
    // Hands the value to the simulation.
    void ApplyChannel(int channel, float degrees);
    BOOL OnInitDialog() override;

    CTamblePCView* m_pView = nullptr;

protected:
    void OnEditChange(UINT id) { m_channels.OnEditChange(id); }
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void StoreChannel(int channel, float degrees) override { ApplyChannel(channel, degrees); }

    CAnalogTempChannels m_channels{*this, *this};
};
