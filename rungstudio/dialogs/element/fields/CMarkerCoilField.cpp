/*
 * Maps a marker list and a number edit onto a family byte and a number byte of the record. Place
 * sets the pointers and Show reads through them; a new family writes both bytes and reloads the
 * element, while a typed number changes the number byte alone. The list's entry numbers are the
 * family values themselves, so no conversion lies between them.
 */
#include "dialogs/element/fields/CMarkerCoilField.h"
#include "dialogs/element/fields/CFieldHost.h"
#include "dialogs/element/fields/TwoDigitEntry.h"

#include "operands/OperandNumberText.h"

#include "ui/CDialog.h"
#include "ui/DDX.h"

#include "rungstudio_element_ids.h"

CMarkerCoilField::CMarkerCoilField(CFieldHost& host) : m_host(host)
{
}

void CMarkerCoilField::Place(BYTE* family, BYTE* number)
{
    m_pFamily = family;
    m_pNumber = number;
}

void CMarkerCoilField::Show()
{
    m_nFamily = m_pFamily ? *m_pFamily : 0;
    // Families 1 and 2 carry a number. With another value in the byte, the edit is emptied and
    // disabled.
    const bool marker = m_nFamily == 1 || m_nFamily == 2;
    if (marker)
        m_strNumber.Format("%.2X", m_pNumber ? *m_pNumber : 0);
    else
        m_strNumber.Empty();
    if (CWnd* edit = m_host.FieldDialog().GetDlgItem(IDC_MARKER_NUMBER))
        edit->EnableWindow(marker);
}

void CMarkerCoilField::Exchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_MARKER_FAMILY, m_nFamily);
    DDX_TwoDigitNumber(pDX, IDC_MARKER_NUMBER, m_strNumber);
}

BOOL CMarkerCoilField::OnFieldCommand(int id, int code)
{
    if (id == IDC_MARKER_FAMILY && code == CBN_SELCHANGE) {
        OnSelchangeMarker();
        return TRUE;
    }
    if (id == IDC_MARKER_NUMBER && code == EN_CHANGE) {
        OnChangeMarkerNumber();
        return TRUE;
    }
    return FALSE;
}

void CMarkerCoilField::OnSelchangeMarker()
{
    // Kept before UpdateData replaces it, so that choosing the same family again leaves the number
    // alone.
    const int previous = m_nFamily;
    m_host.FieldDialog().UpdateData(TRUE);
    if (m_nFamily == previous || !m_pFamily)
        return;
    // No selection, -1, is stored as family 0, and its number goes to 0 with it; a real family
    // starts at number 1.
    const int family = m_nFamily < 0 ? 0 : m_nFamily;
    *m_pFamily = BYTE(family);
    *m_pNumber = BYTE(family == 0 ? 0 : 1);
    m_host.ReloadFields();
}

void CMarkerCoilField::OnChangeMarkerNumber()
{
    const int number = EnterTwoDigitNumber(m_host, IDC_MARKER_NUMBER, m_strNumber, [this](CString& text, int caret) {
        return ValidateMarkerNumberText(text, m_nFamily, caret);
    });
    if (number > 0 && m_pNumber)
        *m_pNumber = BYTE(number);
}
