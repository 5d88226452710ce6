#pragma once
// The temperature tool: simulated temperatures of AT01 to AT04 from -100.0
// to 600.0 degrees, each with an edit, a spin button and a slider. Its
// window lives as long as the view; its values survive hiding.
#include "toolwindows/CShownValueEdit.h"

#include "ui/CDialog.h"

#include "fbd_sim_tool_ids.h"

class CScrollBar;
class CTamblePCView;

class CAnalogTempToolDlg : public CDialog {
public:
    enum { IDD = IDD_ANALOG_TEMP_TOOL };
    static constexpr int kChannels = 4;

    CAnalogTempToolDlg();

    // The edit shows the value ("%4.1f"); slider and spin its position.
    void SetChannelValue(int channel, float degrees);
    // Hands the value to the simulation: the AT tables, the AT block and
    // DR202 + channel in the relay's register form.
    void ApplyChannel(int channel, float degrees);
    BOOL OnInitDialog() override;

    float m_afValue[kChannels] = {};
    int m_bReady = 0;                // set once the window is initialised
    CTamblePCView* m_pView = nullptr;

protected:
    void OnEditChange(UINT id);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    // Shows the channel's value without applying it again.
    void ShowKeptValue(int channel);

    CShownValueEdit m_edits[kChannels];
};
