/*
 * Offers a second list and edit that write to a marker's family and number bytes without showing
 * what those bytes hold. Whether choosing in the list writes is fixed at construction; a typed
 * number is checked and written in either case. After a choice is written the host reloads the
 * element, so that other fields over the same bytes can follow.
 */
#include "dialogs/element/fields/CMarkerEntryField.h"
#include "dialogs/element/fields/CFieldHost.h"
#include "dialogs/element/fields/TwoDigitEntry.h"

#include "operands/OperandNumberText.h"

#include "ui/CDialog.h"
#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include "rungstudio_element_ids.h"

CMarkerEntryField::CMarkerEntryField(CFieldHost& host, ListChoice choice) : m_host(host), m_choice(choice)
{
}

void CMarkerEntryField::Place(BYTE* family, BYTE* number)
{
    m_pFamily = family;
    m_pNumber = number;
}

void CMarkerEntryField::Exchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_ARITH_MARKER_LIST, m_nFamily);
    DDX_TwoDigitNumber(pDX, IDC_ARITH_MARKER_ENTRY, m_strNumber);
}

BOOL CMarkerEntryField::OnFieldCommand(int id, int code)
{
    if (id == IDC_ARITH_MARKER_LIST && code == CBN_SELCHANGE) {
        OnSelchangeList();
        return TRUE;
    }
    if (id == IDC_ARITH_MARKER_ENTRY && code == EN_CHANGE) {
        OnChangeNumber();
        return TRUE;
    }
    return FALSE;
}

// Entry 0 is M, entry 1 N: the marker families 1 and 2.
void CMarkerEntryField::OnSelchangeList()
{
    if (m_choice == ListChoice::WritesNothing || !m_pFamily)
        return;
    m_host.FieldDialog().UpdateData(TRUE);
    // Without a selection the index is -1, and adding 1 would store family 0.
    if (m_nFamily < 0)
        return;
    *m_pFamily = BYTE(m_nFamily + 1);
    *m_pNumber = 1;
    m_host.ReloadFields();
}

void CMarkerEntryField::OnChangeNumber()
{
    const CComboBox* list = dynamic_cast<const CComboBox*>(m_host.FieldDialog().GetDlgItem(IDC_ARITH_MARKER_LIST));
    // Read from the control because m_nFamily is as old as the last exchange, and a list that
    // writes nothing starts none. The first entry gives kind 1, the second kind 2, and no
    // selection or no list kind 0.
    const int kind = (list ? list->GetCurSel() : -1) + 1;
    const int number = EnterTwoDigitNumber(m_host, IDC_ARITH_MARKER_ENTRY, m_strNumber, [&](CString& text, int caret) {
        return ValidateOperandNumberText(text, kind, caret, m_host.IsCompactProgram(), OperandNumberRange::Full);
    });
    if (number > 0 && m_pNumber)
        *m_pNumber = BYTE(number);
}
