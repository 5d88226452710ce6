// Values the panel's pages read from the program's settings.
#include "view/CTamblePCView.h"

#include "view/panel/CHmiClock.h"

namespace {
const int kAqModeEntry = 7;   // device data entry of AQ01's output mode
const int kAnalogOutputs = 4;
} // namespace

int CTamblePCView::AqOutputMode(int n) const
{
    return n >= 1 && n <= kAnalogOutputs ? m_nDeviceData[kAqModeEntry + n - 1] : 0;
}

const CHmiClock& CTamblePCView::PcClock() const
{
    static const CHmiClock localTime;
    return m_pPcClock ? *m_pPcClock : localTime;
}
