// The number that arrives at a block's input pin, read off the pin list,
// the source block and the view's value tables. Monitoring and simulation
// both use it; it changes nothing.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAT.h"
#include "blocks/OperandReference.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CTimer.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "view/simulation/RelayRegisters.h"
#include "view/simulation/SimulationLookup.h"

namespace {

const int kNoNumber = -1;

// Values computed from floats get 0.1 before the cut toward zero, which
// absorbs the float error of values such as 5.12.
int Hundredths(double value)
{
    return int(value * 100.0 + 0.1);
}

int ClampToWidth(int value, int width)
{
    if (width == 4 && value > 9999)
        return 9999;
    if (width == 6 && value > 999999)
        return 999999;
    return value;
}

// The operand number of an analog-family name: its last character as a
// decimal digit (Ai03 is 3); 0 when that is no digit.
int OperandDigit(const CString& name)
{
    const int length = name.GetLength();
    if (length == 0)
        return 0;
    const char last = name[length - 1];
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

bool IsChannel(int n, int count)
{
    return n >= 1 && n <= count;
}

float ScaledTime(float seconds, int unit)
{
    const float scale = unit == 0 ? 100.0f : unit == 1 ? 10.0f : 1.0f;
    return seconds * scale;
}

// The elapsed time of the timer's output: outputs "0" and "1" carry the
// first time, "2" the second (two-time flash timers).
int TimerOutputValue(const CTimer& timer, int output)
{
    if (output == 0 || output == 1)
        return int(ScaledTime(timer.m_fCurrent1, timer.m_nTimeBase1) + 0.1f);
    if (output == 2)
        return int(ScaledTime(timer.m_fCurrent2, timer.m_nTimeBase2) + 0.1f);
    return kNoNumber;
}

int CounterValue(const CCounter& counter, int width)
{
    CString text;
    text.Format("%d", counter.m_nCurrent);
    return width == 4 && text.GetLength() > 4 ? 9999 : counter.m_nCurrent;
}

// A field of the source when it is of the block class its type code names;
// no number otherwise.
template <class Block, class Field>
int Read(const CItemBase& source, Field field)
{
    const auto* block = dynamic_cast<const Block*>(&source);
    return block ? field(*block) : kNoNumber;
}

int LabelValue(const CString& label)
{
    return label.IsEmpty() ? -1 : atoi(label.c_str());
}

} // namespace

char CTamblePCView::HexDigitChar(int v)
{
    return v < 0 ? char(v & 0xFF) : CRelayProtocol::NibbleToHex(v);
}

int CTamblePCView::HexCharValue(char c)
{
    return ::HexCharValue(c);
}

BOOL CBlockEvaluation::GetInputPinBit(CString name, int pin)
{
    const CPin* input = FindInput(m_View, name, pin);
    if (!input)
        return FALSE;
    return !input->m_strSource.IsEmpty() || name == "P01" || name == "P02";
}

int CBlockEvaluation::GetDataRegisterValue(int number)
{
    for (int i = 0; i < m_View.m_Items.m_nCount; ++i) {
        const CItemBase* item = m_View.m_Items.m_items[size_t(i)];
        if (item->m_nType != BlockType::DataRegister)
            continue;
        const auto* dr = dynamic_cast<const CDR*>(item);
        if (dr && dr->m_nNumber == number)
            return dr->m_nCurrent;
    }
    // Registers past the table read 0, as do those below it.
    if (RelayRegisters::InTable(number))
        return m_View.m_nDeviceData[RelayRegisters::Entry(number)];
    return 0;
}

namespace {

// V n: gain x analog input n + the signed offset, in hundredths.
int VValue(const CTamblePCView& view, int n, int width)
{
    if (!IsChannel(n, CProgramDiagram::kAnalogChannels))
        return kNoNumber;
    const int offset = view.m_nAnalogSign[n - 1] ? view.m_nAnalogOffset[n - 1]
                                                 : -view.m_nAnalogOffset[n - 1];
    const double volts = double(view.m_nAnalogGain[n - 1]) * view.m_fAnalogIn[n - 1] + offset;
    return ClampToWidth(Hundredths(volts), width);
}

int AnalogInputValue(const CTamblePCView& view, int n)
{
    return IsChannel(n, CProgramDiagram::kAnalogChannels) ? Hundredths(view.m_fAnalogIn[n - 1])
                                                          : kNoNumber;
}

int AqValue(const CTamblePCView& view, int n)
{
    return IsChannel(n, CProgramDiagram::kAnalogChannels) ? view.m_nAqValue[n - 1] : kNoNumber;
}

int AtValue(const CTamblePCView& view, int n)
{
    return IsChannel(n, CProgramDiagram::kAnalogChannels) ? view.m_nAtValue[n - 1] : kNoNumber;
}

// The number a block gives on its output `output` (the label of the output
// pin the wire leaves); split points pass on their own source's number.
int SourceNumber(CTamblePCView& view, const CItemBase& source, int output, int width,
                 bool behindSplit)
{
    switch (source.m_nType) {
    case BlockType::AnalogInput:
        return AnalogInputValue(view, OperandDigit(source.m_strName));
    case BlockType::Timer:
        return Read<CTimer>(source, [&](const CTimer& t) { return TimerOutputValue(t, output); });
    case BlockType::Counter:
        return Read<CCounter>(source, [&](const CCounter& c) { return CounterValue(c, width); });
    case BlockType::VInput:
        return VValue(view, OperandDigit(source.m_strName), width);
    case BlockType::SplitPoint: {
        const int slash = source.m_strLabel.Find('/');
        if (behindSplit || slash < 0)
            return kNoNumber;
        const CItemBase* real = FindItem(view, source.m_strLabel.Left(slash));
        return real ? SourceNumber(view, *real, LabelValue(source.m_strLabel.Mid(slash + 1)),
                                   width, true)
                    : kNoNumber;
    }
    case BlockType::AtInput:
        return Read<CAT>(source, [](const CAT& b) { return b.m_nCurrent; });
    case BlockType::AqOutput:
        return AqValue(view, OperandDigit(source.m_strName));
    case BlockType::DataRegister:
        return Read<CDR>(source, [](const CDR& b) { return b.m_nCurrent; });
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        return Read<CArithmeticBlock>(source, [](const CArithmeticBlock& b) { return b.m_nResult; });
    case BlockType::Pid:
        return Read<CPID>(source, [](const CPID& b) { return b.m_nOutput; });
    case BlockType::Multiplexer:
        return Read<CMX>(source, [](const CMX& b) { return b.m_nCurrent; });
    case BlockType::Ramp:
        return Read<CAR>(source, [](const CAR& b) { return b.m_nOutput; });
    default:
        return kNoNumber;
    }
}

struct StageValue {
    int value;
    int kind;
};

// The setting value a PWM pin reads: in pulse-width mode the running
// stage's width on pin 5 and its period on the others; in the other modes
// stage 0 the other way round.
bool PwmStageValue(const CPWM& pwm, int pin, StageValue& out)
{
    if (pwm.m_nKind == CPWM::kPulseWidthKind) {
        const int s = pwm.m_nStage;
        if (s < 0 || s >= CPWM::kStages)
            return false;
        out = pin == 5 ? StageValue{pwm.m_nWidth[s], pwm.m_nWidthSource[s]}
                       : StageValue{pwm.m_nPeriod[s], pwm.m_nPeriodSource[s]};
    } else {
        out = pin == 5 ? StageValue{pwm.m_nPeriod[0], pwm.m_nPeriodSource[0]}
                       : StageValue{pwm.m_nWidth[0], pwm.m_nWidthSource[0]};
    }
    return true;
}

} // namespace

int CBlockEvaluation::GetInputPinValue(CString name, int pin, int width)
{
    if (name == "P01" || name == "P02") {
        if (const auto* pwm = dynamic_cast<const CPWM*>(FindItem(m_View, name))) {
            StageValue stage{};
            if (!PwmStageValue(*pwm, pin, stage))
                return 0;
            const int p = stage.value;
            switch (stage.kind) {
            case kSourceConstant:
                return p;
            case kSourceV:
                return VValue(m_View, p, width);
            case kSourceAnalogInput:
                return AnalogInputValue(m_View, p);
            case kSourceAT:
                return AtValue(m_View, p);
            case kSourceAQ:
                return AqValue(m_View, p);
            case kSourceFunctionBlock: {
                CString block;
                block.Format("B%.3d", p);
                const CItemBase* source = FindItem(m_View, block);
                return source ? SourceNumber(m_View, *source, 1, width, false) : kNoNumber;
            }
            default:
                break;   // a wired setting: the value on the pin
            }
        }
    }
    const CPin* input = FindInput(m_View, name, pin);
    if (!input || input->m_strSource.IsEmpty())
        return kNoNumber;
    const CItemBase* source = FindItem(m_View, input->m_strSource);
    if (!source)
        return kNoNumber;
    const CPin* output = FindPinByNumber(m_View, input->m_nSourcePin);
    const bool isSourceOutput = output && output->m_nDirection == 1
        && output->m_strOwner == input->m_strSource;
    return SourceNumber(m_View, *source, isSourceOutput ? LabelValue(output->m_strLabel) : -1,
                        width, false);
}
