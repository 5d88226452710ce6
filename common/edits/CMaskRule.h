#pragma once
// The digit mask rule: "#" marks a digit position, every other character of
// the mask is a literal that stands at its place in the text. A digit lands
// in the next digit position, literals stay in place, and characters can
// only be removed at the end, which keeps the text aligned with the mask.
// An empty mask imposes nothing.
//
// With hexadecimal digits the "#" positions take 0-9, A-F and a-f as typed.
#include "edits/CEditRule.h"

class CMaskRule : public CEditRule {
public:
    CMaskRule(CValidatingEdit* pEdit, const CString& strMask, BOOL bHexDigits = FALSE);

    CString GetValidText() override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    // Stores a different mask and brings the text into its form.
    void SetMask(const CString& strMask);

private:
    BOOL IsMaskDigit(UINT nChar) const;
    void OnCharAtDigitPosition(UINT nChar, int nStart, int nEnd, int nLength);
    void OnCharAtLiteral(UINT nChar, int nStart, int nLength);
    void TypeDigit(UINT nChar, int nStart, int nEnd, int nLength);
    void FillZerosBeforePoint(int nStart);

public:
    CString m_strMask;

private:
    BOOL m_bHexDigits;
};
