#pragma once
// The channels of the temperature tool both editors show (template 892):
// the simulated temperatures of the four temperature inputs from -100.0 to
// 600.0 degrees, each with an edit, a spin button and a slider that follow
// each other. The window owns the channels, hands them its edit, slider
// and spin messages, and says what a new value does to its program.
#include "toolwindows/CShownValueEdit.h"

#include "common_tool_window_ids.h"

class CDialog;

// What the channels ask of the window they serve.
class CAnalogTempWindow {
public:
    // A value within the range, typed or moved to.
    virtual void StoreChannel(int channel, float degrees) = 0;

protected:
    ~CAnalogTempWindow() = default;
};

class CAnalogTempChannels {
public:
    static constexpr int kChannels = 4;
    static constexpr float kLowest = -100.0f;
    static constexpr float kHighest = 600.0f;

    CAnalogTempChannels(CDialog& dialog, CAnalogTempWindow& window) : m_dialog(dialog), m_window(window) {}

    // The edits at "000.0" with their masks, the ranges and 0.0 degrees on
    // every channel; then the edits take typing.
    void Init();
    // The edit shows the value ("%4.1f"), which takes it as typed; slider
    // and spin its position.
    void SetChannelValue(int channel, float degrees);

    // The window's messages.
    void OnEditChange(UINT id);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* slider);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* spin);

    float m_afValue[kChannels] = {};
    int m_bReady = 0;                // set once the window is initialised

private:
    // Shows the channel's value without taking it again.
    void ShowKeptValue(int channel);

    CDialog& m_dialog;
    CAnalogTempWindow& m_window;
    CShownValueEdit m_edits[kChannels];
};

// Tenths of a degree, rounded away from zero by a tenth of a tenth.
int TemperatureTenths(float degrees);
