// The blocks that work on numbers in simulation: the analog comparator,
// the data register, the AQ output, AS, MD, PID, MX, AR, MU and V. Their
// pre-steps take numbers from the wires into the block's own parameters
// (a wire that stops delivering leaves the last one); their rules read the
// switching inputs.
#include "view/simulation/SimulationRules.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CV.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "diagram/PanelSetupSettings.h"
#include "view/CTamblePCView.h"
#include "view/simulation/CBlockInputs.h"
#include "view/simulation/RelayRegisters.h"

#include <cstdlib>

namespace {

const int kShortMin = -32768;
const int kShortMax = 32767;
// Hundredths scaled by 0.01f rarely land on an exact float, so every bound in Compare is widened
// or narrowed by this much. It stays far below the 0.01 step of the wired numbers, so neighbouring
// readings remain distinct.
const float kCompareMargin = 0.00001f;

// A wired 1234 becomes 12.34, and the clamp ends at 99.99. When the pin delivers no number, volts
// is left untouched and the result is false.
bool FetchVolts(CTamblePCView& view, const CString& name, int pin, float& volts)
{
    int hundredths = 0;
    if (!FetchPinNumber(view, name, pin, 4, 0, 9999, hundredths))
        return false;
    volts = hundredths * 0.01f;
    return true;
}

// Decides what pin 3 means: the second value in modes up to 2, with the reference on pin 4, and
// the reference itself in the other modes. PrepareComparator and ComparatorRule must agree on
// this, so both ask here.
bool ComparesTwoValues(int mode)
{
    return mode <= 2;
}

// In mode 0 the reference is a tolerance around ay: with ay 5.00 and r 0.50 the result is on from
// 4.50 to 5.50, both ends included. Modes 1 and 2 compare ax with ay and ignore r; modes 3, 4, 6
// and 7 compare ax with r and ignore ay.
bool Compare(int mode, float ax, float ay, float r)
{
    const float e = kCompareMargin;
    switch (mode) {
    case 0:
    case CAnalogCompare::kZeroMode:
        return ay - r - e <= ax && ax <= ay + r + e;
    case 1:
        return ax <= ay + e;
    case 2:
        return ax >= ay - e;
    case 3:
        return ax <= r + e;
    case 4:
        return ax >= r - e;
    case 6:
        return r - e < ax && ax < r + e;
    case 7:
        return ax < r - e || ax > r + e;
    default:
        return false;
    }
}

// Format 0 keeps 0 to 65535 and format 1 the signed 16-bit range; another format passes the value
// through. A value of 40000 stays in format 0 and becomes 32767 in format 1, while -5 becomes 0 in
// format 0 and stays in format 1.
int LimitToRegisterFormat(int value, int format)
{
    if (format == 0)
        return value < 0 ? 0 : value > 65535 ? 65535 : value;
    if (format == 1)
        return value < kShortMin ? kShortMin : value > kShortMax ? kShortMax : value;
    return value;
}

// The operand number in the last two characters of an operand's name.
int TwoDigitNumber(const CString& name)
{
    // Text that does not begin with a digit gives 0, which the callers' range checks turn away.
    return atoi(name.Right(2).c_str());
}

// The order of the pointers is the pin layout: fields[0] belongs to firstPin, and each next one to
// the following pin. The array must hold at least count pointers.
void FetchShorts(CTamblePCView& view, const CString& name, int firstPin, int* const fields[],
                 int count)
{
    for (int k = 0; k < count; ++k)
        FetchPinNumber(view, name, firstPin + k, 6, kShortMin, kShortMax, *fields[k]);
}

void PreparePid(CTamblePCView& view, CPID& pid)
{
    // Pins 2 and 3 may be negative, while pins 4 to 7 are clamped to 0 to 9999, hence two lists.
    int* const signedFields[] = {&pid.m_nSetValue, &pid.m_nProcessValue};
    FetchShorts(view, pid.m_strName, 2, signedFields, 2);
    int* const timeFields[] = {&pid.m_nSampleTime, &pid.m_nGain, &pid.m_nIntegralTime,
                               &pid.m_nDerivativeTime};
    for (int k = 0; k < 4; ++k)
        FetchPinNumber(view, pid.m_strName, 4 + k, 6, 0, 9999, *timeFields[k]);
}

void PrepareRamp(CTamblePCView& view, CAR& ramp)
{
    const CString& name = ramp.m_strName;
    FetchPinNumber(view, name, 4, 6, -10000, 20000, ramp.m_nLevel1);
    FetchPinNumber(view, name, 5, 6, -10000, 20000, ramp.m_nLevel2);
    FetchPinNumber(view, name, 6, 6, -10000, 20000, ramp.m_nLevel3);
    FetchPinNumber(view, name, 7, 6, 0, 20000, ramp.m_nLevel4);
    FetchPinNumber(view, name, 8, 6, 0, 10000, ramp.m_nRate);
    // The gain arrives in hundredths but is kept as a float, so it goes through a local: 150
    // becomes 1.50. Without a number the old gain must stay, so the assignment depends on the
    // result.
    int gain = 0;
    if (FetchPinNumber(view, name, 9, 6, 0, 1000, gain))
        ramp.m_fGain = gain * 0.01f;
    FetchPinNumber(view, name, 10, 6, -10000, 10000, ramp.m_nOffset);
}

void PrepareModbus(CTamblePCView& view, CMU& modbus)
{
    // Register number 0 means that the operand is the constant; any other number shows that
    // register's present value.
    modbus.m_nOperandShown = modbus.m_nOperandReg != 0
        ? view.m_Evaluation.GetDataRegisterValue(modbus.m_nOperandReg)
        : modbus.m_nOperandConst;
    modbus.m_nRegisterShown = view.m_Evaluation.GetDataRegisterValue(modbus.m_nRegister);
}

} // namespace

// Runs before ComparatorRule whether or not the block is enabled, so the fields follow the wires
// even while the output is off.
void PrepareComparator(CTamblePCView& view, CItemBase& block)
{
    auto* comparator = dynamic_cast<CAnalogCompare*>(&block);
    if (!comparator)
        return;
    const CString& name = comparator->m_strName;
    FetchVolts(view, name, 2, comparator->m_fCurrent1);
    if (ComparesTwoValues(comparator->m_nMode)) {
        FetchVolts(view, name, 3, comparator->m_fCurrent2);
        FetchVolts(view, name, 4, comparator->m_fReference);
    } else {
        FetchVolts(view, name, 3, comparator->m_fReference);
    }
}

int ComparatorRule(CBlockInputs& inputs)
{
    auto* comparator = dynamic_cast<CAnalogCompare*>(&inputs.Block());
    // An unwired enable reads 0 and keeps the output off.
    if (!comparator || inputs.Read(1, 0).now == 0)
        return 0;
    // Only an unwired pin falls back to the block's own value. A wired pin whose source gives no
    // number keeps what was fetched last, so this test must look at the wire and not at the fetch.
    if (!inputs.IsConnected(2))
        comparator->m_fCurrent1 = comparator->m_fAxValue;
    const int mode = comparator->m_nMode;
    if (ComparesTwoValues(mode) && !inputs.IsConnected(3))
        comparator->m_fCurrent2 = comparator->m_fAyValue;
    return Compare(mode, comparator->m_fCurrent1, comparator->m_fCurrent2,
                   comparator->m_fReference);
}

void PrepareDataRegister(CTamblePCView& view, CItemBase& block, int index)
{
    auto* dr = dynamic_cast<CDR*>(&block);
    if (!dr)
        return;
    // Noted before the wire is checked, so a register with nothing on pin 2 is recorded as well.
    view.m_Evaluation.m_nSelectorDrIndex = index;
    if (!view.m_Evaluation.GetInputPinBit(dr->m_strName, 2))
        return;
    dr->m_nPreset = view.GetInputPinValue(dr->m_strName, 2, 6);
    view.m_nDeviceData[RelayRegisters::kSelected] = dr->m_nPreset;
}

int DataRegisterRule(CBlockInputs& inputs)
{
    auto* dr = dynamic_cast<CDR*>(&inputs.Block());
    if (!dr)
        return 0;
    CTamblePCView& view = inputs.View();
    // Enabled, the register takes its preset, cut to the range the program's signed setting
    // selects. Otherwise it shows the device table's entry for its number, or keeps its value if
    // the number lies outside the table.
    if (inputs.Read(1, 0).now != 0) {
        dr->m_nCurrent = LimitToRegisterFormat(dr->m_nPreset, view.m_SysSettings.m_nValues[SWM_SIGNED_VALUES]);
        return 1;
    }
    if (RelayRegisters::InTable(dr->m_nNumber))
        dr->m_nCurrent = view.m_nDeviceData[RelayRegisters::Entry(dr->m_nNumber)];
    return 0;
}

void PrepareNumberBlock(CTamblePCView& view, CItemBase& block)
{
    if (auto* arithmetic = dynamic_cast<CArithmeticBlock*>(&block)) {
        int* const operands[] = {&arithmetic->m_nV1, &arithmetic->m_nV2, &arithmetic->m_nV3};
        FetchShorts(view, block.m_strName, 2, operands, 3);
    } else if (auto* pid = dynamic_cast<CPID*>(&block)) {
        PreparePid(view, *pid);
    } else if (auto* mx = dynamic_cast<CMX*>(&block)) {
        int* const values[] = {&mx->m_nPreset1, &mx->m_nPreset2, &mx->m_nPreset3, &mx->m_nPreset4};
        // The values start at pin 4 because MultiplexerRule reads pin 1 as the enable and pins 2
        // and 3 as the selectors.
        FetchShorts(view, block.m_strName, 4, values, 4);
    } else if (auto* ramp = dynamic_cast<CAR*>(&block)) {
        PrepareRamp(view, *ramp);
    } else if (auto* modbus = dynamic_cast<CMU*>(&block)) {
        PrepareModbus(view, *modbus);
    }
}

int MultiplexerRule(CBlockInputs& inputs)
{
    auto* mx = dynamic_cast<CMX*>(&inputs.Block());
    // All three inputs are read before any decision, since a read also evaluates the feeding block
    // and records the pin's value. Skipping the selectors while disabled would leave their pins
    // with old values.
    const int enable = inputs.Read(1, 0).now;
    const bool s1 = inputs.Read(2, 0).now != 0;
    const bool s2 = inputs.Read(3, 0).now != 0;
    if (!mx)
        return 0;
    if (!enable)
        mx->m_nCurrent = 0;
    else if (s1)
        mx->m_nCurrent = s2 ? mx->m_nPreset4 : mx->m_nPreset3;
    else
        mx->m_nCurrent = s2 ? mx->m_nPreset2 : mx->m_nPreset1;
    return enable;
}

int EnableRule(CBlockInputs& inputs)
{
    return inputs.Read(1, 0).now != 0;
}

void PrepareAnalogOutput(CTamblePCView& view, CItemBase& block)
{
    auto* aq = dynamic_cast<CAQ*>(&block);
    const int channel = TwoDigitNumber(block.m_strName);
    // The channel indexes the mode and output tables below, so anything outside 1 to 4 must stop
    // here.
    if (!aq || channel < 1 || channel > 4)
        return;
    const int mode = view.m_nDeviceData[RelayRegisters::kAqModes + channel - 1];
    const int cap = mode == 1 || mode == 3 ? 500 : 1000;
    int value = view.GetInputPinValue(block.m_strName, 1, 6);
    if (value == -1)
        value = aq->m_nOutput;   // no number on the wire: the last one stays
    // The cap also applies to a kept value, so a change to mode 1 or 3 brings an old 800 down to
    // 500.
    if (value > cap)
        value = cap;
    aq->m_nOutput = value;
    // m_nOutput may stay negative; the shown value and both tables get 0 instead.
    aq->m_nCurrent = value < 0 ? 0 : value;
    view.m_nAqValue[channel - 1] = aq->m_nCurrent;
    // Scales 0 to 1000 onto 0 to 4095, so 500 gives 2047. Multiplying first matters: dividing
    // first would give 0 for everything below 1000.
    view.m_anAqRaw[channel - 1] = aq->m_nCurrent * 4095 / 1000;
}

void PrepareVInput(CTamblePCView& view, CItemBase& block)
{
    auto* v = dynamic_cast<CV*>(&block);
    const int number = TwoDigitNumber(block.m_strName);
    // A number outside the table leaves the block's value as it was.
    if (v && number >= 1 && number <= CProgramDiagram::kAnalogChannels)
        v->m_fValue = view.m_fVValue[number - 1];
}
