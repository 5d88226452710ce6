#pragma once
// Free text with a maximum length and characters that may not appear.
// A refused character sounds a warning.
#include "edits/CEditRule.h"

class CAlphanumericRule : public CEditRule {
public:
    CAlphanumericRule(CValidatingEdit* pEdit, int nMaxLength, const CString& strInvalidChars);

    CString GetValidText() override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // As many characters as the limit lets in; none without a limit.
    CString WidestText() const override;

    // 0: no limit. A changed limit brings the text into its form.
    void SetMaxLength(int nMaxLength);

    int m_nMaxLength;
    CString m_strInvalidChars;

private:
    BOOL IsInvalid(UINT nChar) const;
};
