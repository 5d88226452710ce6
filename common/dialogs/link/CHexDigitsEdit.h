#pragma once
// An edit for a password of hexadecimal digits: a change that would leave a
// character other than 0-9, A-F or a-f puts back the text from before it.
// The text is shown masked.
#include "ui/controls/CEdit.h"

class CHexDigitsEdit : public CEdit {
    DECLARE_DYNAMIC(CHexDigitsEdit)
public:
    static constexpr int MAX_DIGITS = 4;

    // A code of MAX_DIGITS hexadecimal digits: the field has room for them.
    CHexDigitsEdit();

    static BOOL IsHexText(const CString& text);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
