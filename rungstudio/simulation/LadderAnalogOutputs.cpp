// After the coils: the four analog outputs from their sources, limited by
// each channel's mode, and the eight scaled analog inputs.
#include "simulation/CLadderRunState.h"

#include "simulation/SimulationLimits.h"

using namespace simlimits;

namespace {

// Clamps each output's source value to the range its mode register allows and stores it both as a
// number and in shown form, then has the scaled inputs refreshed. Registers are numbered from one,
// hence the - 1 in each index.
const int kFirstModeRegister = 0xD0;
const int kFirstTwelveBitRegister = 0xD4;
const int kCurrentModes[2] = {1, 3};
const BYTE kConstantSource = 0x00;
const BYTE kRegisterSource = 0x80;

} // namespace

void CLadderRunState::SimulateAnalogOutputs()
{
    for (int k = 0; k < kAnalogOutputs; ++k) {
        const OperandField source = AnalogOutputSource(k + 1);
        const int mode = m_DRValues[kFirstModeRegister - 1 + k][0];
        const bool current = mode == kCurrentModes[0] || mode == kCurrentModes[1];
        int value = 0;
        if (source.b0 == kConstantSource) {
            value = Clamp(ParamValueSigned(source), 0, current ? 2047 : 4095);
        } else {
            value = source.b0 == kRegisterSource ? DataRegisterValue(source.b1) : ParamValueSigned(source);
            value = Clamp(value, 0, current ? 500 : 1000);
            // Rescales 0 to 1000 onto twelve bits, dropping the fraction: 1000 gives 4095, and the
            // current-mode limit of 500 gives 2047.
            m_DRValues[kFirstTwelveBitRegister - 1 + k][0] = value * 4095 / 1000;
        }
        m_AqValue[k] = value;
        m_fAqShown[k] = value * 0.01f + 0.005f;
    }
    for (int j = 1; j <= kAnalogInputs; ++j)
        ScaledAnalogInput(j);
}
