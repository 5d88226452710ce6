/*
 * Shows and stores an unsigned operand whose constant is either six digits or a value in
 * hundredths. Show decodes the placed bytes into the list index and the two texts; in the other
 * direction the kind list, the two edits and the pickers build new bytes and write them to the
 * record. The list is filled in the order of the kinds, so its selection index serves directly as
 * the kind.
 */
#include "dialogs/element/fields/CUnsignedOperandField.h"
#include "dialogs/element/fields/CFieldHost.h"

#include "document/LadderGlobals.h"
#include "edits/CLadderMaskRule.h"
#include "operands/OperandNumberText.h"
#include "operands/UnsignedOperand.h"

#include "ui/CDialog.h"
#include "ui/controls/CEdit.h"

namespace {

const char kSixDigits[] = "######";
const char kGateTime[] = "##.##";
const char kNoConstant[] = "000000";
const char kNoHundredths[] = "00.00";
const int kKinds = 13;
const int kCompactKinds = 5;
const BYTE kRegisterMark = 0xA0;

} // namespace

CUnsignedOperandField::CUnsignedOperandField(CFieldHost& host, int slot, Ids ids, Constant constant)
    : COperandField(host, slot, ids, Offer::EnableOne),
      m_editValue(constant == Constant::SixDigits ? kSixDigits : kGateTime,
                  constant == Constant::SixDigits ? CLadderMaskRule::Make : CLadderMaskRule::MakePointFill),
      m_constant(constant)
{
}

void CUnsignedOperandField::Init()
{
    m_listKind.ResetContent();
    // The compact list is the beginning of the full one, so an index means the same kind in both.
    const int kinds = m_host.IsCompactProgram() ? kCompactKinds : kKinds;
    for (int kind = 0; kind < kinds; ++kind)
        m_listKind.AddString(g_strOperandPrefix[kind]);
}

void CUnsignedOperandField::Show()
{
    const UnsignedOperand operand = ReadUnsignedOperand(Bytes());
    m_nKindIndex = operand.listKind;
    const bool constant = operand.listKind == kListConstant;
    const bool hundredths = m_constant != Constant::SixDigits;
    if (constant) {
        // In hundredths the digits "0125" show as "01.25"; digits after the fourth are left out.
        m_strValue = hundredths ? operand.digits.Left(2) + "." + operand.digits.Mid(2, 2) : operand.digits;
        m_strNumber.Empty();
    } else {
        m_strValue = hundredths ? kNoHundredths : kNoConstant;
        // Register numbers are shown in hexadecimal: 26 appears as "1A".
        m_strNumber.Format("%.2X", operand.number);
    }
    OfferValue(constant);
}

// A Hundredths field builds its new value on an empty field; the other two pass on the current
// bytes, which is how the gate time's third byte can survive.
OperandField CUnsignedOperandField::KeptBytes() const
{
    return m_constant == Constant::Hundredths ? OperandField{} : Bytes();
}

void CUnsignedOperandField::OnSelchangeKind()
{
    Write(UnsignedKindChoice(m_listKind.GetCurSel(), KeptBytes()));
    m_host.ReloadFields();
    m_listKind.SetFocus();
}

// Only a constant takes the edit's digits.
void CUnsignedOperandField::OnChangeValue()
{
    m_host.FieldDialog().UpdateData(TRUE);
    // The list's selection decides, not the bytes. For hundredths the stored b0 must also lie
    // below the register mark; from 0xA0 up the record stays as it is.
    const bool constant = m_listKind.GetCurSel() == kListConstant;
    if (constant && m_constant == Constant::SixDigits)
        Write(UnsignedConstant(m_strValue));
    else if (constant && Bytes().b0 < kRegisterMark)
        Write(GateTimeField(m_strValue, KeptBytes()));
    m_host.ShowData();
}

BOOL CUnsignedOperandField::ValidateNumber(CString& text, int caret)
{
    return ValidateOperandNumberText(text, m_listKind.GetCurSel(), caret, m_host.IsCompactProgram(),
                                     OperandNumberRange::ByCapacity);
}

void CUnsignedOperandField::WriteNumber(int number)
{
    const int kind = m_listKind.GetCurSel();
    // With the constant kind or no selection there is no register to number, and an empty field is
    // written.
    Write(kind > kListConstant ? UnsignedReference(kind, number, OperandField{}) : OperandField{});
}

// The analog input keeps the third byte of the gate time, the first slot,
// which holds none of its number.
void CUnsignedOperandField::WritePicked(const PickedOperand& picked)
{
    const OperandField kept = m_nSlot == 1 ? Bytes() : OperandField{};
    Write(UnsignedReference(picked.listKind, picked.number, kept));
}
