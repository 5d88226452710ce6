/*
 * Checks and reads family numbers of one or two hexadecimal digits. While typing, Normalise raises
 * the case before IsNumberText applies the bound; at OK, Confirm reads the edit itself and
 * replaces zero.
 */
#include "dialogs/blocks/CHexNumberEntry.h"

#include "ui/CDialog.h"
#include "ui/controls/CEdit.h"

#include <cctype>

namespace {
const int kMaxDigits = 2;

// Expects upper-case digits, since a lower-case letter would give a wrong value. "1F" is 1 * 16 +
// 15 = 31.
int HexValue(const CString& text)
{
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : ch - 'A' + 10);
    }
    return value;
}
} // namespace

bool CHexNumberEntry::IsNumberText(const CString& text, int nBound)
{
    // Empty is refused too, so deleting the last digit while typing brings the previous text back.
    if (text.IsEmpty() || text.GetLength() > kMaxDigits)
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (!std::isdigit(static_cast<unsigned char>(ch)) && (ch < 'A' || ch > 'F'))
            return false;
    }
    return HexValue(text) <= nBound;
}

CString CHexNumberEntry::Normalise(const CString& text) const
{
    CString upper = text;
    upper.MakeUpper();
    return upper;
}

int CHexNumberEntry::Confirm(CWnd* pDialog)
{
    CString text;
    pDialog->GetDlgItemText(GetID(), text);
    text.MakeUpper();
    // The dialog's bound is not applied here, just the two-digit limit 0xFF. Text that is no
    // hexadecimal number answers 0.
    if (IsNumberText(text, 0xFF) && HexValue(text) == 0) {
        text = "01";
        pDialog->SetDlgItemText(GetID(), text);
    }
    return IsNumberText(text, 0xFF) ? HexValue(text) : 0;
}

void CHexNumberEntry::FocusAll(CDialog* pDialog) const
{
    auto* edit = static_cast<CEdit*>(pDialog->GetDlgItem(GetID()));
    if (!edit)
        return;
    pDialog->GotoDlgCtrl(edit);
    edit->SetSel(0, -1);
}
