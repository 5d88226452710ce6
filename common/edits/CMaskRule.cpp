#include "edits/CMaskRule.h"
#include "edits/CValidatingEdit.h"
#include "protocol/HexDigits.h"

namespace {
const UINT kBackspace = 8;
const char kDigitPosition = '#';
}

CMaskRule::CMaskRule(CValidatingEdit* pEdit, const CString& strMask, BOOL bHexDigits)
    : CEditRule(pEdit), m_strMask(strMask), m_bHexDigits(bHexDigits)
{
}

// Every value of the mask's form is as wide as this at most.
CString CMaskRule::WidestText() const
{
    CString widest = m_strMask;
    for (int i = 0; i < widest.GetLength(); ++i) {
        if (widest[i] == kDigitPosition)
            widest.SetAt(i, m_bHexDigits ? kWidestHexDigit : '0');
    }
    return widest;
}

void CMaskRule::SetMask(const CString& strMask)
{
    const BOOL changed = strMask != m_strMask;
    m_strMask = strMask;
    m_pEdit->SetWidestText(WidestText());
    if (changed)
        Redisplay();
}

BOOL CMaskRule::IsMaskDigit(UINT nChar) const
{
    if (m_bHexDigits)
        return nChar <= 0xFF && HexDigitValue(char(nChar)) >= 0;
    return IsDecimalDigit(nChar);
}

// The longest prefix of the text that fits the mask, with literals filled in
// before digits; the rest of the text is dropped.
CString CMaskRule::GetValidText()
{
    const CString text = EditText();
    if (m_strMask.IsEmpty())
        return text;
    const int maskLength = m_strMask.GetLength();
    CString valid;
    for (int i = 0, j = 0; i < text.GetLength() && j < maskLength && m_strMask[j] != '\0'; ++i, ++j) {
        const char ch = text[i];
        if (IsMaskDigit(UINT(static_cast<unsigned char>(ch)))) {
            const int digitPos = m_strMask.Find(kDigitPosition, j);
            if (digitPos < 0)
                break;
            valid += m_strMask.Mid(j, digitPos - j);
            valid += ch;
            j = digitPos;
        } else if (ch == m_strMask[j]) {
            valid += ch;
        } else {
            break;
        }
    }
    return valid;
}

void CMaskRule::OnChar(UINT nChar, UINT, UINT)
{
    if (m_strMask.IsEmpty()) {
        if (EditAcceptsChar(nChar))
            CallDefault();
        return;
    }
    int start = 0, end = 0;
    GetEditSel(start, end);
    const int length = EditText().GetLength();
    if (start >= m_strMask.GetLength() && nChar != kBackspace)
        return;
    if (!IsPrintable(nChar)) {
        if (nChar == kBackspace && start != length)
            SendKey(m_bHexDigits ? VK_LEFT : VK_DELETE);
        else if (EditAcceptsChar(nChar))
            CallDefault();
        return;
    }
    if (m_strMask[start] == kDigitPosition)
        OnCharAtDigitPosition(nChar, start, end, length);
    else
        OnCharAtLiteral(nChar, start, length);
}

void CMaskRule::OnCharAtDigitPosition(UINT nChar, int nStart, int nEnd, int nLength)
{
    if (IsMaskDigit(nChar)) {
        if (EditAcceptsChar(nChar))
            TypeDigit(nChar, nStart, nEnd, nLength);
    } else if (nChar == '.' && !m_bHexDigits) {
        TypePointAtDigitPosition(nStart);
    }
}

void CMaskRule::TypePointAtDigitPosition(int nStart)
{
    FillZerosBeforePoint(nStart);
}

// A digit at the end is appended; inside the text it replaces the selection,
// is inserted while the text is shorter than the mask, else overwrites.
void CMaskRule::TypeDigit(UINT nChar, int nStart, int nEnd, int nLength)
{
    if (nStart >= nLength) {
        CallDefault();
        return;
    }
    SendKey(VK_DELETE);
    if (nEnd > nStart)
        SetEditSel(nStart, nEnd);
    else if (nLength < m_strMask.GetLength())
        SetEditSel(nStart, nStart);
    else
        SetEditSel(nStart, nStart + 1);
    ScrollCaret();
    ReplaceEditSel(CString(char(nChar)));
}

// The point typed before the mask's point: zeros go in front until the
// caret meets the point, which is then typed again.
void CMaskRule::FillZerosBeforePoint(int nStart)
{
    const int pointPos = m_strMask.Find('.');
    if (pointPos < 0 || nStart >= pointPos)
        return;
    const int zeros = pointPos - nStart;
    for (int n = 0; n < zeros; ++n, ++nStart)
        m_pEdit->SetText("0" + EditText());
    SetEditSel(nStart, nStart + zeros - 1);
    ScrollCaret();
    SendChar('.');
}

void CMaskRule::OnCharAtLiteral(UINT nChar, int nStart, int nLength)
{
    const char literal = m_strMask[nStart];
    if (nChar == UINT(static_cast<unsigned char>(literal))) {
        TypeOwnLiteral(nChar, nStart, nLength);
        return;
    }
    if (!IsDecimalDigit(nChar))
        return;
    const int digitPos = m_strMask.Find(kDigitPosition, nStart);
    if (digitPos < 0 || !EditAcceptsChar(nChar))
        return;
    // The literals up to the next digit position are filled in, then the
    // digit is typed again where the caret now stands.
    SetEditSel(nStart, digitPos);
    ReplaceEditSel(m_strMask.Mid(nStart, digitPos - nStart));
    SendChar(nChar);
}

void CMaskRule::TypeOwnLiteral(UINT nChar, int nStart, int nLength)
{
    TypeOverAt(nChar, nStart, nLength);
}

void CMaskRule::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DELETE)
        DeleteAtEndOnly();
    else
        CEditRule::OnKeyDown(nChar, nRepCnt, nFlags);
}
