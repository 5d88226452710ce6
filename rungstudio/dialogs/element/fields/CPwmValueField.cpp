#include "dialogs/element/fields/CPwmValueField.h"
#include "dialogs/element/fields/CFieldHost.h"

#include "grid/PwmRecord.h"
#include "operands/OperandNumberText.h"
#include "operands/UnsignedOperand.h"

#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include <cctype>
#include <cstdlib>

namespace {

const char kConstantMask[] = "#####";
const char kNoConstant[] = "00000";
const int kConstantDigits = 5;

// The digits of a constant as typed: the first point dropped, leading
// zeros up to five digits; empty when a character is no digit.
CString ConstantDigits(CString text)
{
    const int point = text.Find('.');
    if (point >= 0)
        text.Delete(point);
    while (text.GetLength() < kConstantDigits)
        text.Insert(0, '0');
    for (int i = 0; i < text.GetLength(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return CString();
    return text;
}

} // namespace

CPwmValueField::CPwmValueField(CFieldHost& host, int slot, Ids ids, bool second)
    : COperandField(host, slot, ids, Offer::EnableOne), m_editValue(kConstantMask), m_nLimit(kPwmValueLimit),
      m_bSecond(second)
{
}

bool CPwmValueField::HoldsConstant() const
{
    return ReadUnsignedOperand(Bytes()).listKind == kListConstant;
}

void CPwmValueField::Show()
{
    const UnsignedOperand operand = ReadUnsignedOperand(Bytes());
    const bool constant = operand.listKind == kListConstant;
    m_nKindIndex = operand.listKind;
    m_strNumber.Empty();
    if (constant) {
        m_strValue = PwmConstantText(Bytes());
    } else {
        m_strValue = kNoConstant;
        m_strNumber.Format("%.2X", operand.number);
    }
    OfferValue(constant);
}

void CPwmValueField::ShowLive(int value)
{
    m_strValue.Format("%.5d", value);
    DisableAll();
}

BOOL CPwmValueField::OnFieldCommand(int id, int code)
{
    if (id == m_ids.valueEdit && code == EN_KILLFOCUS) {
        OnValueFocusLost();
        return TRUE;
    }
    return COperandField::OnFieldCommand(id, code);
}

void CPwmValueField::OnSelchangeKind()
{
    Write(PwmSourceChoice(m_listKind.GetCurSel(), m_bSecond));
    m_host.ReloadFields();
    m_listKind.SetFocus();
}

// Every accepted text is stored at once, so that Enter right after typing
// (which runs the dialog's OK before the edit loses the focus) keeps it.
void CPwmValueField::OnChangeValue()
{
    const CString previous = m_strValue;
    m_host.FieldDialog().UpdateData(TRUE);
    const CString digits = ConstantDigits(m_strValue);
    const int value = digits.IsEmpty() ? -1 : std::atoi(digits);
    if (value < 0 || value > m_nLimit)
        m_strValue = previous;
    else if (HoldsConstant())
        Write(PwmConstant(digits));
    m_host.ShowData();
}

// A dialog that closes takes the focus from its edits too: a page no longer
// shown is left alone.
void CPwmValueField::OnValueFocusLost()
{
    if (!HoldsConstant() || !m_editValue.IsWindowVisible() || !m_editValue.IsWindowEnabled())
        return;
    m_host.FieldDialog().UpdateData(TRUE);
    const CString digits = ConstantDigits(m_editValue.GetText());
    if (!digits.IsEmpty() && std::atoi(digits) <= m_nLimit)
        Write(PwmConstant(digits));
    m_host.ReloadFields();
}

BOOL CPwmValueField::ValidateNumber(CString& text, int caret)
{
    return ValidateOperandNumberText(text, m_listKind.GetCurSel(), caret, m_host.IsCompactProgram(),
                                     OperandNumberRange::ByCapacity);
}

void CPwmValueField::WriteNumber(int number)
{
    const int kind = m_listKind.GetCurSel();
    if (kind > kListConstant)
        Write(PwmReference(kind, number));
}

void CPwmValueField::WritePicked(const PickedOperand& picked)
{
    Write(PwmReference(picked.listKind, picked.number));
}
