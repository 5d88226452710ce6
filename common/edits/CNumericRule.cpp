/*
 * Keeps the text of an edit in the form of a signed number: prefix, sign, grouped whole digits,
 * point and decimals. OnChar sorts a character into prefix, sign, point, digit or other; a handler
 * either does the edit itself and returns FALSE, or returns TRUE to let the control process the
 * character. Where that may upset the grouping, ReformatKeepSelection writes the valid text back
 * and moves the selection along. GetValidText reduces the text to digits, sign and point, and
 * FormatNumber rebuilds it from them.
 */
#include "edits/CNumericRule.h"
#include "edits/CEditSelection.h"
#include "edits/CValidatingEdit.h"

#include "core/CUserLocale.h"

#include <cstdlib>

namespace {
const UINT kBackspace = 8;

// The rule compares single characters, so only the first one of a locale string counts; an empty
// string leaves the fallback.
char FirstCharOr(const CString& text, char fallback)
{
    return text.IsEmpty() ? fallback : text[0];
}
}  // namespace

// The sign of nMaxWholeDigits is a switch and its size the limit: 9 allows nine digits and a
// negative sign, -9 allows nine digits without one.
CNumericRule::CNumericRule(CValidatingEdit* pEdit, int nMaxWholeDigits, int nMaxDecimalPlaces)
    : CEditRule(pEdit),
      m_nMaxWholeDigits(std::abs(nMaxWholeDigits)),
      m_nMaxDecimalPlaces(nMaxDecimalPlaces),
      m_bAllowNegative(nMaxWholeDigits >= 0)
{
    const CUserLocale locale = CUserLocale::GetCurrent();
    m_chNegativeSign = FirstCharOr(locale.m_strNegativeSign, m_chNegativeSign);
    m_chDecimalPoint = FirstCharOr(locale.m_strDecimalPoint, m_chDecimalPoint);
    m_chGroupSeparator = FirstCharOr(locale.m_strThousandsSeparator, m_chGroupSeparator);
}

// The mask is read from its end: "#" are decimal places until the point,
// whole digits after it; the first separator met gives the group size; any
// other character ends the scan and makes the prefix.
void CNumericRule::SetMask(const CString& strMask)
{
    // Everything the mask defines starts afresh, so a ban on the negative sign from the
    // constructor ends here. The point and separator characters stay unless the mask names others.
    m_nMaxWholeDigits = 0;
    m_nMaxDecimalPlaces = 0;
    m_nDigitsInGroup = 0;
    m_bAllowNegative = TRUE;
    m_strPrefix.Empty();
    int pointPos = -1;
    BOOL groupMet = FALSE;
    for (int i = strMask.GetLength() - 1; i >= 0; --i) {
        const char ch = strMask[i];
        if (ch == '#') {
            if (pointPos < 0)
                ++m_nMaxDecimalPlaces;
            else
                ++m_nMaxWholeDigits;
        } else if (pointPos < 0 && (ch == '.' || ch == m_chDecimalPoint)) {
            m_chDecimalPoint = ch;
            pointPos = i;
        } else if (ch == ',' || ch == m_chGroupSeparator) {
            m_chGroupSeparator = ch;
            if (!groupMet) {
                groupMet = TRUE;
                // The group size is the distance to the point, or to the end of the mask without
                // one: in "#,###.##" the point is at 5 and the separator at 1, which gives 5 - 1 -
                // 1 = 3.
                m_nDigitsInGroup = (pointPos < 0 ? strMask.GetLength() : pointPos) - i - 1;
            }
        } else {
            m_strPrefix = strMask.Left(i + 1);
            break;
        }
    }
    // Without a point the scan has counted every "#" as a decimal place, so "T ####" arrives here
    // with four decimals and leaves with four whole digits.
    if (pointPos < 0) {
        m_nMaxWholeDigits += m_nMaxDecimalPlaces;
        m_nMaxDecimalPlaces = 0;
    }
    m_pEdit->SetWidestText(WidestText());
    Redisplay();
}

// Surplus whole digits are skipped and the scan goes on to the point, while a surplus decimal ends
// it: with three whole digits and one decimal, "1234.56" becomes "123.5". Separators are dropped
// here and put in again by FormatNumber.
CString CNumericRule::GetValidText()
{
    const CString text = EditText();
    const int prefixLength = m_strPrefix.GetLength();
    CString number;
    int wholeDigits = 0;
    int decimals = 0;
    BOOL pointSeen = FALSE;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (ch == m_chNegativeSign) {
            if (i == prefixLength && m_bAllowNegative)
                number += ch;
        } else if (IsDecimalDigit(UINT(static_cast<unsigned char>(ch)))) {
            if (!pointSeen) {
                if (wholeDigits < m_nMaxWholeDigits) {
                    number += ch;
                    ++wholeDigits;
                }
            } else if (decimals < m_nMaxDecimalPlaces) {
                number += ch;
                ++decimals;
            } else {
                break;
            }
        } else if (ch == m_chDecimalPoint && !pointSeen) {
            // Stopping here keeps the decimals from joining the whole part: "12.34" becomes "12",
            // not "1234".
            if (m_nMaxDecimalPlaces == 0)
                break;
            number += ch;
            pointSeen = TRUE;
        }
    }
    return FormatNumber(number);
}

// The mask "#,###.##" gives "-0,000.00" here; the separators have to be counted in, so the number
// passes through FormatNumber.
CString CNumericRule::WidestText() const
{
    CString number = m_bAllowNegative ? CString(m_chNegativeSign) : CString();
    number += CString('0', m_nMaxWholeDigits);
    if (m_nMaxDecimalPlaces > 0)
        number += CString(m_chDecimalPoint) + CString('0', m_nMaxDecimalPlaces);
    return FormatNumber(number);
}

CString CNumericRule::FormatNumber(const CString& strNumber) const
{
    if (strNumber.IsEmpty())
        return CString();
    // Separators already in the number are taken out first, so a grouped number is not grouped
    // twice.
    const CString digits = GetNumericText(strNumber, FALSE);
    const int pointPos = digits.Find(m_chDecimalPoint);
    const CString whole = pointPos < 0 ? digits : digits.Left(pointPos);
    const CString fraction = pointPos < 0 ? CString() : digits.Mid(pointPos);
    return m_strPrefix + GroupWholePart(whole) + fraction;
}

// A separator before every group of digits counted from the end, never in
// front of the first digit.
CString CNumericRule::GroupWholePart(const CString& strWhole) const
{
    if (m_nDigitsInGroup <= 0)
        return strWhole;
    CString grouped;
    int digitsFromEnd = 0;
    for (int i = strWhole.GetLength() - 1; i >= 0; --i) {
        const char ch = strWhole[i];
        const BOOL isDigit = IsDecimalDigit(UINT(static_cast<unsigned char>(ch)));
        // The separator waits for a further digit, and a sign is not one: "-123456" in groups of
        // three becomes "-123,456", not "-,123,456".
        if (isDigit && digitsFromEnd > 0 && digitsFromEnd % m_nDigitsInGroup == 0)
            grouped.Insert(0, m_chGroupSeparator);
        grouped.Insert(0, ch);
        if (isDigit)
            ++digitsFromEnd;
    }
    return grouped;
}

CString CNumericRule::GetNumericText(const CString& strText, BOOL bNormalise) const
{
    CString number;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char ch = strText[i];
        if (IsDecimalDigit(UINT(static_cast<unsigned char>(ch))))
            number += ch;
        else if (ch == m_chNegativeSign)
            number += bNormalise ? '-' : ch;
        else if (ch == m_chDecimalPoint)
            number += bNormalise ? '.' : ch;
    }
    return number;
}

int CNumericRule::CountGroupSeparators(const CString& strText) const
{
    int count = 0;
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (strText[i] == m_chGroupSeparator)
            ++count;
    }
    return count;
}

int CNumericRule::CountDigits(const CString& strText, int nFrom, int nTo) const
{
    int count = 0;
    for (int i = nFrom; i < nTo && i < strText.GetLength(); ++i) {
        if (IsDecimalDigit(UINT(static_cast<unsigned char>(strText[i]))))
            ++count;
    }
    return count;
}

void CNumericRule::ReformatKeepSelection(int nOldSeparators)
{
    // The selection must be read before SetWindowText, which resets it.
    CEditSelection selection(m_pEdit);
    const int prefixLength = m_strPrefix.GetLength();
    const CString valid = m_pEdit->GetValidText();
    if (!valid.IsEmpty())
        m_pEdit->SetWindowText(valid);
    else if (prefixLength < selection.GetStart())
        m_pEdit->SetWindowText("");
    else
        m_pEdit->SetWindowText(m_strPrefix.Left(selection.GetStart()));
    // When "123" grows to "1234" the caret is at 4; the valid text "1,234" has one separator more,
    // so the caret moves to 5 and stays behind the 4.
    const int separatorChange = CountGroupSeparators(valid) - nOldSeparators;
    if (separatorChange != 0 && prefixLength < selection.GetStart())
        selection.MoveBy(separatorChange);
    selection.Restore();
}

void CNumericRule::OnChar(UINT nChar, UINT, UINT)
{
    int start = 0, end = 0;
    GetEditSel(start, end);
    const CString text = EditText();
    const CString number = GetNumericText(text, FALSE);
    const int separators = CountGroupSeparators(text);
    if (start < m_strPrefix.GetLength() && nChar != kBackspace) {
        OnCharInPrefix(nChar, start, text.GetLength());
        return;
    }
    BOOL reformat = FALSE;
    BOOL generalPath = FALSE;
    if (m_bAllowNegative && nChar == UINT(static_cast<unsigned char>(m_chNegativeSign)))
        generalPath = OnSignChar(nChar, start, end, number);
    else if (m_nMaxDecimalPlaces > 0 && nChar == UINT(static_cast<unsigned char>(m_chDecimalPoint)))
        generalPath = OnPointChar(text);
    else if (IsDecimalDigit(nChar))
        generalPath = OnDigitChar(nChar, start, text, number, separators, reformat);
    else
        generalPath = reformat = !IsPrintable(nChar);
    if (!generalPath || !EditAcceptsChar(nChar))
        return;
    CallDefault();
    const CString newNumber = GetNumericText(EditText(), FALSE);
    // Besides the cases marked by the handlers, a point that appeared, vanished or moved changes
    // where the whole part ends. Typing it after the 2 of "1234" gives "12.34", which may now hold
    // too many decimals. A digit added to the decimals leaves the point in place and needs no
    // rewrite.
    if (reformat || newNumber.Find(m_chDecimalPoint) != number.Find(m_chDecimalPoint))
        ReformatKeepSelection(separators);
}

// Inside the prefix only the prefix's own character overwrites; a digit,
// sign or point first restores the prefix and then goes in after it.
void CNumericRule::OnCharInPrefix(UINT nChar, int nStart, int nLength)
{
    const BOOL isNumberChar = IsDecimalDigit(nChar) || nChar == UINT(static_cast<unsigned char>(m_chNegativeSign)) ||
                              nChar == UINT(static_cast<unsigned char>(m_chDecimalPoint));
    // This test comes first, so a digit, sign or point that is the prefix's own next character
    // counts as part of the prefix.
    if (nChar == UINT(static_cast<unsigned char>(m_strPrefix[nStart]))) {
        TypeOverAt(nChar, nStart, nLength);
        return;
    }
    if (!isNumberChar || !EditAcceptsChar(nChar))
        return;
    // With the prefix "T " and an empty text, a 5 typed at 0 first puts in "T ", which leaves the
    // caret at 2, and the default handling then gives "T 5".
    SetEditSel(nStart, m_strPrefix.GetLength());
    ReplaceEditSel(m_strPrefix.Mid(nStart));
    CallDefault();
}

// Right after the prefix the sign goes in (or stays); elsewhere the key
// toggles the sign and the selection keeps to its characters.
BOOL CNumericRule::OnSignChar(UINT nChar, int nStart, int nEnd, const CString& strNumber)
{
    const int prefixLength = m_strPrefix.GetLength();
    const BOOL hasSign = !strNumber.IsEmpty() && strNumber[0] == m_chNegativeSign;
    if (nStart == prefixLength) {
        if (!hasSign)
            return TRUE;
        if (EditAcceptsChar(nChar))
            OverwriteAt(nStart, nChar);
        return FALSE;
    }
    // OnChar asks the edit only on the general path, so a handler that changes the text itself has
    // to ask here.
    if (!EditAcceptsChar(nChar))
        return FALSE;
    if (hasSign) {
        SetEditSel(prefixLength, prefixLength + 1);
        ReplaceEditSel("");
        // The caret stands behind the prefix here, so nStart - 1 cannot fall inside it: in "-12" a
        // caret at 2 goes to 1 and stays between the 1 and the 2.
        SetEditSel(nStart - 1, nEnd - 1);
    } else {
        SetEditSel(prefixLength, prefixLength);
        ReplaceEditSel(CString(m_chNegativeSign));
        SetEditSel(nStart + 1, nEnd + 1);
    }
    return FALSE;
}

BOOL CNumericRule::OnPointChar(const CString& strText)
{
    const int pointPos = strText.Find(m_chDecimalPoint);
    if (pointPos < 0)
        return TRUE;
    SetEditSel(pointPos + 1, pointPos + 1);
    return FALSE;
}

// A digit goes into a part that has room; in a full part it overwrites the
// digit at the caret.
BOOL CNumericRule::OnDigitChar(UINT nChar, int nStart, const CString& strText, const CString& strNumber,
                               int nSeparators, BOOL& bReformat)
{
    const int pointPos = strText.Find(m_chDecimalPoint);
    if (pointPos >= 0 && nStart > pointPos) {
        if (CountDigits(strText, pointPos + 1, strText.GetLength()) < m_nMaxDecimalPlaces)
            return TRUE;
        // With two decimals in "1.23" the point is at 1, so a caret at 2 or 3 has a digit to
        // overwrite; at 4, behind the last one, the key is ignored.
        if (nStart <= pointPos + m_nMaxDecimalPlaces && EditAcceptsChar(nChar))
            OverwriteAt(nStart, nChar);
        return FALSE;
    }
    const BOOL hasSign = !strNumber.IsEmpty() && strNumber[0] == m_chNegativeSign;
    // This is the caret behind the last digit of a full whole part, where nothing can be
    // overwritten: for "-1,234" with a limit of four digits it is 1 + 4 + 1 = 6.
    if (nStart == (hasSign ? 1 : 0) + m_nMaxWholeDigits + nSeparators + m_strPrefix.GetLength())
        return FALSE;
    const int wholeEnd = pointPos < 0 ? strText.GetLength() : pointPos;
    if (CountDigits(strText, m_strPrefix.GetLength(), wholeEnd) >= m_nMaxWholeDigits) {
        if (EditAcceptsChar(nChar))
            TypeDigitInFullWholePart(nChar, nStart, strText);
        return FALSE;
    }
    // One more whole digit can shift the separators, as when "123" becomes "1,234".
    bReformat = TRUE;
    return TRUE;
}

void CNumericRule::TypeDigitInFullWholePart(UINT nChar, int nStart, const CString& strText)
{
    // In "1,234" a 9 typed at 1 meets the separator and goes to 2, which gives "1,934".
    const int target = strText[nStart] == m_chGroupSeparator ? nStart + 1 : nStart;
    OverwriteAt(target, nChar);
}

void CNumericRule::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DELETE)
        OnDeleteKey();
    else
        CEditRule::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Delete reformats the number; inside the prefix it only removes what
// reaches the end of the text.
void CNumericRule::OnDeleteKey()
{
    int start = 0, end = 0;
    GetEditSel(start, end);
    const CString text = EditText();
    const int prefixLength = m_strPrefix.GetLength();
    const BOOL reachesEnd = end >= text.GetLength();
    if (start >= prefixLength || text.GetLength() <= prefixLength) {
        CallDefault();
        // The separators are counted in the text from before the key: deleting the 2 of "1,234"
        // leaves "1,34", which becomes "134", and the caret goes from 2 to 1.
        ReformatKeepSelection(CountGroupSeparators(text));
        if (reachesEnd)
            SetEditSel(start, start);
    } else if (reachesEnd) {
        // No reformat follows, so what stands before the selection remains: from "T 12" with all
        // but the T selected, "T" is left.
        CallDefault();
    }
}
