#pragma once
// Signed decimal numbers with the user's negative sign, decimal point and
// digit grouping, a limit of whole digits and of decimal places, and a fixed
// prefix shown before the number. Digits beyond a full part overwrite, the
// sign key toggles the sign, the point key jumps behind an existing point,
// and the grouping is redone as the number changes.
#include "edits/CEditRule.h"

class CNumericRule : public CEditRule {
public:
    // A negative whole-digit count refuses the negative sign.
    CNumericRule(CValidatingEdit* pEdit, int nMaxWholeDigits, int nMaxDecimalPlaces);

    CString GetValidText() override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Every digit the limits allow, with the sign where it may be typed.
    CString WidestText() const override;

    // Takes the limits, point, grouping and prefix from a mask such as
    // "###.#", "#,###.##" or "T ####".
    void SetMask(const CString& strMask);
    // The prefix, the whole part grouped, then the point and decimal digits.
    CString FormatNumber(const CString& strNumber) const;
    // Digits, sign and point only; with bNormalise the sign as "-" and the point as ".".
    CString GetNumericText(const CString& strText, BOOL bNormalise) const;
    int CountGroupSeparators(const CString& strText) const;

    int m_nMaxWholeDigits;
    int m_nMaxDecimalPlaces;
    BOOL m_bAllowNegative;
    char m_chNegativeSign = '-';
    char m_chDecimalPoint = '.';
    char m_chGroupSeparator = ',';
    int m_nDigitsInGroup = 0;
    CString m_strPrefix;

protected:
    // A digit the edit accepts, typed at nStart inside a whole part that
    // already holds all its digits: it overwrites the digit there, stepping
    // over a group separator at the caret.
    virtual void TypeDigitInFullWholePart(UINT nChar, int nStart, const CString& strText);

private:
    // The text in its valid form again, the selection kept on the same
    // characters when separators came or went before it.
    void ReformatKeepSelection(int nOldSeparators);
    CString GroupWholePart(const CString& strWhole) const;
    void OnCharInPrefix(UINT nChar, int nStart, int nLength);
    // Each returns TRUE when the character takes the general path, with
    // bReformat telling whether the text is then reformatted.
    BOOL OnSignChar(UINT nChar, int nStart, int nEnd, const CString& strNumber);
    BOOL OnPointChar(const CString& strText);
    BOOL OnDigitChar(UINT nChar, int nStart, const CString& strText, const CString& strNumber, int nSeparators,
                     BOOL& bReformat);
    int CountDigits(const CString& strText, int nFrom, int nTo) const;
    void OnDeleteKey();
};
