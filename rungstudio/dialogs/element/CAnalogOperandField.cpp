/*
 * Shows one analog operand's stored bytes as a kind, a constant and a register number, and turns
 * the user's changes back into bytes. Show fills the members from Bytes(); the kind and constant
 * handlers go the other way through Write and then have the host refresh the page. ShowLive leaves
 * the stored bytes aside and puts a running value in the constant edit.
 */
#include "dialogs/element/CAnalogOperandField.h"
#include "dialogs/element/CFieldHost.h"

#include "operands/AnalogOperand.h"
#include "operands/OperandNumberText.h"

#include "ui/CDialog.h"

namespace {

// Nine whole digits as the edit is built, five as it is shown.
const int kWholeDigits = 9;
const char kConstantFormat[] = "#####";
const char kNoConstant[] = "00000";

CString HexNumberText(int number)
{
    CString text;
    // At least two hexadecimal digits: 26 gives 1A, 5 gives 05.
    text.Format("%.2X", number);
    return text;
}

} // namespace

CAnalogOperandField::CAnalogOperandField(CFieldHost& host, int slot, Ids ids, Offer offer, int lo, int hi)
    : COperandField(host, slot, ids, offer), m_editValue(kWholeDigits), m_nLo(lo), m_nHi(hi)
{
}

void CAnalogOperandField::Init()
{
    m_editValue.m_rule.SetMask(kConstantFormat);
}

void CAnalogOperandField::Show()
{
    const OperandField field = Bytes();
    const bool constant = IsAnalogConstant(field);
    m_nKindIndex = AnalogKindListIndex(field);
    m_strValue = constant ? AnalogConstantText(field) : CString(kNoConstant);
    if (!constant)
        m_strNumber = HexNumberText(field.b1);
    OfferValue(constant);
    if (m_host.IsProgramRunning())
        DisableAll();
}

void CAnalogOperandField::ShowLive(int value, bool alignSign)
{
    m_strValue.Format("%.5d", value);
    // 42 is now 00042 and -42 is -00042, so a length of 5 means no minus sign; the blank makes
    // both six characters wide.
    if (alignSign && m_strValue.GetLength() == 5)
        m_strValue.Insert(0, ' ');
    DisableAll();
}

void CAnalogOperandField::OnSelchangeKind()
{
    // The exchange overwrites m_nKindIndex, so the old choice is kept: picking the same kind again
    // must not reset the operand.
    const int previous = m_nKindIndex;
    m_host.FieldDialog().UpdateData(TRUE);
    if (m_nKindIndex == previous)
        return;
    // A new kind starts at constant 0 or at number 1 of the chosen register kind.
    Write(m_nKindIndex <= 0 ? AnalogConstant(0) : AnalogReference(m_nKindIndex, 1));
    m_host.ReloadFields();
}

void CAnalogOperandField::OnChangeValue()
{
    m_host.FieldDialog().UpdateData(TRUE);
    const int value = m_editValue.GetValue();
    // Both limits are allowed. A value outside them is not written, and the stored constant's text
    // returns to the edit.
    if (value >= m_nLo && value <= m_nHi)
        Write(AnalogConstant(value));
    else
        m_strValue = AnalogConstantText(Bytes());
    m_host.ShowData();
}

BOOL CAnalogOperandField::ValidateNumber(CString& text, int caret)
{
    return ValidateOperandNumberText(text, m_listKind.GetCurSel(), caret, m_host.IsCompactProgram(),
                                     OperandNumberRange::Full);
}

void CAnalogOperandField::WriteNumber(int number)
{
    OperandField field = Bytes();
    field.b1 = BYTE(number);
    Write(field);
}

void CAnalogOperandField::WritePicked(const PickedOperand& picked)
{
    Write(AnalogReference(picked.listKind, picked.number));
}
