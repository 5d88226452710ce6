#pragma once
// The channels of the analog input tool both editors show (template 846):
// the simulated voltages of the analog inputs 5 to 8, each with an edit, a
// spin button and a slider, and a second scale of four times the voltage
// (0.00 to 39.96) that the scale button opens beside them; while it is
// open, the second scale is where values are typed. The window owns the
// channels, hands them its edit and slider messages, and says what a typed
// and a slid value do to its program.
#include "toolwindows/CShownValueEdit.h"

#include "common_tool_window_ids.h"

class CDialog;

// What the channels ask of the window they serve.
class CAnalogInputWindow {
public:
    // A value typed on either scale.
    virtual void StoreChannel(int channel, float volts) = 0;
    // A value the slider moved to.
    virtual void ShowScrolledChannel(int channel, float volts) = 0;

protected:
    ~CAnalogInputWindow() = default;
};

class CAnalogInputChannels {
public:
    static constexpr int kChannels = 4;
    static constexpr int kVoltsEdits[kChannels] = {IDC_ATOOL_EDIT1, IDC_ATOOL_EDIT2, IDC_ATOOL_EDIT3,
                                                   IDC_ATOOL_EDIT4};

    CAnalogInputChannels(CDialog& dialog, CAnalogInputWindow& window) : m_dialog(dialog), m_window(window) {}

    // Subclasses the edits with their masks, the second scale at "00.00",
    // sets the ranges and measures both widths. Typing counts on neither
    // scale meanwhile.
    void Init();
    // The volt edit shows the value ("%4.2f"); slider and spin its position.
    void ShowVolts(int channel, float volts);
    // Labels, enabled controls, the button's caption and the width for the
    // scale chosen; `locked` disables every channel control whatever the
    // scale.
    void ArrangeForScale(UINT caption, BOOL locked);

    // The window's messages: a volt edit's or a second-scale edit's change,
    // a slider's move, a spin button's stop (its position goes into the volt
    // edit; the other codes carry none).
    void OnVoltsChange(UINT id);
    void OnScaleChange(UINT id);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* slider);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* spin);

    float m_afValue[kChannels] = {};   // volts
    int m_bSecondScale = 0;            // the second-scale edits take the typing
    int m_nFullWidth = 0;
    int m_nNarrowWidth = 0;

private:
    CDialog& m_dialog;
    CAnalogInputWindow& m_window;
    CShownValueEdit m_voltEdits[kChannels];
    CShownValueEdit m_scaleEdits[kChannels];
};

// The slider and spin position of a voltage: hundredths of a volt.
int AnalogToolPosition(float volts);
// "%4.2f" of the value.
CString AnalogToolText(float value);
