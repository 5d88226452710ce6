#pragma once
// The analog input tool: simulated voltages of the analog inputs Ai05 to
// Ai08 (analog channels 5 to 8), each with an edit, a spin button and a
// slider, and a second scale of four times the voltage (0.00 to 39.96) that
// the scale button opens beside them; while it is open, the second scale is
// where values are typed.
#include "toolwindows/CShownValueEdit.h"

#include "ui/CDialog.h"

#include "fbd_sim_tool_ids.h"

class CScrollBar;
class CTamblePCView;

class CAnalogInputToolDlg : public CDialog {
public:
    enum { IDD = IDD_ANALOG_INPUT_TOOL };
    static constexpr int kChannels = 4;
    static constexpr int kFirstChannel = 4;   // channel 0 of the tool is analog channel 5

    CAnalogInputToolDlg();

    // The voltage edit shows the value ("%4.2f"); slider and spin its
    // position.
    void SetChannelValue(int channel, float volts);
    // Hands the value to the simulation: the channel's volts, the Ai block
    // and the raw converter count in DR236 + channel.
    void ApplyChannel(int channel, float volts);
    BOOL OnInitDialog() override;

    float m_afValue[kChannels] = {};
    int m_bSecondScale = 0;          // copy of the view's choice
    int m_nFullWidth = 0;
    int m_nNarrowWidth = 0;
    CTamblePCView* m_pView = nullptr;

protected:
    void OnVoltsChange(UINT id);
    void OnScaleChange(UINT id);
    void OnScaleButton();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    // Labels, enabled controls, button caption and width for the scale.
    void ShowScale();

    CShownValueEdit m_voltEdits[kChannels];
    CShownValueEdit m_scaleEdits[kChannels];
};
