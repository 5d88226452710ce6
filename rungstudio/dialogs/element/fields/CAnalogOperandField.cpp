/*
 * Takes a whole-number constant from the integer edit into the operand's bytes when it lies within
 * the range in force, and otherwise puts the stored constant's text back.
 */
#include "dialogs/element/fields/CAnalogOperandField.h"
#include "dialogs/element/fields/CFieldHost.h"

#include "operands/AnalogOperand.h"

#include "ui/CDialog.h"

namespace {

// Nine whole digits as the edit is built, five as it is shown.
const int kWholeDigits = 9;
const char kConstantFormat[] = "#####";

} // namespace

CAnalogOperandField::CAnalogOperandField(CFieldHost& host, int slot, Ids ids, Offer offer, int lo, int hi)
    : CAnalogOperandFieldBase(host, slot, ids, offer), m_editValue(kWholeDigits), m_nLo(lo), m_nHi(hi)
{
}

void CAnalogOperandField::Init()
{
    m_editValue.m_rule.SetMask(kConstantFormat);
}

void CAnalogOperandField::OnChangeValue()
{
    m_host.FieldDialog().UpdateData(TRUE);
    const int value = m_editValue.GetValue();
    // Both limits count as inside. The range is tested before 0 becomes 1, so with a lower limit
    // of 1 a typed 0 is refused and not stored as 1.
    if (value >= m_nLo && value <= m_nHi)
        Write(AnalogConstant(value == 0 && m_bZeroAsOne ? 1 : value));
    else
        m_strValue = AnalogConstantText(Bytes());
    m_host.ShowData();
}

void CAnalogOperandField::SetRange(int lo, int hi)
{
    m_nLo = lo;
    m_nHi = hi;
}
