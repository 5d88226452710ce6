#pragma once
// The analog channels tool: sets the simulated voltages of analog channels
// 1 to 4 with an edit, a spin button, a slider and two preset buttons each.
// Each channel also drives the digital input I09 + channel with hysteresis
// (on from 9.80 V, off below 5.00 V), shown by a pair of lamps. Values and
// lamp states live in this object and survive hiding the window.
#include "toolwindows/CLampButton.h"

#include "edits/CMaskedEdit.h"
#include "ui/CDialog.h"

#include "fbd_sim_tool_ids.h"

class CScrollBar;
class CTamblePCView;

class CSimAnalogToolDlg : public CDialog {
public:
    enum { IDD = IDD_SIM_ANALOG_TOOL };
    static constexpr int kChannels = 4;
    static constexpr int kOnPosition = 980;    // 9.80 V turns the input on
    static constexpr int kOffPosition = 500;   // below 5.00 V turns it off

    CSimAnalogToolDlg();

    // The edit shows the value ("%.2f"); spin and slider its position.
    void SetChannelValue(int channel, float value);
    // The hysteresis of the channel's digital input at the position
    // (volts x 100), shown by its lamps.
    void UpdateChannelIndicator(int channel, int position);
    // Hands the value and the input state to the simulation.
    void ApplyChannel(int channel, float value);
    BOOL OnInitDialog() override;

    float m_afValue[kChannels] = {};   // volts
    int m_anIndicator[kChannels] = {}; // digital input states
    CTamblePCView* m_pView = nullptr;

protected:
    void OnEditChange(UINT id);
    void OnPreset(UINT id);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void ShowIndicator(int channel);
    void FitToModel();

    CMaskedEdit m_edits[kChannels];
    CLampButton m_lamps[2 * kChannels];
};
