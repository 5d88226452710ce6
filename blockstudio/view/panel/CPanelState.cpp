#include "view/panel/CPanelState.h"

#include <initializer_list>

namespace {
const int kAnalogChannels = 8;
const int kUnitGain = 10;
} // namespace

CPanelState::CPanelState()
{
    for (int n = 1; n <= kAnalogChannels; ++n)
        AnalogGain(n) = kUnitGain;
}

void CPanelState::ClearHmiDisplay()
{
    for (int slot : {kHmiDisplaySlot, kHmiCursorShownSlot, kHmiValueEditingSlot, kActiveHmiCountSlot})
        m_anPanel[slot] = 0;
}
