// The AS and MD arithmetic blocks and the BL truth table.
#include "blocks/function/AnalogRange.h"
#include "blocks/function/CAS.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CMD.h"
#include "blocks/SummaryLines.h"

#include "fbd_resource_ids.h"

IMPLEMENT_SERIAL(CAS, CItemBase, 1)
IMPLEMENT_SERIAL(CMD, CItemBase, 1)

// ---- AS and MD --------------------------------------------------------------

CArithmeticBlock::CArithmeticBlock(int operandDefault)
    : m_nV1(operandDefault), m_nV2(operandDefault), m_nV3(operandDefault), m_nResult(0),
      m_nNumber(0)
{
}

// Returning before the assignment is what keeps the last result, both with the enable off and when
// Compute gives nothing.
int CArithmeticBlock::Evaluate(int enable)
{
    if (enable == 0)
        return 0;
    const std::optional<int64_t> value = Compute();
    if (!value)
        return 1;
    // The cut comes after the whole operation, so intermediate values may leave the range. AS with
    // 30000, 10000 and 0 computes 40000, stores 32767 and returns 1.
    const AnalogResult result = SaturateAnalog(*value);
    m_nResult = result.value;
    return result.saturated ? 1 : 0;
}

// An active block shows its "on" picture whatever the run mode, and the
// simulation picture while simulating.
CItemBase::BlockLook CArithmeticBlock::BuildLook()
{
    // The lines below are appended, so without this each paint would add five more to those of the
    // last.
    m_strExtra.Empty();
    AppendNumberLine(m_strExtra, NumberCaptionId(), m_nNumber);
    AppendValueLine(m_strExtra, IDS_SUMMARY_CUR_VALUE, m_nResult);
    AppendValueLine(m_strExtra, IDS_SUMMARY_PRE_VALUE1, m_nV1);
    AppendValueLine(m_strExtra, IDS_SUMMARY_PRE_VALUE2, m_nV2);
    AppendValueLine(m_strExtra, IDS_SUMMARY_PRE_VALUE3, m_nV3);
    return {GetSymbolOfState(Symbols(), GetPrintSymbolState()), m_strExtra};
}

void CArithmeticBlock::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY,
                            float zoom, const CProgramDiagram& diagram)
{
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, BuildLook(), diagram);
}

void CArithmeticBlock::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY,
                             float zoom, const CProgramDiagram& diagram)
{
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, BuildLook(), diagram);
}

CAS::CAS() : CArithmeticBlock(0)
{
}

CItemBase* CAS::Clone() const
{
    return CloneArithmetic<CAS>();
}

std::optional<int64_t> CAS::Compute() const
{
    // Widening the first operand makes the whole expression 64-bit, so the sum cannot overflow
    // before it is cut.
    return int64_t(m_nV1) + m_nV2 - m_nV3;
}

UINT CAS::NumberCaptionId() const
{
    return IDS_SUMMARY_AS;
}

SymbolSet CAS::Symbols() const
{
    return {IDB_AS, IDB_AS_SIM, IDB_AS_MON};
}

// Operands start at 1, not 0, so a new block has a usable divisor and computes 1 x 1 / 1 = 1.
CMD::CMD() : CArithmeticBlock(1)
{
}

CItemBase* CMD::Clone() const
{
    return CloneArithmetic<CMD>();
}

// Integer division in C++ cuts the quotient toward zero.
std::optional<int64_t> CMD::Compute() const
{
    if (m_nV3 == 0)
        return std::nullopt;
    // Multiplying first keeps precision: 7 x 3 / 2 gives 10, while dividing first would give 9.
    // The 64-bit product holds any two int operands.
    return int64_t(m_nV1) * m_nV2 / m_nV3;
}

UINT CMD::NumberCaptionId() const
{
    return IDS_SUMMARY_MD;
}

SymbolSet CMD::Symbols() const
{
    return {IDB_MD, IDB_MD_SIM, IDB_MD_MON};
}

// ---- BL ---------------------------------------------------------------------

CBL::CBL() : m_nTable(0)
{
}

CItemBase* CBL::Clone() const
{
    CBL* copy = NewCopy<CBL>();
    copy->m_nTable = m_nTable;
    return copy;
}

int CBL::Evaluate(int in1, int in2, int in3, int in4) const
{
    // Inputs 1, 0, 1, 0 give 1 + 4 = 5. The 64-bit sum keeps large inputs from wrapping round into
    // 0 to 15.
    const int64_t combination = int64_t(in1) + 2 * int64_t(in2) + 4 * int64_t(in3) + 8 * int64_t(in4);
    // This also keeps the shift count below valid, since a negative or too large one is undefined.
    if (combination < 0 || combination > 15)
        return 0;
    return (unsigned(m_nTable) >> combination) & 1u;
}
