/*
 * Keeps a data register's constant in step between a decimal and a hexadecimal edit over the same
 * operand bytes. A change in either edit is read with UpdateData, brought to an integer and
 * offered to TakeConstant; once taken, it is formatted for the other edit, and ShowData writes
 * both. The range follows m_bSignedValues, which is read at each change and so has to be set
 * before a constant is typed.
 */
#include "dialogs/element/fields/CDataRegValueField.h"
#include "dialogs/element/fields/CFieldHost.h"

#include "document/LadderGlobals.h"
#include "operands/AnalogOperand.h"
#include "operands/DataRegRecord.h"

#include "ui/CDialog.h"
#include "ui/DDX.h"

namespace {

const int kSlot = 1;
const int kKindCount = 13;
const char kHexForm[] = "####";
const char kNoHex[] = "0000";

CString DecimalText(int value)
{
    CString text;
    text.Format("%.5d", value);
    return text;
}

} // namespace

// The limits given to the base do not bind what is typed here, because OnChangeValue is overridden
// and checks against the data register range instead.
CDataRegValueField::CDataRegValueField(CFieldHost& host, DataRegIds ids)
    : CAnalogOperandField(host, kSlot, ids.ids, Offer::EnableOne, -kAnalogConstantLimit, kAnalogConstantLimit),
      m_nHexEdit(ids.hexEdit)
{
}

void CDataRegValueField::Init()
{
    CAnalogOperandField::Init();
    m_editHex.m_rule.SetMask(kHexForm);
    m_listKind.ResetContent();
    for (int kind = 0; kind < kKindCount; ++kind)
        m_listKind.AddString(g_strOperandPrefix[kind]);
}

void CDataRegValueField::Show()
{
    CAnalogOperandField::Show();
    const OperandField field = Bytes();
    const bool constant = IsAnalogConstant(field);
    // A reference holds no value to convert, so the hexadecimal edit then shows 0000 and stands
    // disabled.
    m_strHex = constant ? DataRegHexText(AnalogConstantValue(field)) : CString(kNoHex);
    // The base class does not know this edit, so its state is set here, with the running program
    // taken into account.
    if (CWnd* hex = m_host.FieldDialog().GetDlgItem(m_nHexEdit))
        hex->EnableWindow(constant && !m_host.IsProgramRunning());
}

void CDataRegValueField::ShowLive(int value)
{
    CAnalogOperandField::ShowLive(value, false);
    if (CWnd* hex = m_host.FieldDialog().GetDlgItem(m_nHexEdit))
        hex->EnableWindow(FALSE);
}

void CDataRegValueField::Exchange(CDataExchange* pDX)
{
    CAnalogOperandField::Exchange(pDX);
    // The exchange runs at each UpdateData, but the edit is attached just while it has no window
    // yet.
    if (!m_editHex.m_hWnd)
        DDX_Control(pDX, m_nHexEdit, m_editHex);
    DDX_Text(pDX, m_nHexEdit, m_strHex);
}

BOOL CDataRegValueField::OnFieldCommand(int id, int code)
{
    if (id == m_nHexEdit && code == EN_CHANGE) {
        OnChangeHex();
        return TRUE;
    }
    return CAnalogOperandField::OnFieldCommand(id, code);
}

bool CDataRegValueField::TakeConstant(int value)
{
    if (!IsDataRegConstantInRange(value, m_bSignedValues)) {
        // The bytes are still untouched at this point, so they give back the last constant taken.
        m_strValue = AnalogConstantText(Bytes());
        return false;
    }
    Write(AnalogConstant(value));
    return true;
}

// A decimal constant shows in hexadecimal too; one out of range puts the
// stored constant back.
void CDataRegValueField::OnChangeValue()
{
    m_host.FieldDialog().UpdateData(TRUE);
    const int value = m_editValue.GetValue();
    if (TakeConstant(value))
        m_strHex = DataRegHexText(value);
    m_host.ShowData();
}

// The hexadecimal text stays as typed; the decimal one follows it.
void CDataRegValueField::OnChangeHex()
{
    m_host.FieldDialog().UpdateData(TRUE);
    // With signed values FFFF becomes -1 and the decimal edit shows -00001; with unsigned ones it
    // becomes 65535.
    const int value = DataRegValueOfHex(HexTextValue(m_strHex), m_bSignedValues);
    if (TakeConstant(value))
        m_strValue = DecimalText(value);
    m_host.ShowData();
}
