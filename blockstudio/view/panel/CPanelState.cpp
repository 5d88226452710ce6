#include "view/panel/CPanelState.h"

namespace {
const int kAnalogChannels = 8;
const int kUnitGain = 10;
} // namespace

CPanelState::CPanelState()
{
    for (int n = 1; n <= kAnalogChannels; ++n)
        AnalogGain(n) = kUnitGain;
}
