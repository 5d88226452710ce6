/*
 * Keeps a contact list and a number edit in line with two record bytes, which the field reaches
 * through pointers and does not own. Place has to point it at the record before Show can give the
 * element's contact, and FillList sets up the entries that m_nContact counts. Choosing a kind
 * writes both bytes and reloads the element, while a typed number passes through CheckNumber and
 * WriteNumber, the two steps a derived field can replace.
 */
#include "dialogs/element/fields/CInputContactField.h"
#include "dialogs/element/fields/CFieldHost.h"
#include "dialogs/element/fields/TwoDigitEntry.h"

#include "operands/ContactLetters.h"
#include "operands/OperandNumberText.h"

#include "ui/CDialog.h"
#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

namespace {

const char kNoContact[] = "Lo";
const char kLowEntry[] = "Low";

} // namespace

CInputContactField::CInputContactField(CFieldHost& host, int listId, int editId)
    : m_nListId(listId), m_nEditId(editId), m_host(host)
{
}

void CInputContactField::Place(BYTE* letter, BYTE* number)
{
    m_pLetter = letter;
    m_pNumber = number;
}

void CInputContactField::FillList()
{
    CComboBox* list = dynamic_cast<CComboBox*>(m_host.FieldDialog().GetDlgItem(m_nListId));
    if (!list)
        return;
    const bool compact = m_host.IsCompactProgram();
    list->ResetContent();
    list->AddString(kLowEntry);
    // Entry 0 is taken by Low, so a list position is also the index that the contact letter
    // functions work with.
    for (int entry = 1; entry <= ContactEntryCount(compact); ++entry)
        list->AddString(CString(ContactLetterFromIndex(entry, compact)));
}

void CInputContactField::Show()
{
    // The capacity has to be the one FillList used, or the index could point at another letter's
    // entry.
    m_nContact = ContactIndexFromLetter(char(Letter()), m_host.IsCompactProgram());
    CWnd* edit = m_host.FieldDialog().GetDlgItem(m_nEditId);
    // On entry 0 the number byte may hold the second letter of "Lo", so it is not formatted as a
    // number. Otherwise the byte shows as two hexadecimal digits, 0x0C as 0C.
    if (m_nContact == 0)
        m_strNumber.Empty();
    else
        m_strNumber.Format("%.2X", m_pNumber ? *m_pNumber : 0);
    if (edit)
        edit->EnableWindow(m_nContact != 0);
}

void CInputContactField::Exchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_nListId, m_nContact);
    DDX_TwoDigitNumber(pDX, m_nEditId, m_strNumber);
}

BOOL CInputContactField::OnFieldCommand(int id, int code)
{
    if (id == m_nListId && code == CBN_SELCHANGE) {
        OnSelchangeContact();
        return TRUE;
    }
    if (id == m_nEditId && code == EN_CHANGE) {
        OnChangeContactNumber();
        return TRUE;
    }
    return FALSE;
}

void CInputContactField::OnSelchangeContact()
{
    // UpdateData overwrites m_nContact, so the old entry is kept first; choosing the same entry
    // again must not set the number back to 1.
    const int previous = m_nContact;
    m_host.FieldDialog().UpdateData(TRUE);
    if (m_nContact == previous || !m_pLetter)
        return;
    // No selection, -1, is treated like Low. Both bytes are written together, as "Lo" is
    // recognised by its letter and fills the number's place too.
    if (m_nContact <= 0) {
        *m_pLetter = BYTE(kNoContact[0]);
        *m_pNumber = BYTE(kNoContact[1]);
    } else {
        *m_pLetter = BYTE(ContactLetterFromIndex(m_nContact, m_host.IsCompactProgram()));
        *m_pNumber = 1;
    }
    m_host.ReloadFields();
    // The list takes the focus after the reload, which may enable or disable the number edit
    // beside it.
    if (CWnd* list = m_host.FieldDialog().GetDlgItem(m_nListId))
        list->SetFocus();
}

void CInputContactField::OnChangeContactNumber()
{
    const int number = EnterTwoDigitNumber(m_host, m_nEditId, m_strNumber,
                                           [this](CString& text, int caret) { return CheckNumber(text, caret); });
    // A result of 0 or less means there is no number to store, and the record stays as it is.
    if (number > 0)
        WriteNumber(number);
}

BOOL CInputContactField::CheckNumber(CString& text, int caret)
{
    return ValidateMarkerNumberText(text, m_nContact, caret);
}

void CInputContactField::WriteNumber(int number)
{
    // On "Lo" the number byte is part of the mark itself, and a number written there would spoil
    // it.
    if (Letter() != BYTE(kNoContact[0]))
        SetNumber(number);
}

void CInputContactField::SetNumber(int number)
{
    if (m_pNumber)
        *m_pNumber = BYTE(number);
}
