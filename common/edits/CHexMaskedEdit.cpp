/*
 * Gives the masked edit a rule made for hexadecimal digits and turns hexadecimal text into an int.
 */
#include "edits/CHexMaskedEdit.h"
#include "protocol/HexDigits.h"

#include <algorithm>
#include <climits>
#include <cmath>

IMPLEMENT_DYNAMIC(CHexMaskedEdit, CMaskedEdit)

BEGIN_MESSAGE_MAP(CHexMaskedEdit, CMaskedEdit)
    ON_MESSAGE(WM_SETTEXT, OnSetTextAsIs)
END_MESSAGE_MAP()

namespace {
std::unique_ptr<CMaskRule> MakeHexMaskRule(CValidatingEdit* pEdit, const CString& strMask)
{
    return std::make_unique<CMaskRule>(pEdit, strMask, TRUE);
}
}  // namespace

CHexMaskedEdit::CHexMaskedEdit(const CString& strMask) : CMaskedEdit(strMask, MakeHexMaskRule)
{
}

LRESULT CHexMaskedEdit::OnSetTextAsIs(WPARAM, LPARAM)
{
    // Handling the message here keeps the base class from applying its mask to the new text.
    return Default();
}

int HexTextValue(CString strText)
{
    strText.MakeUpper();
    const int length = strText.GetLength();
    double value = 0;
    // The leftmost digit weighs most: "1F" gives 1 * 16 + 15 = 31, and "1G" gives 16 - 1 = 15.
    for (int i = 0; i < length; ++i)
        value += HexDigitValue(strText[i]) * std::trunc(std::pow(16.0, double(length - 1 - i)));
    // A text too long for an int gives the nearest int rather than garbage.
    return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}
