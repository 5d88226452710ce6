// The blocks with a numbered relay register of their own: data register,
// multiplexer and MODBUS request. Each lists its number and values below its
// symbol. An active block shows the simulation picture while simulating and
// the monitoring one otherwise.
#include "blocks/BlockTypes.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/SummaryLines.h"

#include "fbd_resource_ids.h"

// Turns the stored fields of three block classes into a text and a symbol choice, and passes both
// to the base class's DrawLook or PrintLook. The text is rebuilt on every paint, so a changed
// field shows up only at the next Draw or Print. Nothing here computes the register values; the
// code only copies and formats them. Clone copies field by field, so a new member needs its own
// line there.
IMPLEMENT_SERIAL(CDR, CItemBase, 1)

namespace {

// The order is idle, simulating, monitoring. The entries are plain resource IDs, so swapping two
// would still compile and show the wrong picture.
const SymbolSet kRegisterSymbols{IDB_DR, IDB_DR_SIM, IDB_DR_MON};
const SymbolSet kMultiplexerSymbols{IDB_MX, IDB_MX_SIM, IDB_MX_MON};
const SymbolSet kModbusSymbols{IDB_MU, IDB_MU_SIM, IDB_MU_MON};

} // namespace

// ---- Data register ----------------------------------------------------------

CDR::CDR() : m_nPreset(0), m_nCurrent(0), m_nNumber(0)
{
    // Of the three constructors here only this one sets the type code; the other two leave it as
    // the base class set it.
    m_nType = BlockType::DataRegister;
}

// The value goes with the copy: the program file keeps it.
CItemBase* CDR::Clone() const
{
    CDR* copy = NewCopy<CDR>();
    copy->m_nPreset = m_nPreset;
    copy->m_nCurrent = m_nCurrent;
    copy->m_nNumber = m_nNumber;
    // The other two Clone methods do not copy m_nValue themselves.
    copy->m_nValue = m_nValue;
    return copy;
}

void CDR::UpdateSummary()
{
    // The helpers append, so without emptying first each repaint would add another copy of the
    // lines.
    m_strExtra.Empty();
    AppendNumberLine(m_strExtra, IDS_SUMMARY_DR, m_nNumber);
    AppendValueLine(m_strExtra, IDS_SUMMARY_CUR_VALUE, m_nCurrent);
    AppendValueLine(m_strExtra, IDS_SUMMARY_PRE_VALUE, m_nPreset);
}

void CDR::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram)
{
    // Must come before the look is built, which takes its text from m_strExtra; otherwise the
    // values of the previous paint would show.
    UpdateSummary();
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom,
             {GetSymbolOfState(kRegisterSymbols, GetPrintSymbolState()), m_strExtra}, diagram);
}

void CDR::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                const CProgramDiagram& diagram)
{
    UpdateSummary();
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom,
              {GetSymbolOfState(kRegisterSymbols, GetPrintSymbolState()), m_strExtra}, diagram);
}

// ---- Multiplexer ------------------------------------------------------------

CMX::CMX()
    : m_nNumber(0), m_nSpare(0), m_nCurrent(0), m_nPreset1(0), m_nPreset2(0), m_nPreset3(0),
      m_nPreset4(0), m_nMode(0)
{
}

CItemBase* CMX::Clone() const
{
    CMX* copy = NewCopy<CMX>();
    copy->m_nNumber = m_nNumber;
    // The spare value and the mode appear nowhere in the summary, but must still go with the copy.
    copy->m_nSpare = m_nSpare;
    copy->m_nCurrent = m_nCurrent;
    copy->m_nPreset1 = m_nPreset1;
    copy->m_nPreset2 = m_nPreset2;
    copy->m_nPreset3 = m_nPreset3;
    copy->m_nPreset4 = m_nPreset4;
    copy->m_nMode = m_nMode;
    return copy;
}

CString CMX::BuildSummary() const
{
    CString text;
    AppendNumberLine(text, IDS_SUMMARY_MX, m_nNumber);
    AppendValueLine(text, IDS_SUMMARY_CUR_VALUE, m_nCurrent);
    AppendValueLine(text, IDS_SUMMARY_PRE_VALUE1, m_nPreset1);
    AppendValueLine(text, IDS_SUMMARY_PRE_VALUE2, m_nPreset2);
    AppendValueLine(text, IDS_SUMMARY_PRE_VALUE3, m_nPreset3);
    AppendValueLine(text, IDS_SUMMARY_PRE_VALUE4, m_nPreset4);
    return text;
}

UINT CMX::SymbolId() const
{
    return GetSymbolOfState(kMultiplexerSymbols, GetPrintSymbolState());
}

void CMX::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary();
    // The third entry asks for the tall frame; the data register and MODBUS looks leave it out and
    // get the default.
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, {SymbolId(), m_strExtra, kTallFrame},
             diagram);
}

void CMX::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                const CProgramDiagram& diagram)
{
    // The text goes straight to the printer, so m_strExtra keeps what the last Draw stored.
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom,
              {SymbolId(), BuildSummary(), kTallFrame}, diagram);
}

// ---- MODBUS -----------------------------------------------------------------

namespace {

// A fixed text, not loaded from the string table as the other captions are.
const char* const kModbusCaption = "MODBUS:";

} // namespace

CMU::CMU()
    : m_nNumber(0), m_nSlaveId(1), m_nFunction(1), m_nOperandReg(0), m_nOperandConst(1),
      m_nRegister(1), m_nOperandShown(0), m_nRegisterShown(0)
{
}

// The shown values belong to the running diagram and stay behind.
CItemBase* CMU::Clone() const
{
    // The two shown values stay at the constructor's 0, so a fresh copy lists 0000 for both.
    CMU* copy = NewCopy<CMU>();
    copy->m_nNumber = m_nNumber;
    copy->m_nSlaveId = m_nSlaveId;
    copy->m_nFunction = m_nFunction;
    copy->m_nOperandReg = m_nOperandReg;
    copy->m_nOperandConst = m_nOperandConst;
    copy->m_nRegister = m_nRegister;
    return copy;
}

// Paper shows the number and the function only.
CString CMU::BuildSummary(bool onPaper) const
{
    CString text;
    AppendNumberLine(text, CString(kModbusCaption), m_nNumber);
    AppendValueLine(text, IDS_SUMMARY_MODE, m_nFunction);
    if (onPaper)
        return text;
    // Hexadecimal with at least two digits: slave 10 reads ID:0A.
    text.AppendFormat("ID:%.2X\n", unsigned(m_nSlaveId));
    // Four hexadecimal digits are a minimum, not a limit: 255 reads 00FF, while a negative value
    // would take eight digits.
    text.AppendFormat("%s%.4X\n", LoadCaption(IDS_SUMMARY_MU_OPERAND).c_str(),
                      unsigned(m_nOperandShown));
    text.AppendFormat("%s%.4X\n", LoadCaption(IDS_SUMMARY_MU_REGISTER).c_str(),
                      unsigned(m_nRegisterShown));
    return text;
}

void CMU::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary(false);
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom,
             {GetSymbolOfState(kModbusSymbols, GetPrintSymbolState()), m_strExtra}, diagram);
}

// The printout always shows the idle symbol.
void CMU::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                const CProgramDiagram& diagram)
{
    // Replaces the longer screen text with the short one until the next Draw.
    m_strExtra = BuildSummary(true);
    // The symbol is named directly, so a new idle picture in kModbusSymbols has to be changed here
    // as well.
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, {IDB_MU, m_strExtra}, diagram);
}
