/*
 * Gives the panel's slots their starting values, clears some HMI ones on request, and keeps
 * temperatures as raw float bits in int slots.
 */
#include "view/panel/CPanelState.h"

#include "hmi/LcdGlyphConversions.h"

#include <cstring>

namespace {
// Every analog channel shows "0.00" until the panel formats a value.
const char kAnalogStart[] = "0.00";
const int kTemperatureSlot = 4416;
} // namespace

CPanelState::CPanelState()
{
    DisplayMode() = 1;
    // Key 0 and button 0 exist, so a zero-filled slot could not mean none.
    PointedKey() = -1;
    HeldAnalogButton() = -1;
    HmiMessageNumber() = 1;
    for (int g = 0; g < kAnalogChannels; ++g)
        for (int d = 0; d < kAnalogDigits; ++d)
            AnalogDigitGlyph(g, d) = CharToGlyph(kAnalogStart[d]);
}

float CPanelState::TemperatureCelsius(int k) const
{
    float degrees = 0;
    std::memcpy(&degrees, &m_anPanel[kTemperatureSlot + k], sizeof degrees);
    return degrees;
}

void CPanelState::SetTemperatureCelsius(int k, float degrees)
{
    std::memcpy(&m_anPanel[kTemperatureSlot + k], &degrees, sizeof degrees);
}

void CPanelState::ClearHmiDisplay()
{
    // The message number, browsing flag and cell flags keep their values.
    HmiDisplay() = 0;
    HmiCursorShown() = 0;
    HmiValueEditing() = 0;
    ActiveHmiCount() = 0;
}
