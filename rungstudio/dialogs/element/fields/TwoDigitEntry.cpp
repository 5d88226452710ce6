/*
 * Runs one change of a two-character number edit: it reads the dialog, lets a check accept, alter
 * or refuse the text, shows the outcome and places the caret for the next key. The exchange
 * function also gives the edit its room when loading it.
 */
#include "dialogs/element/fields/TwoDigitEntry.h"
#include "dialogs/element/fields/CFieldHost.h"
#include "dialogs/element/fields/COperandField.h"

#include "protocol/HexDigits.h"
#include "ui/CDataExchange.h"
#include "ui/CDialog.h"
#include "ui/DDX.h"
#include "ui/controls/CEdit.h"

namespace {

// The caret after a lone character: past the end of the field.
const int kCaretAtEnd = 3;
const int kSecondDigit = 2;

} // namespace

int EnterTwoDigitNumber(CFieldHost& host, int editId, CString& text, const NumberTextCheck& check)
{
    const CString previous = text;
    host.FieldDialog().UpdateData(TRUE);
    CEdit* edit = dynamic_cast<CEdit*>(host.FieldDialog().GetDlgItem(editId));
    int start = 0, end = 0;
    if (edit)
        edit->GetSel(start, end);
    // The check needs the real caret, so it is saved before a lone character moves the selection
    // past the end.
    const int caret = start;
    if (text.GetLength() == 1)
        start = end = kCaretAtEnd;
    if (!check(text, caret)) {
        text = previous;
        host.ShowData();
        return 0;
    }
    host.ShowData();
    if (edit) {
        // Back at the start, the next key overwrites the first digit and begins a new number.
        if (start == kSecondDigit)
            edit->SetSel(0, 0);
        else
            edit->SetSel(start, end);
    }
    return PaddedOperandNumber(text);
}

void DDX_TwoDigitNumber(CDataExchange* pDX, int editId, CString& text)
{
    DDX_Text(pDX, editId, text);
    if (pDX->m_bSaveAndValidate)
        return;
    if (auto* edit = dynamic_cast<CEdit*>(pDX->m_pDlgWnd->GetDlgItem(editId)))
        edit->SetWidestText(CString(kWidestHexDigit, 2));
}
