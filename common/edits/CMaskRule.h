#pragma once
// The digit mask rule: "#" marks a digit position, every other character of
// the mask is a literal that stands at its place in the text. A digit lands
// in the next digit position, literals stay in place, and characters can
// only be removed at the end, which keeps the text aligned with the mask.
// An empty mask imposes nothing.
//
// With hexadecimal digits the "#" positions take 0-9, A-F and a-f as typed.
//
// A rule derived from it may type digits, the point and literals in its own
// way; the rest (where a character lands, the valid form, Delete) stays.
#include "edits/CEditRule.h"

class CMaskRule : public CEditRule {
public:
    CMaskRule(CValidatingEdit* pEdit, const CString& strMask, BOOL bHexDigits = FALSE);

    CString GetValidText() override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // The mask with the widest digit in each digit position.
    CString WidestText() const override;

    // Stores a different mask and brings the text into its form.
    void SetMask(const CString& strMask);

protected:
    // A digit the edit accepts, typed at a digit position at nStart.
    virtual void TypeDigit(UINT nChar, int nStart, int nEnd, int nLength);
    // A point typed at a digit position: zeros fill up to the mask's point.
    virtual void TypePointAtDigitPosition(int nStart);
    // The literal of the mask typed at its own position: written over it.
    virtual void TypeOwnLiteral(UINT nChar, int nStart, int nLength);

private:
    BOOL IsMaskDigit(UINT nChar) const;
    void OnCharAtDigitPosition(UINT nChar, int nStart, int nEnd, int nLength);
    void OnCharAtLiteral(UINT nChar, int nStart, int nLength);
    void FillZerosBeforePoint(int nStart);

public:
    CString m_strMask;

private:
    BOOL m_bHexDigits;
};
