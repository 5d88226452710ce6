/*
 * Lets the base edit handle every message first and then checks the whole resulting text, so one
 * test covers typing and pasting alike. An empty text passes.
 */
#include "dialogs/link/CHexDigitsEdit.h"
#include "protocol/HexDigits.h"

#include <cctype>

IMPLEMENT_DYNAMIC(CHexDigitsEdit, CEdit)

CHexDigitsEdit::CHexDigitsEdit()
{
    SetWidestText(CString(kWidestHexDigit, MAX_DIGITS));
}

BOOL CHexDigitsEdit::IsHexText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        // The cast matters: isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return FALSE;
    }
    return TRUE;
}

LRESULT CHexDigitsEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CString before = GetWindowText();
    const LRESULT result = CEdit::DefWindowProc(message, wParam, lParam);
    if (!IsHexText(GetWindowText())) {
        SetWindowText(before);
        SetSel(before.GetLength(), before.GetLength());
    }
    return result;
}
