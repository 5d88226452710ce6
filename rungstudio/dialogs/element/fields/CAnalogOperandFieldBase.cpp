/*
 * Turns an operand's bytes into what the kind list, the constant edit and the number edit show,
 * and turns a chosen kind, a typed number or a picker's choice back into bytes. Show reads the
 * bytes and settles which edit is offered; the writing side changes the bytes and leaves the
 * display to the host. A live value goes round the bytes and replaces just the constant's text.
 */
#include "dialogs/element/fields/CAnalogOperandFieldBase.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/fields/CFieldHost.h"

#include "operands/AnalogOperand.h"
#include "operands/OperandNumberText.h"

#include "ui/CDialog.h"

void CAnalogOperandFieldBase::Show()
{
    const OperandField field = Bytes();
    const bool constant = IsAnalogConstant(field);
    m_nKindIndex = AnalogKindListIndex(field);
    m_strValue = constant ? AnalogConstantText(field) : NeutralText();
    if (!constant)
        m_strNumber = HexNumber(field.b1);
    OfferValue(constant);
    // Has to follow OfferValue, which would enable one of the edits again.
    if (m_host.IsProgramRunning())
        DisableAll();
}

CString CAnalogOperandFieldBase::NeutralText() const
{
    CString text;
    text.Format("%.5d", m_nNeutral);
    return text;
}

CString LiveValueText(int value, bool alignSign)
{
    CString text;
    text.Format("%.5d", value);
    if (alignSign && text.GetLength() == 5)
        text.Insert(0, ' ');
    return text;
}

void CAnalogOperandFieldBase::ShowLive(int value, bool alignSign)
{
    m_strValue = LiveValueText(value, alignSign);
    DisableAll();
}

void CAnalogOperandFieldBase::OnSelchangeKind()
{
    // UpdateData overwrites m_nKindIndex, so the old entry is kept first. Without the comparison,
    // choosing the same entry again would set the register number back to 1.
    const int previous = m_nKindIndex;
    m_host.FieldDialog().UpdateData(TRUE);
    if (m_nKindIndex == previous)
        return;
    Write(m_nKindIndex <= 0 ? AnalogConstant(m_nNeutral) : AnalogReference(m_nKindIndex, 1));
    m_host.ReloadFields();
}

BOOL CAnalogOperandFieldBase::ValidateNumber(CString& text, int caret)
{
    return ValidateOperandNumberText(text, m_listKind.GetCurSel(), caret, m_host.IsCompactProgram(),
                                     OperandNumberRange::Full);
}

void CAnalogOperandFieldBase::WriteNumber(int number)
{
    OperandField field = Bytes();
    field.b1 = BYTE(number);
    Write(field);
}

void CAnalogOperandFieldBase::WritePicked(const PickedOperand& picked)
{
    Write(AnalogReference(picked.listKind, picked.number));
}
