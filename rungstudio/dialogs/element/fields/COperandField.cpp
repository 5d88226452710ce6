/*
 * Gives the operand fields their common path between three record bytes and a kind list, a
 * constant edit and a number edit. Place points the field at the record, Exchange attaches the
 * controls and moves their data, and the command and message handlers pass changes on to the
 * virtual methods in which a subclass checks and writes. A typed number is written without a
 * reload here, while a picker's choice reloads the element. With no record placed, Bytes gives an
 * empty operand and Write does nothing.
 */
#include "dialogs/element/fields/COperandField.h"
#include "dialogs/element/pickers/AnalogPickerMessages.h"
#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"
#include "dialogs/element/fields/CFieldHost.h"
#include "dialogs/element/fields/TwoDigitEntry.h"

#include "operands/OperandNumberText.h"

#include "protocol/HexDigits.h"
#include "ui/CDialog.h"
#include "ui/DDX.h"
#include "ui/controls/CEdit.h"

#include <utility>

namespace {

// The mode decides how the picker's index becomes an operand: index 2 is analog input 3 in mode 1,
// data register 0xEA in mode 2 and 0xE6 in mode 3. Another mode gives the empty choice, which
// OnPickerReport passes over.
PickedOperand InputPickerChoice(const CAnalogInPickerDlg& picker)
{
    const int s = picker.m_nCodeIndex;
    switch (picker.m_nMode) {
    case 1: return {kListAnalogIn, s + 1};
    case 2: return {kListDataReg, 0xE8 + s};
    case 3: return {kListDataReg, 0xE4 + s};
    default: return {};
    }
}

PickedOperand RegisterPickerChoice(const CAnalogRegPickerDlg& picker)
{
    const int s = picker.m_nCodeIndex;
    const bool temperature = picker.m_nFamily == CAnalogRegPickerDlg::kFamilyAT;
    switch (picker.m_nMode) {
    case 1: return {temperature ? kListAnalogTemp : kListAnalogOut, s + 1};
    // Index 1 gives register 0xCB for the AT family and 0xD5 otherwise.
    case 2: return {kListDataReg, (temperature ? 0xCA : 0xD4) + s};
    default: return {};
    }
}

} // namespace

// The window handle is tested before the visible flag, so a picker that was not created is passed
// over. If both are visible, the input picker wins.
PickedOperand PickedOperandOf(const CAnalogPickCombo& list)
{
    if (list.m_pInPicker->m_hWnd && list.m_pInPicker->m_bVisible)
        return InputPickerChoice(*list.m_pInPicker);
    if (list.m_pRegPicker->m_hWnd && list.m_pRegPicker->m_bVisible)
        return RegisterPickerChoice(*list.m_pRegPicker);
    return {};
}

int PaddedOperandNumber(const CString& text)
{
    // A single digit is padded, so "5" is read as "05". Empty text, more than two characters and
    // "00" all end as 1, which means the result is at least 1.
    const CString digits = text.GetLength() == 1 ? '0' + text : text;
    const int value = digits.GetLength() == 2 ? HexPairValue(digits.c_str()) : 0;
    return value > 0 ? value : 1;
}

COperandField::COperandField(CFieldHost& host, int slot, Ids ids, Offer offer)
    : m_ids(ids), m_nSlot(slot), m_host(host), m_offer(offer)
{
}

void COperandField::Place(BYTE* b0, BYTE* b1, BYTE* b2)
{
    m_pB0 = b0;
    m_pB1 = b1;
    m_pB2 = b2;
}

OperandField COperandField::Bytes() const
{
    // One pointer is tested for all three, so Place has to be given either three valid pointers or
    // a null first one.
    if (!m_pB0)
        return {};
    return {*m_pB0, *m_pB1, *m_pB2};
}

void COperandField::Write(const OperandField& field)
{
    if (!m_pB0)
        return;
    *m_pB0 = field.b0;
    *m_pB1 = field.b1;
    *m_pB2 = field.b2;
}

void COperandField::Exchange(CDataExchange* pDX)
{
    // The exchange runs at each UpdateData, while a control is attached just once. Attaching comes
    // before the data lines, so the list and the constant edit are usable from the first exchange
    // on.
    if (!m_listKind.m_hWnd)
        DDX_Control(pDX, m_ids.kindList, m_listKind);
    m_listKind.m_nOwnerId = m_nSlot;
    if (!ValueEdit().m_hWnd)
        DDX_Control(pDX, m_ids.valueEdit, ValueEdit());
    DDX_CBIndex(pDX, m_ids.kindList, m_nKindIndex);
    DDX_Text(pDX, m_ids.valueEdit, m_strValue);
    DDX_TwoDigitNumber(pDX, m_ids.numberEdit, m_strNumber);
}

BOOL COperandField::OnFieldCommand(int id, int code)
{
    if (id == m_ids.numberEdit && code == EN_CHANGE) {
        OnChangeNumber();
        return TRUE;
    }
    if (id == m_ids.valueEdit && code == EN_CHANGE) {
        OnChangeValue();
        return TRUE;
    }
    return FALSE;
}

BOOL COperandField::OnFieldMessage(UINT message)
{
    // Slots count from 1: slot 1 answers to the base message, slot 2 to the one after it. Fields
    // on the same dialog therefore need different slots to tell their reports apart.
    if (message == kAnalogPickerChanged + UINT(m_nSlot) - 1) {
        OnPickerReport();
        return TRUE;
    }
    if (message == kAnalogListChanged + UINT(m_nSlot) - 1) {
        OnSelchangeKind();
        return TRUE;
    }
    return FALSE;
}

void COperandField::OnChangeNumber()
{
    const int number = EnterTwoDigitNumber(m_host, m_ids.numberEdit, m_strNumber,
                                           [this](CString& text, int caret) { return ValidateNumber(text, caret); });
    if (number > 0)
        WriteNumber(number);
}

void COperandField::OnPickerReport()
{
    const PickedOperand picked = PickedOperandOf(m_listKind);
    // Without a usable choice the record and the display stay as they are.
    if (picked.listKind == 0)
        return;
    WritePicked(picked);
    m_host.ReloadFields();
    CWnd* picker = m_listKind.m_pInPicker->m_bVisible ? static_cast<CWnd*>(m_listKind.m_pInPicker.get())
                                                      : static_cast<CWnd*>(m_listKind.m_pRegPicker.get());
    picker->Invalidate(TRUE);
}

void COperandField::OfferValue(bool constant)
{
    CDialog& dialog = m_host.FieldDialog();
    CWnd* value = dialog.GetDlgItem(m_ids.valueEdit);
    CWnd* number = dialog.GetDlgItem(m_ids.numberEdit);
    // The two edits are offered in opposition. With ShowOne the other edit is hidden as well as
    // disabled; with the other offers both stay in view and just the enabling changes.
    for (auto [control, offered] : {std::pair{value, constant}, std::pair{number, !constant}}) {
        if (!control)
            continue;
        if (m_offer == Offer::ShowOne)
            control->ShowWindow(offered ? SW_SHOW : SW_HIDE);
        control->EnableWindow(offered);
    }
}

void COperandField::DisableAll()
{
    // Looks the controls up by id and skips those the dialog does not have, so it does not depend
    // on their being attached.
    for (int id : {m_ids.kindList, m_ids.valueEdit, m_ids.numberEdit})
        if (CWnd* control = m_host.FieldDialog().GetDlgItem(id))
            control->EnableWindow(FALSE);
}
