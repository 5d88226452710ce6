/*
 * Lets a contact field stand for a high-speed input while its mode byte pointer is set, and behave
 * as an ordinary contact while it is null.
 */
#include "dialogs/element/fields/CCounterContactField.h"
#include "dialogs/element/fields/CFieldHost.h"
#include "dialogs/element/fields/COperandField.h"


#include "ui/CDialog.h"

namespace {

const int kInputEntry = 1;
const int kHighSpeedInputs = 2;

} // namespace

void CCounterContactField::ShowHighSpeedInput()
{
    m_nContact = kInputEntry;
    // A low nibble of 0 is shown as 01, but the byte itself is not changed here.
    const int input = m_pHighSpeedInput ? *m_pHighSpeedInput & 0x0F : 0;
    m_strNumber.Format("%.2d", input == 0 ? 1 : input);
    if (CWnd* edit = m_host.FieldDialog().GetDlgItem(m_nEditId))
        edit->EnableWindow(TRUE);
}

BOOL CCounterContactField::CheckNumber(CString& text, int caret)
{
    if (!CContactField::CheckNumber(text, caret))
        return FALSE;
    // Narrows what the contact check has already accepted: 02 passes, 03 does not.
    return !m_pHighSpeedInput || PaddedOperandNumber(text) <= kHighSpeedInputs;
}

void CCounterContactField::WriteNumber(int number)
{
    // The high nibble is kept: 0x51 with number 2 becomes 0x52.
    if (m_pHighSpeedInput)
        *m_pHighSpeedInput = BYTE((*m_pHighSpeedInput & 0xF0) | (number & 0x0F));
    else
        CInputContactField::WriteNumber(number);
}
