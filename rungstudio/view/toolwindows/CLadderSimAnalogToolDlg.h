#pragma once
// The simulation analog tool of the ladder view: the voltages of the
// analog inputs A01 to A04 (0.00 to 9.99 V), each with an edit, a spin
// button, a slider and two buttons that set 9.80 V and 4.99 V. The channels
// double as the inputs I09 to I0C: on from 9.80 V, off below 5.00 V, and
// the buttons light with the input's state (ON green, OFF red).
#include "view/toolwindows/CLadderToolDlg.h"

#include "edits/CMaskedEdit.h"
#include "toolwindows/CLampButton.h"

#include "rungstudio_sim_tool_ids.h"

class CScrollBar;

class CLadderSimAnalogToolDlg : public CLadderToolDlg {
public:
    enum { IDD = IDD_LADDER_SIM_ANALOG };
    static constexpr int kChannels = 4;

    CLadderSimAnalogToolDlg() : CLadderToolDlg(IDD) {}

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The channels and input states from the view's.
    void RefreshFromView() override;

    // The edit shows the value ("%.2f"); spin and slider its position.
    void SetChannelValue(int channel, float volts);
    // The voltage, its raw count (E8 + channel) and the input's state into
    // the view; the I/O status tool shows it.
    void StoreChannelValue(int channel, float volts);
    // The input's hysteresis at the position (hundredths of a volt), shown
    // by the buttons.
    void UpdateChannelIndicator(int channel, int hundredths);
    // A stimulus rule switched the channel's input: the channel takes the
    // state and its ON or OFF button is clicked, so the voltage, the lamps
    // and the input agree.
    void SwitchChannel(int channel, int on);

    float m_afVolts[kChannels] = {};
    int m_abDigital[kChannels] = {};

protected:
    void OnEditChange(UINT id);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void ShowIndicator(int channel);
    // Half height without the large unit's second pair of channels; made
    // again, the window goes back where it was left with that height.
    void PlaceAndFitToModel();

    CMaskedEdit m_edits[kChannels];
    CLampButton m_buttons[2 * kChannels];
};
