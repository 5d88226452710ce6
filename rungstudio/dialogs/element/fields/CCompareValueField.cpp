/*
 * Shows and writes a comparator value held in two record bytes, where the high nibble of the first
 * tells a reference from a constant. The base class works on three bytes, so Place lends it a
 * spare member as the third. Init fills the list that the entry numbers refer to; after that Show
 * decodes the bytes, and a chosen kind, a typed number or constant and a picker's choice are
 * encoded back into them.
 */
#include "dialogs/element/fields/CCompareValueField.h"
#include "dialogs/element/fields/CFieldHost.h"

#include "document/LadderGlobals.h"
#include "edits/CLadderMaskRule.h"
#include "operands/OperandNumberText.h"
#include "operands/UnsignedOperand.h"

#include "ui/CDialog.h"

namespace {

const char kHundredths[] = "##.##";
const BYTE kReferenceMark = 0xF0;
const BYTE kFirstKindByte = 0xF1;
const int kKinds = 13;
const int kCompactKinds = 5;

bool IsReference(BYTE kind)
{
    // A constant's first byte holds two decimal digits, 00 to 99, so a high nibble of F cannot
    // come from one.
    return (kind & 0xF0) == kReferenceMark;
}

} // namespace

CCompareValueField::CCompareValueField(CFieldHost& host, int slot, Ids ids)
    : COperandField(host, slot, ids, Offer::ShowOne), m_editValue(kHundredths, CLadderMaskRule::MakePointFill)
{
}

void CCompareValueField::Init()
{
    m_listKind.ResetContent();
    const int kinds = m_host.IsCompactProgram() ? kCompactKinds : kKinds;
    for (int kind = 0; kind < kinds; ++kind)
        m_listKind.AddString(g_strOperandPrefix[kind]);
}

void CCompareValueField::Place(BYTE* kind, BYTE* number)
{
    COperandField::Place(kind, number, &m_unused);
}

void CCompareValueField::Show()
{
    const OperandField field = Bytes();
    const bool constant = !IsReference(field.b0);
    if (constant) {
        m_nKindIndex = kListConstant;
        // Each nibble is one decimal digit: the bytes 0x12 and 0x34 show as 12.34.
        m_strValue.Format("%.2X.%.2X", field.b0, field.b1);
    } else {
        // Undoes kFirstKindByte + entry: entry 2 is stored as 0xF3, and 3 - 1 gives 2 again.
        m_nKindIndex = (field.b0 & 0x0F) - 1;
        m_strNumber.Format("%.2X", field.b1);
    }
    OfferValue(constant);
}

void CCompareValueField::WriteKindAndNumber(int kind, int number)
{
    Write({BYTE(kind), BYTE(number), 0});
}

// A compact program's comparator takes no constant: the list goes to V and
// the record keeps what it holds.
void CCompareValueField::OnSelchangeKind()
{
    // Asks the list itself, since m_nKindIndex still holds the entry of the last exchange or Show.
    const int entry = m_listKind.GetCurSel();
    if (entry == kListConstant && m_host.IsCompactProgram()) {
        m_listKind.SetCurSel(kListScaledAnalog);
        // The member is set along with the list, or the next write of the data members would move
        // the list back to the old entry.
        m_nKindIndex = kListScaledAnalog;
        return;
    }
    if (entry > kListConstant)
        WriteKindAndNumber(kFirstKindByte + entry, 1);
    else
        WriteKindAndNumber(0, 0);
    m_host.ReloadFields();
    m_listKind.SetFocus();
}

void CCompareValueField::OnChangeValue()
{
    m_host.FieldDialog().UpdateData(TRUE);
    // Of the converted text the first two bytes are kept, as the record has no place for a third.
    const OperandField value = GateTimeField(m_strValue, {});
    WriteKindAndNumber(value.b0, value.b1);
    m_host.ShowData();
}

BOOL CCompareValueField::ValidateNumber(CString& text, int caret)
{
    return ValidateOperandNumberText(text, m_listKind.GetCurSel(), caret, m_host.IsCompactProgram(),
                                     OperandNumberRange::ByCapacity);
}

void CCompareValueField::WriteNumber(int number)
{
    // Starts from the stored bytes so that the kind byte stays as it is.
    OperandField field = Bytes();
    field.b1 = BYTE(number);
    Write(field);
}

void CCompareValueField::WritePicked(const PickedOperand& picked)
{
    WriteKindAndNumber(kFirstKindByte + picked.listKind, picked.number);
}
