// Values the panel's pages read from the program's settings.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "view/panel/CHmiClock.h"

namespace {
const int kAqModeEntry = 7;   // device data entry of AQ01's output mode
const int kAnalogOutputs = 4;
} // namespace

int CBlockRelayPanel::AqOutputMode(int n) const
{
    return n >= 1 && n <= kAnalogOutputs ? m_program.m_nDeviceData[kAqModeEntry + n - 1] : 0;
}

const CHmiClock& CBlockRelayPanel::PcClock() const
{
    static const CHmiClock localTime;
    return m_pPcClock ? *m_pPcClock : localTime;
}
