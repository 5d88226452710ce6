// The analog operand blocks: analog input, V input, AT input, AQ output and
// 1 kHz input. Each shows a live value below its symbol, in editing too.
#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/CHSInput.h"
#include "diagram/CProgramDiagram.h"
#include "blocks/CV.h"
#include "blocks/OperandNumber.h"

#include "fbd_resource_ids.h"

IMPLEMENT_SERIAL(CAinput, CItemBase, 1)
IMPLEMENT_SERIAL(CV, CItemBase, 1)
IMPLEMENT_SERIAL(CAT, CItemBase, 1)
IMPLEMENT_SERIAL(CAQ, CItemBase, 1)
IMPLEMENT_SERIAL(CHSInput, CItemBase, 1)

namespace {

const int kTwoLetterPrefix = 2;   // "Ai", "AT", "AQ"
const int kOneLetterPrefix = 1;   // "V"

// Entry of operand `number` in one of the diagram's channel tables; 0 when
// the table has no entry for the number (a name without a number gives 0).
template <class Value>
Value ChannelEntry(const CProgramDiagram& diagram,
                   Value (CProgramDiagram::*table)[CProgramDiagram::kAnalogChannels], int number)
{
    if (number < 1 || number > CProgramDiagram::kAnalogChannels)
        return Value(0);
    return (diagram.*table)[number - 1];
}

// These blocks show the picture of an active block whenever their value is
// nonzero, the simulation one while simulating and the monitoring one else,
// on screen as on paper.
UINT ValueBlockSymbol(const CItemBase& block)
{
    return GetSymbolBitmapId(block.m_nType, block.GetPrintSymbolState());
}

// The symbol with "value:" and the value below it.
CItemBase::BlockLook ValueLook(const CItemBase& block, int decimals, double value)
{
    CString caption;
    caption.LoadString(IDS_VALUE);
    CString text;
    text.Format("%s:%4.*f", caption.c_str(), decimals, value);
    return {ValueBlockSymbol(block), text};
}

} // namespace

// ---- Analog input -----------------------------------------------------------

CAinput::CAinput() : m_fValue(0.0f)
{
    m_nType = BlockType::AnalogInput;
    m_nPinCount = 1;
}

CItemBase* CAinput::Clone() const
{
    CAinput* copy = NewCopy<CAinput>();
    copy->m_fValue = m_fValue;
    return copy;
}

void CAinput::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                   const CProgramDiagram& diagram)
{
    const int number = OperandNumberInName(m_strName, kTwoLetterPrefix);
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom,
             ValueLook(*this, 2, ChannelEntry(diagram, &CProgramDiagram::m_fAnalogIn, number)),
             diagram);
}

void CAinput::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                    const CProgramDiagram& diagram)
{
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, ValueLook(*this, 2, m_fValue), diagram);
}

// ---- V input ----------------------------------------------------------------

CV::CV() : m_fValue(0.0f)
{
    m_nType = BlockType::VInput;
    m_nPinCount = 1;
}

CItemBase* CV::Clone() const
{
    CV* copy = NewCopy<CV>();
    copy->m_fValue = m_fValue;
    return copy;
}

// Gain and offset are those Set Analog holds for the analog input of the
// V block's number.
float CV::ValueFromSettings(const CProgramDiagram& diagram) const
{
    const int number = OperandNumberInName(m_strName, kOneLetterPrefix);
    const float gain = float(ChannelEntry(diagram, &CProgramDiagram::m_nAnalogGain, number));
    const float offset = float(ChannelEntry(diagram, &CProgramDiagram::m_nAnalogOffset, number));
    return gain * ChannelEntry(diagram, &CProgramDiagram::m_fAnalogIn, number) + offset;
}

void CV::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram)
{
    m_fValue = ValueFromSettings(diagram);
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, ValueLook(*this, 2, m_fValue), diagram);
}

void CV::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram)
{
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom,
              ValueLook(*this, 2, ValueFromSettings(diagram)), diagram);
}

// ---- AT input ---------------------------------------------------------------

CAT::CAT() : m_nCurrent(0)
{
    m_nType = BlockType::AtInput;
    m_nPinCount = 1;
}

// The current value goes with the copy: the program file keeps it.
CItemBase* CAT::Clone() const
{
    CAT* copy = NewCopy<CAT>();
    copy->m_nCurrent = m_nCurrent;
    return copy;
}

namespace {

double AtValue(const CProgramDiagram& diagram, const CString& name)
{
    const int number = OperandNumberInName(name, kTwoLetterPrefix);
    return ChannelEntry(diagram, &CProgramDiagram::m_nAtValue, number) * 0.1;
}

double AqValue(const CProgramDiagram& diagram, const CString& name)
{
    const int number = OperandNumberInName(name, kTwoLetterPrefix);
    return ChannelEntry(diagram, &CProgramDiagram::m_nAqValue, number) * 0.01;
}

} // namespace

void CAT::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram)
{
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, ValueLook(*this, 1, AtValue(diagram,
             m_strName)), diagram);
}

void CAT::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                const CProgramDiagram& diagram)
{
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom,
              ValueLook(*this, 1, AtValue(diagram, m_strName)), diagram);
}

// ---- AQ output --------------------------------------------------------------

CAQ::CAQ() : m_nCurrent(0), m_nOutput(0)
{
    m_nType = BlockType::AqOutput;
    m_nPinCount = 2;
}

// The set output value goes with the copy (the program file keeps it); the
// current value is run-time state and does not.
CItemBase* CAQ::Clone() const
{
    CAQ* copy = NewCopy<CAQ>();
    copy->m_nOutput = m_nOutput;
    return copy;
}

void CAQ::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram)
{
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, ValueLook(*this, 2, AqValue(diagram,
             m_strName)), diagram);
}

void CAQ::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                const CProgramDiagram& diagram)
{
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom,
              ValueLook(*this, 2, AqValue(diagram, m_strName)), diagram);
}

// ---- 1 kHz input ------------------------------------------------------------

CHSInput::CHSInput() : m_nFrequency(1)
{
    m_nType = BlockType::HighSpeedInput;
}

CItemBase* CHSInput::Clone() const
{
    CHSInput* copy = NewCopy<CHSInput>();
    copy->m_nFrequency = m_nFrequency;
    return copy;
}

void CHSInput::UpdateValueText()
{
    CString caption;
    caption.LoadString(IDS_VALUE_CAPTION);
    m_strExtra.Format("%s%d\n", caption.c_str(), m_nFrequency);
}

void CHSInput::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                    const CProgramDiagram& diagram)
{
    UpdateValueText();
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, {ValueBlockSymbol(*this), m_strExtra},
             diagram);
}

void CHSInput::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                     const CProgramDiagram& diagram)
{
    UpdateValueText();
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, {ValueBlockSymbol(*this), m_strExtra},
              diagram);
}
